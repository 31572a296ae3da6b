/*
 * Builds a complete in-game screen for tests and records what it asks of its helpers. The Screen
 * constructor empties the shared `calls` list, creates the widgets under an inactive "InGame"
 * object and wires them into InGameUI; open() then activates that object and sends "Init". A test
 * can therefore change the wiring between the two. The recorders add one line per call, starting
 * with their object's name, so both order and source can be checked. Because the list is global,
 * tests should work with one Screen at a time.
 */
#pragma once
// The in-game screen with every widget it drives, built in code: sliders, the boss bar under its
// parent, the heat wave with a renderer and two materials, two bullet-time notices with 3-sprite
// rows, blood widgets, icon arrays of 10 with two empty entries, two badges under parents, four
// recording notice managers, two recording sounds and a mission list with a row template.
#include <string>
#include <vector>

#include "core/Source.h"
#include "level/InGameUI.h"
#include "level/Level.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "support/TestWorld.h"

namespace widget_testing {

// Lines in call order, shared by the notice and sound recorders below. It outlives a single test,
// which is why Screen clears it.
inline std::vector<std::string> calls;

class RecNotices : public game::NoticeManager {
    PLATFORM_COMPONENT(RecNotices, game::NoticeManager)
public:
    void ShowNotice() override { calls.push_back(gameObject().name() + ".ShowNotice()"); }
    // The amount is cut to a whole number, so 5.9 on "moneyEarned" is recorded as
    // "moneyEarned.ShowNotice(5)". Fractions cannot be checked through this line.
    void ShowNotice(float n) override { calls.push_back(gameObject().name() + ".ShowNotice(" + std::to_string(int(n)) + ")"); }
};

class RecSound : public game::SoundSource {
    PLATFORM_COMPONENT(RecSound, game::SoundSource)
public:
    // Emptied together with Update so that the base class does no work of its own; Play then
    // records the request and no sound is needed.
    void Start() override {}
    void Update() override {}
    void Play() override { calls.push_back(gameObject().name() + ".Play"); }
};

// Counts the row it reaches; "Init"/"Hide" land here too when a row has no SpriteAnimation.
class TimeUpLevel : public game::Level {
public:
    // Start and Update do nothing here, which keeps the level's own start and per-frame work out
    // of the test.
    void Start() override {}
    void Update() override {}
    void TimeUp() override { ++timeUps; }
    int timeUps = 0;
};

// Holds a pointer to each part it wires, so a test can inspect a widget without searching for it
// by name. The objects belong to the world, which must outlive this struct.
struct Screen {
    testing_support::TestWorld& w;
    platform::GameObject* object = nullptr;  // "InGame"
    game::InGameUI* ui = nullptr;
    platform::ui::Slider* hp = nullptr;
    platform::ui::Slider* ap = nullptr;
    platform::ui::Slider* rb = nullptr;
    platform::ui::Slider* boss = nullptr;
    platform::GameObject* bossParent = nullptr;
    platform::GameObject* heat = nullptr;
    platform::Material* startMat = nullptr;
    platform::Material* endMat = nullptr;
    platform::GameObject* notices[2] = {};
    game::SpriteAnimation* rows[2] = {};
    std::vector<platform::ui::Widget*> blood;  // back, right 1, right 2, left 1, left 2
    // Index i matches the same index in the screen's own arrays; entries 3 and 7 are null in both.
    std::vector<platform::GameObject*> big, small;
    platform::GameObject* badgeParents[2] = {};
    game::FlashComponent* badges[2] = {};  // head shot, time bomb
    game::MissionState* list = nullptr;
    platform::GameObject* iconWave = nullptr;
    platform::GameObject* iconBomb = nullptr;

    // Without a parent the new object goes under "InGame", so `object` must be set before the
    // first call. Parts that belong outside the screen use w.make instead.
    platform::GameObject& make(const std::string& name, platform::GameObject* parent = nullptr, bool active = true) {
        return w.make(name, parent ? parent : object, active);
    }

    explicit Screen(testing_support::TestWorld& world) : w(world) {
        calls.clear();
        // Has to be registered before the mission list looks up "Row" further down. The scale of
        // 2, 2, 1 differs from the usual 1, so a test can see whether a created row keeps it.
        w.addTemplates({{"Row", {{"name", "Row"},
                                 {"transform", {{"scale", {2, 2, 1}}}},
                                 {"children", {{{"name", "Label"}, {"components", {{{"type", "Label"}}}}}}}}}});
        // Inactive until open(), so that the components start only after all fields are filled.
        object = &w.make("InGame", nullptr, false);
        ui = &object->addComponent<game::InGameUI>();
        auto slider = [&](const char* name, platform::GameObject* parent = nullptr) {
            return &make(name, parent).addComponent<platform::ui::Slider>();
        };
        hp = slider("HP");
        ap = slider("AP");
        rb = slider("RB");
        // The boss bar gets a parent of its own, which lets a test tell hiding the parent from
        // hiding the bar.
        bossParent = &make("BossBar");
        boss = slider("Bar", bossParent);
        ui->HPBar = hp;
        ui->APBar = ap;
        ui->RBBar = rb;
        ui->enemyHPBar = boss;

        heat = &make("HeatWave");
        heat->addComponent<platform::MeshRenderer>();
        startMat = &w.make("StartMat").addComponent<platform::Material>();
        endMat = &w.make("EndMat").addComponent<platform::Material>();
        ui->heatwave = heat;
        ui->startMat = startMat;
        ui->endMat = endMat;

        for (int i = 0; i < 2; ++i) {
            notices[i] = &make(i == 0 ? "APBarNotice" : "pressENotice");
            rows[i] = &notices[i]->addComponent<game::SpriteAnimation>();
            // At 2 frames per second each of the three sprites stands for half a second, so a full
            // row takes 1.5 seconds.
            rows[i]->frameRate = 2.0f;
            for (int k = 0; k < 3; ++k) rows[i]->sprites.emplace_back(&make("s" + std::to_string(k), notices[i]));
        }
        ui->APBarNotice = notices[0];
        ui->pressENotice = notices[1];

        // The order matters: the indices below give entry 0 to the back, 1 and 2 to the right and
        // 3 and 4 to the left.
        for (const char* n : {"BloodBack", "BloodRight1", "BloodRight2", "BloodLeft1", "BloodLeft2"})
            blood.push_back(&make(n).addComponent<platform::ui::Sprite>());
        ui->screenBloodBack = blood[0];
        ui->screenBloodRight = {blood[1], blood[2]};
        ui->screenBloodLeft = {blood[3], blood[4]};

        for (int i = 0; i < 10; ++i) {
            // Two gaps in the middle make the screen meet missing icons while it walks the arrays.
            // They are stored as null, not left out, so later icons keep their index.
            const bool empty = i == 3 || i == 7;
            big.push_back(empty ? nullptr : &make("big" + std::to_string(i)));
            small.push_back(empty ? nullptr : &make("small" + std::to_string(i)));
            ui->weaponsBig.emplace_back(big.back());
            ui->weaponsSmall.emplace_back(small.back());
        }
        ui->weaponEquiped = &make("Equiped");
        ui->weaponNonequiped = &make("Nonequiped");
        // All four x values differ, so a position alone shows which list and which entry was used.
        ui->weaponEquipedPos = {{-300, 200, 0}, {-250, 200, 0}};
        ui->weaponNonequipedPos = {{-200, 200, 0}, {-350, 200, 0}};
        ui->bulletSprite = &make("BulletIcon");
        ui->infiniteLabel = &make("Infinite");
        ui->infiniteLabel2 = &make("Infinite2");
        ui->bulletNum = &make("BulletNum").addComponent<platform::ui::Label>();
        ui->grenadeNum = &make("GrenadeNum").addComponent<platform::ui::Label>();

        for (int i = 0; i < 2; ++i) {
            badgeParents[i] = &make(i == 0 ? "HeadShotBadge" : "TimeBombBadge");
            platform::GameObject& badge = make("Badge", badgeParents[i]);
            // A scale other than 1 makes it visible whether a flash works from the badge's own
            // size or replaces it.
            badge.transform().setLocalScale({30, 30, 1});
            badge.addComponent<platform::ui::Sprite>();
            badges[i] = &badge.addComponent<game::FlashComponent>();
        }
        ui->headShoot = badges[0];
        ui->timeBomb = badges[1];

        // Kept inactive while the template and icons are filled in. Its own flag is switched on
        // afterwards, but it stays hidden in the hierarchy until "InGame" is activated.
        platform::GameObject& listObject = make("MissionList", nullptr, false);
        list = &listObject.addComponent<game::MissionState>();
        list->labelPrefab = w.content().findTemplate("Row");
        iconWave = &make("WaveIcon", &listObject);
        iconBomb = &make("BombIcon", &listObject);
        // The last entry has a name but no object, for the case of an icon that cannot be shown.
        list->missionStateIcons = {{"Wave", iconWave}, {"TimeBomb", iconBomb}, {"Broken", nullptr}};
        listObject.setActive(true);
        ui->missionState = list;

        // The managers sit outside the screen, as in a level.
        for (const char* n : {"moneyEarned", "hpBagGot", "atkUp", "shieldGot"}) {
            auto& m = w.make(n).addComponent<RecNotices>();
            const std::string name = n;
            if (name == "moneyEarned") ui->moneyEarned = &m;
            if (name == "hpBagGot") ui->hpBagGot = &m;
            if (name == "atkUp") ui->atkUp = &m;
            if (name == "shieldGot") ui->shieldGot = &m;
        }
        ui->startBulletTimeSource = &w.make("StartSound").addComponent<RecSound>();
        ui->endBulletTimeSource = &w.make("EndSound").addComponent<RecSound>();
    }

    // Creation, then the screen's "Init" as the HUD root sends it on entering play.
    void open() {
        object->setActive(true);
        // Must follow the activation, so that the screen's creation step has run before "Init"
        // arrives.
        object->sendMessage("Init");
    }

    // Asks for the base type and gets the MeshRenderer added in the constructor.
    platform::Renderer* heatRenderer() const { return heat->getComponent<platform::Renderer>(); }
};

}  // namespace widget_testing
