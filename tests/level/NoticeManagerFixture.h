/*
 * Builds two ready-made HUD set-ups inside a caller's TestWorld, so that a test can go straight to
 * triggering events, stepping frames and reading the result. Notices makes one manager per notice
 * kind and finds them by key; ComboRig makes a counter label, its word labels and the combo
 * manager that writes to them. Both constructors end by stepping one frame. Each rig keeps a
 * reference to the world and raw pointers to components in it, so the world must outlive the rig.
 * The coin counter is shared by the whole program and goes back to 0 with each new Notices.
 */
#pragma once
// Notice managers of every kind with their templates, a level camera whose field of view and
// pitch the test sets, a localisation table {"64": "Kill", "65": "Kills"}, and a combo counter
// with a recording animation.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/ShooterGameCamera.h"
#include "core/Source.h"
#include "level/ComboManager.h"
#include "level/Notice.h"
#include "level/NoticeManager.h"
#include "platform/GameObject.h"
#include "platform/animation/Animation.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "support/TestWorld.h"

namespace notice_testing {

inline int coinPlays = 0;

class CoinSound : public game::SoundSource {
    PLATFORM_COMPONENT(CoinSound, game::SoundSource)
public:
    void Start() override {}
    void Update() override {}
    void Play() override { ++coinPlays; }
};

// The level camera without its frame steps: the test sets its zoom and pitch.
class StillCamera : public game::ShooterGameCamera {
    PLATFORM_COMPONENT(StillCamera, game::ShooterGameCamera)
public:
    void Start() override {}
    void LateUpdate() override {}
    void OnGUI() override {}
};

// CoinSound is created from its type name in a template, so it has to be registered before that
// template is used; StillCamera is added from code and is not looked up by name. Each Notices
// calls this again.
inline void registerNoticeTypes() { platform::ComponentRegistry::add<CoinSound>(); }

// A notice template: `sprite1` is a label (alpha 0.8), `sprite2` a sprite resting at (0, 10, 0).
inline nlohmann::json noticeTemplate(const std::string& name, const std::string& kind, bool coin = false) {
    // sprite1 and sprite2 refer to the children below by name. orginPos is the point from which
    // the tests measure: x 5 and y 40 before any camera offset or rise.
    nlohmann::json kindComponent{{"type", kind}, {"sprite1", {{"ref", "Text"}}}, {"sprite2", {{"ref", "Badge"}}},
                                 {"orginPos", {5, 40, 0}}};
    if (coin) kindComponent["getCoinSource"] = {{"ref", "Coin"}};
    nlohmann::json children = {
        {{"name", "Text"}, {"components", {{{"type", "Label"}, {"color", {1, 0.9, 0.2, 0.8}}, {"text", name}}}}},
        {{"name", "Badge"}, {"transform", {{"position", {0, 10, 0}}}}, {"components", {{{"type", "Sprite"}}}}}};
    if (coin) children.push_back({{"name", "Coin"}, {"components", {{{"type", "CoinSound"}}}}});
    return {{"name", name}, {"transform", {{"scale", {1.5, 1.5, 1}}}}, {"components", {kindComponent}},
            {"children", children}};
}

struct Notices {
    testing_support::TestWorld& w;
    StillCamera* camera = nullptr;
    platform::Camera* view = nullptr;
    std::map<std::string, game::NoticeManager*> managers;  // "money", "hp", "shield", "atk"

    // With withCamera false, view and camera stay null and look() must not be called.
    explicit Notices(testing_support::TestWorld& world, bool withCamera = true) : w(world) {
        coinPlays = 0;
        registerNoticeTypes();
        w.addTemplates({{"MoneyNotice", noticeTemplate("MoneyNotice", "MoneyEarnedNotice", true)},
                        {"HPNotice", noticeTemplate("HPNotice", "HPGotNotice")},
                        {"ShieldNotice", noticeTemplate("ShieldNotice", "ShieldGotNotice")},
                        {"AtkNotice", noticeTemplate("AtkNotice", "AtUpNotice")}});
        if (withCamera) {
            platform::GameObject& cam = w.make("Main Camera");
            cam.setTag("MainCamera");
            view = &cam.addComponent<platform::Camera>();
            // 70 degrees with a level pitch is the neutral view, in which a notice gets no camera
            // offset.
            view->fieldOfView = 70.0f;
            camera = &cam.addComponent<StillCamera>();
            camera->ptrCamera = view;
        }
        const std::pair<const char*, const char*> kinds[] = {
            {"money", "MoneyNotice"}, {"hp", "HPNotice"}, {"shield", "ShieldNotice"}, {"atk", "AtkNotice"}};
        for (const auto& [key, templ] : kinds) {
            platform::GameObject& o = w.make(std::string(key) + "Notices");
            // The managers stand off the origin, so a notice placed in world instead of local
            // coordinates would miss the positions the tests expect.
            o.transform().setPosition({100, 50, 0});
            auto& m = o.addComponent<game::NoticeManager>();
            m.noticePrefab = w.content().findTemplate(templ);
            managers[key] = &m;
        }
        w.step();  // the managers find the camera before their first frame
    }

    // An unknown key throws std::out_of_range instead of adding a null manager, as the map's own
    // operator[] would.
    game::NoticeManager& operator[](const std::string& key) { return *managers.at(key); }

    void look(float fov, float pitch) {
        view->fieldOfView = fov;
        camera->angleV = pitch;
    }

    static game::Notice& notice(game::NoticeManager& m, std::size_t i) { return *m.notices.at(i).get(); }
    static std::string text(game::Notice& n) { return n.label ? n.label->text() : std::string("<no label>"); }
};

// A combo counter at scale 30 whose object counts its default clip's plays.
struct ComboRig {
    testing_support::TestWorld& w;
    game::ComboManager* combo = nullptr;
    game::CheckComboNumber* check = nullptr;
    platform::ui::Label* counter = nullptr;
    platform::ui::Label* kill = nullptr;
    platform::ui::Label* ru1 = nullptr;
    platform::ui::Label* ru2 = nullptr;
    platform::Animation* anim = nullptr;

    // With killOnPath false the kill label is named "Elsewhere", so the path
    // InGameUI/Camera/Anchor/InGame/Kill leads nowhere.
    explicit ComboRig(testing_support::TestWorld& world, bool killOnPath = true) : w(world) {
        platform::ui::Localization::setTable("us", {{"64", "Kill"}, {"65", "Kills"}});
        platform::ui::Localization::setTable("ru", {{"64", "Убит"}, {"65", "Убито"}});
        w.make("Localization").addComponent<platform::ui::Localization>();

        platform::GameObject& hud = w.make("InGameUI");
        platform::GameObject& screen = w.make("InGame", &w.make("Anchor", &w.make("Camera", &hud)));
        // Made inactive so that the clip and the two word labels are in place before activation
        // wakes the components. The manager below is handled the same way, with its textCombo set
        // first.
        platform::GameObject& counterObject = w.make("Combo", &screen, false);
        counterObject.transform().setLocalScale({30, 30, 30});
        counter = &counterObject.addComponent<platform::ui::Label>();
        anim = &counterObject.addComponent<platform::Animation>();
        // A clip that began by itself would be taken by played() for a text change.
        anim->playAutomatically = false;
        platform::AnimationClipData clip;
        clip.name = "Pulse";
        clip.length = 0.2f;
        anim->clips.push_back(clip);
        anim->clip = "Pulse";
        check = &counterObject.addComponent<game::CheckComboNumber>();
        ru1 = &w.make("Ru1", &counterObject).addComponent<platform::ui::Label>();
        ru1->setText("Первый");
        ru2 = &w.make("Ru2", &counterObject).addComponent<platform::ui::Label>();
        ru2->setText("убит");
        check->combo_ru_1 = ru1;
        check->combo_ru_2 = ru2;
        counterObject.setActive(true);

        platform::GameObject& killObject = w.make(killOnPath ? "Kill" : "Elsewhere", &screen);
        kill = &killObject.addComponent<platform::ui::Label>();

        platform::GameObject& manager = w.make("LevelManager", nullptr, false);
        combo = &manager.addComponent<game::ComboManager>();
        combo->textCombo = counter;
        manager.setActive(true);
        w.step();
    }

    // Whether the counter's clip was started since the last look; stops it for the next look.
    bool played() {
        // Stopping the clip resets what isPlaying() reports, so a second look without a new start
        // gives false. The clip lasts 0.2 s, so the look has to come within that time.
        const bool on = anim->isPlaying();
        anim->Stop();
        return on;
    }
};

}  // namespace notice_testing
