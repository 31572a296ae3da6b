/*
 * Builds a small achievements scene and offers shortcuts for reading its state. Constructing a Tab
 * loads the data store, runs the seed, relaunches, then makes the sounds, the buy window and the
 * popup; makePanel comes afterwards, because the panel is given that popup and its board. Objects
 * are made inactive, wired and then activated, so that their start-up code finds its references in
 * place. Entries share one progress bar and one set of detail labels, so the last click decides
 * what these show. The accessors look objects up by the names given here, which makes the names
 * part of the contract.
 */
#pragma once
// The achievements tab built in code over the data store's scene: a sound manager whose sounds
// are counted, the money label's buy window, a popup, a panel and its entries with a shared
// progress bar and detail labels.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "core/MusicAndSoundManagerScript.h"
#include "core/UIDatabaseScript.h"
#include "frontend/AchievementScript.h"
#include "frontend/AchievementUI.h"
#include "frontend/BuyObjectScript.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

namespace achievements {

using game::AchievementScript;
using game::AchievementUI;
using game::SelectAchievementScript;
using platform::GameObject;
using platform::ui::Label;
using DB = game::UIDatabaseScript;

// Times its sound objects played, by object name.
inline int plays(const std::string& object) {
    int n = 0;
    // Other kinds of event are skipped. The sum runs over the backend's whole event list, so a
    // test that plays a sound twice compares with 2 the second time, not with 1.
    for (const auto& e : platform::AudioBackend::instance().events())
        if (e.object == object && (e.kind == platform::AudioEvent::Kind::Start || e.kind == platform::AudioEvent::Kind::OneShot))
            ++n;
    return n;
}

// The pointers refer to objects made through w and nothing here deletes them, so the TestWorld
// must be declared before the Tab and outlive it. Those for the panel, its entries, the progress
// bar and the detail labels stay null until makePanel runs.
struct Tab {
    testing_support::TestWorld& w;
    game::MusicAndSoundManagerScript* sounds = nullptr;
    game::BuyObjectScript* buy = nullptr;
    AchievementUI* popup = nullptr;
    GameObject* board = nullptr;
    std::vector<GameObject*> pictures;
    AchievementScript* panel = nullptr;
    GameObject* entries = nullptr;
    GameObject* progress = nullptr;
    Label *detailName = nullptr, *detailIntro = nullptr, *detailMoney = nullptr, *coinNum = nullptr;

    // `seed` writes saved values over the first run's, read by a relaunch; `popups` pictures and
    // description keys "d<i>".
    explicit Tab(testing_support::TestWorld& world, const std::function<void()>& seed = [] {}, int popups = 3,
                 testing_support::DatabaseLists lists = {})
        : w(world) {
        game::registerGameTypes();
        testing_support::loadDatabase(w, "DB", lists);
        seed();
        testing_support::relaunch(w);
        game::registerGameTypes();
        DB::setSoundStatus(1);
        // Just the keys whose text a test reads. The popup joins a description with "164": notice
        // 7 shows "First Blood (done)". The keys "n1" and "i1" belong to the entry with id 1.
        platform::ui::Localization::setTable("us", {{"164", "(done)"}, {"d0", "Arsenal"}, {"d7", "First Blood"},
                                                     {"n1", "Soldier"}, {"i1", "Kill 100"}});
        w.make("Localization").addComponent<platform::ui::Localization>();
        makeSounds();
        // Inactive until label_money is set, so the window's start-up code already has its label.
        GameObject& b = w.make("BuyObjectScript", nullptr, false);
        buy = &b.addComponent<game::BuyObjectScript>();
        buy->label_money = &w.make("Money", &b).addComponent<Label>();
        b.setActive(true);
        makePopup(popups);
        w.step();  // the first frame moves no time
    }

    void makeSounds() {
        GameObject& m = w.make("MusicAndSoundManagerScript", nullptr, false);
        sounds = &m.addComponent<game::MusicAndSoundManagerScript>();
        // Pairs a name with the address of the manager's field for it, so one loop body can make a
        // source and store it in the right field.
        for (auto [name, field] : std::vector<std::pair<std::string, platform::Ref<game::SoundSource>*>>{
                 {"getAchievement", &sounds->getAchievement}, {"AchievementButton_Sound", &sounds->AchievementButton_Sound}}) {
            platform::Resources::addAudioClip("audio/" + name, 0.5f);
            // The object carries the clip's name because plays() matches events by object name;
            // renaming it would make those counts zero.
            GameObject& o = w.make(name, &m);
            auto& s = o.addComponent<game::SoundSource>();
            s.clipName = name;
            s.playOnAwake = false;
            *field = &s;
        }
        m.setActive(true);
    }

    void makePopup(int count) {
        GameObject& p = w.make("Popup", nullptr, false);
        popup = &p.addComponent<AchievementUI>();
        // The board is a child of the object that carries the popup component. Hiding the board
        // therefore leaves the component active, and it can go on timing and show the next notice.
        board = &w.make("Board", &p);
        popup->board = board;
        auto& anim = board->addComponent<platform::Animation>();
        anim.playAutomatically = false;
        // The hide clip lasts 1 s, longer than the time between its start after 4.5 s and the
        // board's disappearance after 5 s, so it is still running when the board goes.
        anim.clips = {{"achivementAnimShow", 0.5f, platform::WrapMode::Default, {}},
                      {"achivementAnimHide", 1.0f, platform::WrapMode::Default, {}}};
        GameObject& text = w.make("Text", board);
        popup->label = &text.addComponent<Label>();
        text.addComponent<platform::ui::Localize>();
        popup->reward = &w.make("Reward", board).addComponent<Label>();
        // Picture i and description "d<i>" share one index, the notice number. With the default of
        // three, notices 0 to 2 have both; a test of notice 7 has to ask for more.
        for (int i = 0; i < count; ++i) {
            pictures.push_back(&w.make("Sprite" + std::to_string(i), board));
            popup->sprites.emplace_back(pictures.back());
            popup->descriptions.push_back("d" + std::to_string(i));
        }
        p.setActive(true);
    }

    // The panel with one entry per id, named "achievement_0" ...; ani_Board the popup's board
    // unless `holdBack` is false.
    void makePanel(const std::vector<std::string>& ids, bool holdBack = true) {
        GameObject& root = w.make("AchievementPanel", nullptr, false);
        panel = &root.addComponent<AchievementScript>();
        entries = &w.make("Entries", &root);
        // Progress is a sibling of Entries, not a child, so closing Entries does not hide the bar
        // by itself; something has to switch it off.
        progress = &w.make("Progress", &root);
        w.make("Bar", progress).addComponent<platform::ui::Slider>();
        w.make("Value", progress).addComponent<Label>();
        // The detail labels become children of Entries next to the achievements. The panel's
        // buttonsLen is still 2 for two ids, so these extra children must not be counted.
        auto detail = [&](const char* n) {
            GameObject& o = w.make(n, entries);
            o.addComponent<platform::ui::Localize>();
            return &o.addComponent<Label>();
        };
        detailName = detail("Name");
        detailIntro = detail("Intro");
        detailMoney = detail("MoneyText");
        coinNum = &w.make("CoinNum", entries).addComponent<Label>();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            GameObject& e = w.make("achievement_" + std::to_string(i), entries);
            auto& image = e.addComponent<platform::ui::ImageButton>();
            // The button's three names and the "bg" sprite start alike, because the unlocked look
            // has to change all four to "btn_2".
            image.normalSprite = image.hoverSprite = image.pressedSprite = "btn_1";
            w.make("bg", &e).addComponent<platform::ui::Sprite>().setSpriteName("btn_1");
            auto& s = e.addComponent<SelectAchievementScript>();
            s.id = ids[i];
            // The reward follows the position, not the id: id "5" is worth 500 as the fifth entry
            // but 100 when it is the sole one.
            s.money = 100 * static_cast<int>(i + 1);
            s.name_string = "n" + ids[i];
            s.introduce_string = "i" + ids[i];
            s._name = detailName;
            s._introduce = detailIntro;
            s._money = detailMoney;
            s.progress = progress;
            e.addComponent<game::AchievementIconMoveScript>();
        }
        panel->achievement = &entries->transform();
        panel->getCoinNum = coinNum;
        panel->achievementUI = popup;
        if (holdBack) panel->ani_Board = board;
        // Entries is closed before the root wakes, so it is up to the panel to wake the entries.
        // After the step below they have registered their rewards and Entries is inactive again; a
        // test must open the tab before it clicks.
        entries->setActive(false);
        root.setActive(true);
        w.step();
    }

    // The index is the position in the ids given to makePanel and must be below their number,
    // since the result of find is used without a check.
    SelectAchievementScript& entry(std::size_t i) {
        return *entries->transform().find("achievement_" + std::to_string(i))->gameObject().getComponent<SelectAchievementScript>();
    }
    // The bar is often hidden when a test reads it, so the search has to include inactive objects.
    platform::ui::Slider& slider() { return *progress->getComponentInChildren<platform::ui::Slider>(true); }
    Label& value() { return *progress->transform().find("Value")->gameObject().getComponent<Label>(); }
    // Joins the indices of the active pictures: "" for none, "0" for the first, and "01" if two
    // were left on together. It reads activeSelf, so a picture left on under a hidden board still
    // counts.
    std::string shownPicture() {
        std::string out;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i]->activeSelf()) out += std::to_string(i);
        return out;
    }
    platform::AnimationState& clip(const std::string& name) { return *board->getComponent<platform::Animation>()->GetState(name); }
};

}  // namespace achievements
