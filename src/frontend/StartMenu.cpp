/*
 * Runs the start menu: new game, continue, more games, language choice, site link and how-to-play
 * panel. Image buttons hold the actions, and text labels pass their clicks on to them. A confirmed
 * new game ends in restartGame(), which wipes the preferences and asks for the first scene;
 * continue goes there too unless both a game and a played tutorial are on record. The "New Game"
 * preference key is the shared test for a saved game. A language change reaches the pictures
 * through the updateCountry flags, which LateUpdate polls and UpdateIcon takes down.
 */
#include "frontend/StartMenu.h"

#include "core/ButtonSound.h"
#include "core/UIDatabaseScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/SelectWaveScript.h"
#include "frontend/StartMenu_LoadingScript.h"
#include "level/MessageCenter.h"
#include "platform/Content.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Process.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace game {

using platform::method;
using platform::Prefs;
using DB = UIDatabaseScript;

// There is one flag per class, since the first object to redraw takes its flag down; with a single
// shared flag the other classes could miss the change.
bool Play_PlayButtonScript::updateCountry = false;
bool Play_continueButtonScript::updateCountry = false;
bool Play_MoreGameScript::updateCountry = false;
bool StartMenu_Button_CountryScript::updateCountry = false;

namespace {
platform::ResetHook resetHook("StartMenu updateCountry", [] {
    Play_PlayButtonScript::updateCountry = false;
    Play_continueButtonScript::updateCountry = false;
    Play_MoreGameScript::updateCountry = false;
    StartMenu_Button_CountryScript::updateCountry = false;
});

// Only the key's presence counts, its value is not read. restartGame() writes it again right after
// deleteAll().
bool gameSaved() { return Prefs::hasKey("New Game"); }
}  // namespace

// --- the image buttons ------------------------------------------------------------------------

void StartMenuImageButton::takeParts() {
    button = menu::findRelay();
    uiImageButton = getComponent<platform::ui::ImageButton>();
    uiSprite = gameObject().getComponentInChildren<platform::ui::Sprite>(true);
    if (platform::ui::ImageButton* b = uiImageButton.get()) normal = b->normalSprite;
}

// lit serves for both hover and press. With show false only the button's names change and the
// sprite keeps its present picture, although it is still resized.
void StartMenuImageButton::skin(const std::string& normalName, const std::string& lit, bool show) {
    if (platform::ui::ImageButton* b = uiImageButton.get()) {
        b->normalSprite = normalName;
        b->hoverSprite = b->pressedSprite = lit;
    }
    if (platform::ui::Sprite* s = uiSprite.get()) {
        if (show) s->setSpriteName(normalName);
        // Comes after the name change so that the size follows the new picture.
        s->MakePixelPerfect();
    }
}

void Play_PlayButtonScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("wantTORestart", wantTORestart);
}

std::vector<platform::Method> Play_PlayButtonScript::byName() {
    return {method("OnClick", &Play_PlayButtonScript::OnClick), method("enterOnClick", &Play_PlayButtonScript::enterOnClick),
            method("restartGame", &Play_PlayButtonScript::restartGame),
            method("setDisplay_WantToRestart", &Play_PlayButtonScript::setDisplay_WantToRestart)};
}

void Play_PlayButtonScript::Awake() {
    // Published before anything else, so that the continue button and label can reach this object
    // without a lookup; OnDestroy withdraws it again.
    instance.publish(*this);
    takeParts();
    if (platform::GameObject* db = platform::GameObject::find("Database")) dataBase = db->getComponentInChildren<UIDatabaseScript>(true);
    startMenu_LoadingScript = menu::findOn<StartMenu_LoadingScript>("StartMenu_LoadingScript");
    UpdateIcon();
}

void Play_PlayButtonScript::OnDestroy() { instance.withdraw(*this); }

void Play_PlayButtonScript::LateUpdate() {
    if (updateCountry) UpdateIcon();
}

void Play_PlayButtonScript::UpdateIcon() {
    if (DB::getCurrentSelectLanguage() == "cn")
        skin("newGame_cn1", "newGame_cn2", true);
    else
        skin("new game1", "new game_light", false);
    updateCountry = false;
}

void Play_PlayButtonScript::enterOnClick() {
    // With a save the player is asked first, because restartGame() erases it; the panel's yes
    // button then calls restartGame() itself.
    if (gameSaved())
        setDisplay_WantToRestart(true);
    else
        restartGame();
}

void Play_PlayButtonScript::setDisplay_WantToRestart(bool judge) {
    if (platform::GameObject* panel = wantTORestart.get()) panel->setActiveRecursively(judge);
}

// The order matters. The language is read before deleteAll() wipes the preferences and written
// back before init(), so the data store starts up with just the save flag and the language on
// record. The scene load comes last, once the new state is in place.
void Play_PlayButtonScript::restartGame() {
    const std::string language = DB::getCurrentSelectLanguage();
    Prefs::deleteAll();
    Prefs::setString("New Game", "1");
    // Unless gameFailed is set, this makes the level list's next close rule ask whether the last
    // level is complete instead of simply stepping back.
    SelectWaveScript::enterLevel = true;
    Prefs::setString("setCurrentSelectLanguage", language);
    if (UIDatabaseScript* db = dataBase.get()) {
        db->init();
    } else {
        // The next scene's data store runs its start-up; the old store tables must not survive.
        platform::Log::warning("Play_PlayButtonScript: no data store under \"Database\"; its start-up waits for the next scene");
        DB::resetStoreTables();
    }
    if (StartMenu_LoadingScript* loader = startMenu_LoadingScript.get())
        loader->StartSceneLoading("HowToPlay");
    else
        menu::warnOnce(*this, "Play_PlayButtonScript: no \"StartMenu_LoadingScript\"; nothing is loaded");
}

void Play_PlayButton_YesOrNoScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("yesOrNo", yesOrNo);
}

std::vector<platform::Method> Play_PlayButton_YesOrNoScript::byName() {
    return {method("OnClick", &Play_PlayButton_YesOrNoScript::OnClick)};
}

void Play_PlayButton_YesOrNoScript::Awake() {
    newGame = menu::findOn<Play_PlayButtonScript>("Newgame");
    uiImageButton = getComponent<platform::ui::ImageButton>();
    uiSprite = gameObject().getComponentInChildren<platform::ui::Sprite>(true);
}

// The panel can close while this button shows its lit picture. The normal one is put back here, so
// that the next opening does not begin lit.
void Play_PlayButton_YesOrNoScript::OnDisable() {
    platform::ui::Sprite* s = uiSprite.get();
    platform::ui::ImageButton* b = uiImageButton.get();
    if (!s || !b) return;
    s->setSpriteName(b->normalSprite);
    s->MakePixelPerfect();
}

void Play_PlayButton_YesOrNoScript::OnClick() {
    Play_PlayButtonScript* button = newGame.get();
    if (!button) {
        menu::warnOnce(*this, "Play_PlayButton_YesOrNoScript: no \"Newgame\"");
        return;
    }
    // Only the exact text "yes" restarts; any other value, an empty one included, closes the
    // panel.
    if (yesOrNo == "yes") {
        // restartGame() does not itself set the current level or firstEnterGame, so both are set
        // here, before it asks for the load.
        MessageCenter::Instance().CurLevel(0);
        SelectWaveScript::firstEnterGame = true;
        button->restartGame();
    } else {
        button->setDisplay_WantToRestart(false);
    }
}

void Play_continueButtonScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("playbg", playbg);
}

std::vector<platform::Method> Play_continueButtonScript::byName() {
    return {method("OnClick", &Play_continueButtonScript::OnClick),
            method("enterOnClick", &Play_continueButtonScript::enterOnClick)};
}

void Play_continueButtonScript::Awake() {
    takeParts();
    playButtonScript = menu::findOn<Play_PlayButtonScript>("Newgame");
    startMenu_LoadingScript = menu::findOn<StartMenu_LoadingScript>("StartMenu_LoadingScript");
    if (platform::GameObject* bg = playbg.get()) bg->setActive(true);
}

void Play_continueButtonScript::Start() { UpdateIcon(); }

void Play_continueButtonScript::LateUpdate() {
    if (updateCountry) UpdateIcon();
}

void Play_continueButtonScript::UpdateIcon() {
    const bool cn = DB::getCurrentSelectLanguage() == "cn";
    if (gameSaved()) {
        if (cn) skin("continueGame_cn1", "continueGame_cn2", true);
    } else {
        // Without a save both states use the same picture, so pointing at the button does not
        // light it.
        if (cn) skin("continueGame_cn3", "continueGame_cn3", true);
        replaceMusic();
    }
    updateCountry = false;
}

// Clears the clip names on every ButtonSound of this object. The old names are not kept, so a
// later redraw cannot bring them back.
void Play_continueButtonScript::replaceMusic() {
    for (ButtonSound* sound : gameObject().getComponents<ButtonSound>()) {
        sound->hoverAudioName.clear();
        sound->clickAudioName.clear();
    }
}

void Play_continueButtonScript::enterOnClick() {
    if (platform::GameObject* bg = playbg.get()) bg->setActive(false);
    // Either key counts as a played tutorial. A save alone is not enough: with "New Game" set and
    // neither of these keys, the click starts a new game.
    const bool tutorialPlayed = Prefs::hasKey("completeHowToPlay") || Prefs::hasKey("completeHowToPlay_1");
    if (gameSaved() && tutorialPlayed) {
        platform::Log::info("laile");
        if (StartMenu_LoadingScript* loader = startMenu_LoadingScript.get())
            loader->StartSceneLoading("MainMenu");
        else
            menu::warnOnce(*this, "Play_continueButtonScript: no \"StartMenu_LoadingScript\"; nothing is loaded");
        return;
    }
    // No game yet, or no tutorial played: a new game without the confirmation.
    Play_PlayButtonScript* first = gameSaved() ? playButtonScript.get() : Play_PlayButtonScript::instance.get();
    // The two references back each other up and differ only in order: with a save the button found
    // in Awake comes first, without one the published instance. Nothing starts only when both are
    // empty.
    Play_PlayButtonScript* second = gameSaved() ? Play_PlayButtonScript::instance.get() : playButtonScript.get();
    if (Play_PlayButtonScript* newGame = first ? first : second)
        newGame->restartGame();
    else
        menu::warnOnce(*this, "Play_continueButtonScript: no new-game button; nothing starts");
}

std::vector<platform::Method> Play_MoreGameScript::byName() {
    return {method("OnClick", &Play_MoreGameScript::OnClick), method("enterOnClick", &Play_MoreGameScript::enterOnClick)};
}

void Play_MoreGameScript::Awake() { takeParts(); }

void Play_MoreGameScript::Start() {
    updateCountry = false;
    UpdateIcon();
}

void Play_MoreGameScript::LateUpdate() {
    if (updateCountry) UpdateIcon();
}

void Play_MoreGameScript::UpdateIcon() {
    // This object keeps the picture it came with, and the flag stays up for any other object of
    // the class.
    if (gameObject().name() == "Vostra") return;
    if (DB::getCurrentSelectLanguage() == "cn")
        skin("moreGame_cn1", "moreGame_cn2", true);
    else
        skin("more game1", "more game_light", true);
    updateCountry = false;
}

// --- the text labels -----------------------------------------------------------------------------

void StartMenuTextLabel::fields(platform::Fields& f) {
    Base::fields(f);
    f("light", light);
}

std::vector<platform::Method> StartMenuTextLabel::byName() {
    return {method("OnMouseEnter", &StartMenuTextLabel::OnMouseEnter), method("OnMouseOver", &StartMenuTextLabel::OnMouseOver),
            method("OnMouseExit", &StartMenuTextLabel::OnMouseExit),
            method("OnMouseUpAsButton", &StartMenuTextLabel::OnMouseUpAsButton),
            method("displayLight", &StartMenuTextLabel::displayLight)};
}

void StartMenuTextLabel::Start() {
    displayLight(false);
    // Sounds come from the ButtonSound beside the image button; with no image button or no such
    // component the label is silent.
    if (platform::Component* b = imageButton()) buttonSound = b->getComponent<ButtonSound>();
}

void StartMenuTextLabel::displayLight(bool judge) {
    platform::GameObject* l = light.get();
    if (!l) return;
    l->setActive(judge);
    // The light copies the label's local coordinates, which puts it on the label when both sit
    // under the same parent.
    if (judge) l->transform().setLocalPosition(transform().localPosition());
}

// The image button's own sounds.
void StartMenuTextLabel::hoverSound() {
    if (ButtonSound* s = buttonSound.get()) s->OnHover(true);
}
void StartMenuTextLabel::pressSound() {
    if (ButtonSound* s = buttonSound.get()) s->OnPress(true);
}

// Entering only sounds and hovering only lights, so the light can be set again and again without
// repeating the sound.
void StartMenuTextLabel::OnMouseEnter() { hoverSound(); }
void StartMenuTextLabel::OnMouseOver() { displayLight(true); }
void StartMenuTextLabel::OnMouseExit() { displayLight(false); }
void StartMenuTextLabel::OnMouseUpAsButton() {
    // The sound comes first because press() may go on to load another scene.
    pressSound();
    press();
}

void StartMenu_Button_Text_NewGameScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("play_PlayButtonScript", play_PlayButtonScript);
}

std::vector<platform::Method> StartMenu_Button_Text_NewGameScript::byName() {
    return {method("OnClick", &StartMenu_Button_Text_NewGameScript::OnClick)};
}

void StartMenu_Button_Text_NewGameScript::OnClick() {
    pressSound();
    press();
}

void StartMenu_Button_Text_NewGameScript::press() {
    // Goes through enterOnClick(), so a saved game still brings up the confirmation.
    if (Play_PlayButtonScript* b = play_PlayButtonScript.get()) b->enterOnClick();
}

void StartMenu_Button_Text_ContinueScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("play_continueButtonScript", play_continueButtonScript);
    f("playbg", playbg);
}

std::vector<platform::Method> StartMenu_Button_Text_ContinueScript::byName() {
    return {method("OnClick", &StartMenu_Button_Text_ContinueScript::OnClick)};
}

void StartMenu_Button_Text_ContinueScript::Awake() {
    if (platform::GameObject* bg = playbg.get()) bg->setActive(true);
}

void StartMenu_Button_Text_ContinueScript::Start() {
    // The override replaces the base step, so it is called by name; without it the light would
    // stay as the editor left it and buttonSound would not be looked up.
    StartMenuTextLabel::Start();
    if (auto* label = getComponent<platform::ui::Label>()) label->setColor(platform::Color::white());
}

// Without a save the pointer handlers do nothing, so the label neither lights up nor sounds;
// OnClick() below still works and starts the first game.
void StartMenu_Button_Text_ContinueScript::OnMouseEnter() {
    if (gameSaved()) StartMenuTextLabel::OnMouseEnter();
}
void StartMenu_Button_Text_ContinueScript::OnMouseOver() {
    if (gameSaved()) StartMenuTextLabel::OnMouseOver();
}
void StartMenu_Button_Text_ContinueScript::OnMouseExit() {
    if (gameSaved()) StartMenuTextLabel::OnMouseExit();
}
void StartMenu_Button_Text_ContinueScript::OnMouseUpAsButton() {
    if (gameSaved()) StartMenuTextLabel::OnMouseUpAsButton();
}

void StartMenu_Button_Text_ContinueScript::OnClick() {
    if (platform::GameObject* bg = playbg.get()) bg->setActive(false);
    // Calls restartGame() directly: with nothing saved there is nothing to confirm.
    if (!gameSaved()) {
        // The first game starts without a sound.
        if (Play_PlayButtonScript* b = Play_PlayButtonScript::instance.get())
            b->restartGame();
        else
            menu::warnOnce(*this, "StartMenu_Button_Text_ContinueScript: no new-game button; nothing starts");
        return;
    }
    pressSound();
    press();
}

void StartMenu_Button_Text_ContinueScript::press() {
    // The continue button decides again: without a tutorial key it starts a new game even from
    // here.
    if (Play_continueButtonScript* b = play_continueButtonScript.get()) b->enterOnClick();
}

void StartMenu_Button_Text_MoreGameScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("play_moreButtonScript", play_moreButtonScript);
}

void StartMenu_Button_Text_MoreGameScript::press() {
    if (Play_MoreGameScript* b = play_moreButtonScript.get()) b->enterOnClick();
}

// --- the language buttons -----------------------------------------------------------------------

void StartMenu_Button_CountryScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("Country_Icon_button", Country_Icon_button);
    f("Country_Text_button", Country_Text_button);
}

void StartMenu_Button_CountryScript::Awake() {
    icon_position.clear();
    text_Position.clear();
    // Recorded before the first UpdateIcon() moves anything; later the values could include the
    // shift. An empty entry gets a zero vector so that both lists keep matching indices.
    for (const auto& b : Country_Icon_button) icon_position.push_back(b ? b->transform().localPosition() : platform::Vector3(0.0f));
    for (const auto& b : Country_Text_button) text_Position.push_back(b ? b->transform().localPosition() : platform::Vector3(0.0f));
}

void StartMenu_Button_CountryScript::Start() { UpdateIcon(); }

void StartMenu_Button_CountryScript::LateUpdate() {
    if (updateCountry) UpdateIcon();
}

void StartMenu_Button_CountryScript::UpdateIcon() {
    const std::string code = DB::getCurrentSelectLanguage();
    const bool flags = code == "cn" || code == "us" || code == "gb";
    auto place = [](const std::vector<platform::Ref<platform::GameObject>>& buttons,
                    const std::vector<platform::Vector3>& recorded, bool shown) {
        for (std::size_t i = 0; i < buttons.size() && i < recorded.size(); ++i) {
            platform::GameObject* b = buttons[i].get();
            if (!b) continue;
            b->setActiveRecursively(true);
            platform::Vector3 p = b->transform().localPosition();
            // Buttons are hidden by distance, not by switching them off. y is worked out from the
            // recorded value each time, so repeated calls do not add up: a recorded 50 becomes
            // 10050 and goes back to 50. x and z stay as they are now.
            p.y = recorded[i].y + (shown ? 0.0f : 10000.0f);
            b->transform().setLocalPosition(p);
        }
    };
    place(Country_Icon_button, icon_position, flags);
    place(Country_Text_button, text_Position, !flags);
    updateCountry = false;
}

// --- the site, the how-to-play panel and the version ------------------------------------------

std::vector<platform::Method> StartMenu_SiteScript::byName() { return {method("OnClick", &StartMenu_SiteScript::OnClick)}; }

void StartMenu_SiteScript::Awake() { button = menu::findRelay(); }

void StartMenu_SiteScript::OnClick() {
    ButtonScript* relay = button.get();
    if (!relay) {
        menu::warnOnce(*this, "StartMenu_SiteScript: no \"ButtonScript\"");
        return;
    }
    const platform::Content* content = platform::World::get().content();
    // Without content the relay is still called, with an empty string.
    relay->connectTo(content ? content->setting("portalHost") : std::string());
}

void StartScene_HowToPlayScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("howToPlay", howToPlay);
}

std::vector<platform::Method> StartScene_HowToPlayScript::byName() {
    return {method("OnClick", &StartScene_HowToPlayScript::OnClick)};
}

void StartScene_HowToPlayScript::Awake() {
    // The panel may be left open in the editor; it is hidden here until OnClick().
    if (howToPlay) howToPlay->setActiveRecursively(false);
}

void StartScene_HowToPlayScript::OnClick() {
    if (howToPlay) howToPlay->setActiveRecursively(true);
}

void StartScene_HowToPlay_OKScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("howToPlay", howToPlay);
}

std::vector<platform::Method> StartScene_HowToPlay_OKScript::byName() {
    return {method("OnClick", &StartScene_HowToPlay_OKScript::OnClick)};
}

void StartScene_HowToPlay_OKScript::OnClick() {
    // This button holds its own reference to the panel, which has to be the same object the
    // opening button shows.
    if (howToPlay) howToPlay->setActiveRecursively(false);
}

void VersionScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("version", version);
}

void VersionScript::Start() {
    // Blanks any text the label got in the editor.
    if (auto* label = getComponent<platform::ui::Label>()) label->setText("");
}

}  // namespace game
