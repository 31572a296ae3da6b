/*
 * Builds a small menu scene as JSON from a few options, loads it into a test world and finds its
 * live objects again. The scene joins the shared objects with one or two list trees, and each tree
 * is filled with level buttons. Components point at each other through object paths, so a renamed
 * object needs the same change in every path that names it and in the lookups at the end. The
 * lookups search the running scene on each call and need a loaded scene first.
 */
#pragma once
// A main-menu scene cut down to one or two level lists: the data store, the sound manager with
// its type sound, a state machine without its panels (inert, on tab 0, forwarding the arrows), the relay, the pager and the layout's page size.
#include <string>
#include <vector>

#include "SceneJson.h"
#include "frontend/EnterLevelScript.h"
#include "frontend/SelectWaveScript.h"
#include "level/HowToPlayManagerScript.h"
#include "platform/GameObject.h"
#include "platform/audio/Resources.h"
#include "platform/ui/Sprite.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

namespace level_list {

using namespace scene_json;

// The defaults give five buttons shown one per page. Both name lists may be shorter than the
// button count: an entry replaces the default at its index, and the buttons beyond the end keep
// theirs.
struct Options {
    int buttons = 5;
    int pageSize = 1;
    std::vector<std::string> names;  // button object names; default wavesButton_0 ...
    std::vector<std::string> levels;  // level scene names; default Map(i)
    bool secondList = false;
    bool guided = false;  // the tutorial's guided mode
};

// Options with one change: `opts([](Options& o) { o.buttons = 4; })`.
template <typename F>
Options opts(F change) {
    Options o;
    change(o);
    return o;
}

// Builds one level button and its parts. The references are full paths from the scene root, so the
// list argument must be the name of the tree that the button is put into, and the button must end
// up under its "waves" child.
inline json button(const std::string& list, const std::string& name, int waveNum, const std::string& level) {
    const std::string path = list + "/waves/" + name;
    // The button's picture first: it is the first sprite below the button.
    json parts = json::array({obj("bg", json::array({comp("Sprite", {{"spriteName", "frame"}})}))});
    // These parts carry no components, since the tests look only at whether each one is switched
    // on.
    for (const char* n : {"Lock", "lockFont", "lockFrame", "HighScore", "SpriteCup"}) parts.push_back(obj(n));
    // The medal's picture is an object of its own below the medal, so the two can be shown and
    // hidden separately.
    parts.push_back(obj("medal", json::array(), json::array({obj("medalSprite", json::array({comp("Sprite")}))})));
    parts.push_back(obj("caption", json::array({comp("Label"), comp("Localize", {{"key", "level"}})})));
    parts.push_back(obj("intro", json::array({comp("Label"), comp("Localize", {{"key", "intro"}})})));
    // Buttons stand 100 apart by waveNum, so button 3 is at x = 300.
    return obj(name,
               json::array({comp("ImageButton", {{"normalSprite", "frame"}, {"hoverSprite", "frame_light"},
                                                  {"pressedSprite", "frame_press"}}),
                            comp("ButtonSound", {{"hoverAudioName", "hover"}, {"clickAudioName", "click"}}),
                            comp("howToPlayButtoncript"),
                            comp("EnterLevelScript",
                                 {{"levelName", level},
                                  {"waveNum", waveNum},
                                  {"Lock", scene_json::ref(path + "/Lock")},
                                  {"lockFont", scene_json::ref(path + "/lockFont")},
                                  {"lockFrame", scene_json::ref(path + "/lockFrame")},
                                  {"HighScore", scene_json::ref(path + "/HighScore")},
                                  {"SpriteCup", scene_json::ref(path + "/SpriteCup")},
                                  {"medal", scene_json::ref(path + "/medal")},
                                  {"introduce", scene_json::ref(path + "/intro")},
                                  {"uiLocalize", scene_json::ref(path + "/caption")}})}),
               parts, at(static_cast<float>(waveNum) * 100.0f, 0));
}

// Builds one whole list: the script on the root, the two statistics labels under "title" and the
// buttons under "waves".
inline json list(const std::string& name, const Options& o) {
    json buttons = json::array();
    for (int i = 0; i < o.buttons; ++i) {
        const std::string n = i < static_cast<int>(o.names.size()) ? o.names[static_cast<std::size_t>(i)]
                                                                   : "wavesButton_" + std::to_string(i);
        // The test is on the index, not on the text, so an empty name given on purpose is kept:
        // levels = {""} leaves button 0 without a level and gives button 1 "Map(1)".
        const std::string level = i < static_cast<int>(o.levels.size()) ? o.levels[static_cast<std::size_t>(i)]
                                                                        : "Map(" + std::to_string(i) + ")";
        // waveNum is the position in the options, not the number in the name: with "wavesButton_2"
        // given second, that button gets waveNum 1.
        buttons.push_back(button(name, n, i, level));
    }
    // These texts are only the titles; the list adds the rates when it opens, as in "Headshot:
    // 0%".
    json title = obj("title", json::array(),
                     json::array({obj("headShot", json::array({comp("Label", {{"text", "Headshot"}})})),
                                  obj("complete", json::array({comp("Label", {{"text", "Complete"}})}))}));
    return obj(name,
               json::array({comp("SelectWaveScript", {{"waves", scene_json::ref(name + "/waves")},
                                                      {"waveTitle", scene_json::ref(name + "/title")},
                                                      {"storeScript", scene_json::ref("StoreScript")},
                                                      {"bigWaveNum", 0},
                                                      {"HeadShotNumFont", scene_json::ref(name + "/title/headShot")},
                                                      {"gameComplete", scene_json::ref(name + "/title/complete")}})}),
               // The typing text sits on the buttons' parent, which each opening activates.
               json::array({title, obj("waves",
                                       json::array({comp("Label", {{"text", "Pick a level"}}),
                                                    comp("TypewriterEffectPro", {{"charsPerSecond", 8}})}),
                                       buttons)}));
}

// Starts from the database's own scene and appends the menu objects. Two regions of equal length
// are declared even when only the first list is built, so adding the second list needs no other
// data.
inline json scene(const Options& o) {
    testing_support::DatabaseLists lists;
    lists.smallWaveLen = {o.buttons, o.buttons};
    json objects = testing_support::databaseScene(lists)["objects"];
    objects.push_back(obj("MusicAndSoundManagerScript",
                          json::array({comp("MusicAndSoundManagerScript", {{"Type_Sound", scene_json::ref("TypeSound")}})})));
    // Kept from playing on awake so that a start event comes only from the typing text; the sound
    // test counts exactly one.
    objects.push_back(obj("TypeSound", json::array({comp("SoundSource", {{"name", "type"}, {"playOnAwake", false}})})));
    // The state machine knows only the first list, also when the scene holds two.
    objects.push_back(obj("MainMenuUIManagerScript",
                          json::array({comp("MainMenuUIManagerScript", {{"totalScore", scene_json::ref("Score")},
                                                             {"selectWave", refs({"SelectWave0Script"})}})})));
    objects.push_back(obj("Score", json::array({comp("Label")})));
    objects.push_back(
        obj("ButtonScript", json::array({comp("ButtonScript", {{"changeState", scene_json::ref("MainMenuUIManagerScript")}})})));
    objects.push_back(obj("StoreScript", json::array({comp("StoreScript")})));
    objects.push_back(obj("Layout", json::array({comp("msicPositionScript", {{"wave_perPageDisplayNum", o.pageSize}})})));
    // The arrows' places matter to the paging test: a hidden arrow is moved by 1000 in x, so left
    // goes from -300 to 700 and right from 300 to 1300.
    objects.push_back(obj("left", json::array({comp("SelectWave_LeftArrowScript")}), json::array(), at(-300, 0)));
    objects.push_back(obj("right", json::array({comp("SelectWave_RightArrowScript")}), json::array(), at(300, 0)));
    objects.push_back(list("SelectWave0Script", o));
    if (o.secondList) objects.push_back(list("SelectWave1Script", o));
    return json{{"objects", objects}};
}

// Loads the scene (not yet started: the first frame runs the lists' start).
inline void load(testing_support::TestWorld& w, const Options& o = {}) {
    // Registers the button frames and the gray one that a locked button changes to, before the
    // scene that names them is loaded.
    for (const char* s : {"frame", "frame_light", "frame_press", "grayFrame"}) platform::ui::Atlas::add("UI", s, 10, 10);
    // Static state, written for both values so that a guided test does not leave its mode to the
    // next load.
    game::HowToPlayManagerScript::enterHowToPlay = o.guided;
    platform::Resources::addAudioClip("audio/type", 0.25f);
    // An empty scene for a level entry to go to; the click test expects it to be active one frame
    // after the click.
    w.addScene("Loading", json{{"objects", json::array()}});
    w.addScene("List", scene(o));
    // A failed assertion returns from this function only, so the calling test would go on without
    // its scene.
    ASSERT_TRUE(w.loadScene("List"));
}

// The result is used without a check, so the scene must be loaded, and n = 1 needs the secondList
// option.
inline game::SelectWaveScript& list(int n = 0) {
    return *platform::GameObject::find("SelectWave" + std::to_string(n) + "Script")->getComponent<game::SelectWaveScript>();
}
inline platform::GameObject& buttonObject(int i, int n = 0) {
    // Found through the list's own transform: closed lists hide their buttons.
    return list(n).transform().find("waves/wavesButton_" + std::to_string(i))->gameObject();
}
// Goes by the number in the object's name, not by the position in the collected list. It therefore
// also reaches buttons that the list itself left out.
inline game::EnterLevelScript& entry(int i, int n = 0) { return *buttonObject(i, n).getComponent<game::EnterLevelScript>(); }

// The indexes of the buttons shown.
inline std::vector<int> shown(int n = 0) {
    // Goes through the collected buttons and asks whether each is active together with all its
    // parents, so a closed list gives an empty result even if a button's own flag is on.
    std::vector<int> out;
    const auto& l = list(n);
    for (int i = 0; i < l.getButtonsLen(); ++i)
        if (l.buttons[static_cast<std::size_t>(i)]->gameObject().activeInHierarchy()) out.push_back(i);
    return out;
}

}  // namespace level_list
