/*
 * Lets the player choose a language and keeps the menu in step with it. A choice goes through
 * SelectLanguageScript, and the current code is read back from UIDatabaseScript. The language
 * button raises static flags instead of calling other buttons; Country_BottomScript polls its own
 * in LateUpdate() and clears it after redrawing. Its popup is opened and closed by a step counter
 * and a ray cast at the flags. Two further components scale an object per language and switch
 * language by keyboard.
 */
#include "frontend/CountryScripts.h"

#include <cctype>

#include "core/UIDatabaseScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/SelectLanguageScript.h"
#include "frontend/StartMenu.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Process.h"
#include "platform/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetCollider.h"

namespace game {

using platform::method;
using DB = UIDatabaseScript;

bool Country_BottomScript::updateCountry = false;

namespace {
// A static outlives the objects that use it, so the hook puts it back to its starting value;
// otherwise a pending redraw could carry over.
platform::ResetHook resetHook("Country_BottomScript", [] { Country_BottomScript::updateCountry = false; });
}  // namespace

// "gb" is an exception because upper-casing would give "GB"; "de" simply becomes "DE". Only the
// exact lower-case "gb" matches.
std::string shortCountryName(const std::string& code) {
    if (code == "gb") return "UK";
    std::string out = code;
    // toupper() is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// --- the language button ----------------------------------------------------------------------

void Country_LanguageScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("country", country);
}

std::vector<platform::Method> Country_LanguageScript::byName() { return {method("OnClick", &Country_LanguageScript::OnClick)}; }

void Country_LanguageScript::OnClick() {
    SelectLanguageScript::Instance().selectLanguage(country);
    // Whatever the outcome: the buttons re-skin for the code now current.
    Country_BottomScript::updateCountry = true;
    // Raising flags needs no reference to the buttons, so it also works when some of them are not
    // in the scene.
    StartMenu_Button_CountryScript::updateCountry = true;
    Play_continueButtonScript::updateCountry = true;
    Play_PlayButtonScript::updateCountry = true;
    Play_MoreGameScript::updateCountry = true;
}

// --- the flag popup -----------------------------------------------------------------------------

void Country_BottomScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("country_Icon", country_Icon);
    f("curCountry", curCountry);
    f("curCountry_Name", curCountry_Name);
    f("UICamera", UICamera);
}

std::vector<platform::Method> Country_BottomScript::byName() {
    return {method("OnClick", &Country_BottomScript::OnClick),
            method("selectLanguageState", &Country_BottomScript::selectLanguageState)};
}

void Country_BottomScript::Awake() {
    // The picker group waits hidden until the scene shows it.
    if (platform::Transform* parent = transform().parent())
        parent->gameObject().setActive(false);
    else
        menu::warnOnce(*this, "Country_BottomScript: no parent to hide");
}

// Does nothing until Start() has found the root, or when there are no flag icons.
void Country_BottomScript::showRoot(bool on) {
    if (platform::GameObject* root = country_Icon_root.get()) root->setActiveRecursively(on);
}

// The root is taken from the first icon's parent, so the icons should share that parent for
// showing and hiding to reach them. The root is shown while the icons are laid out and the
// collider is read, then hidden again. The closing UpdateCurCountryIcon() draws the current flag
// at once and clears the updateCountry flag set just before it.
void Country_BottomScript::Start() {
    if (country_Icon.empty() || !country_Icon[0]) {
        menu::warnOnce(*this, "Country_BottomScript: no flag icons");
    } else if (platform::Transform* parent = country_Icon[0]->transform().parent()) {
        country_Icon_root = &parent->gameObject();
    } else {
        menu::warnOnce(*this, "Country_BottomScript: the first flag icon has no parent");
    }
    showRoot(true);
    country_Icon_Len = static_cast<int>(country_Icon.size());
    sort_CountryIcon();
    if (auto* box = getComponent<platform::ui::WidgetCollider>()) {
        gameObject_Collider_x = box->size.x;
        gameObject_Collider_y = box->size.y;
    } else {
        menu::warnOnce(*this, "Country_BottomScript: no box collider on its object");
    }
    showRoot(false);
    updateCountry = true;
    selectLanguageState_judge = false;
    UpdateCurCountryIcon();
}

// After a ray has hit a flag, selectLanguageState_judge keeps step() running every frame without a
// click, until a ray misses.
void Country_BottomScript::LateUpdate() {
    if (updateCountry) UpdateCurCountryIcon();
    if (selectLanguageState_judge) {
        isOver = false;
        step();
    }
}

void Country_BottomScript::OnClick() { step(); }

// Advances the popup just as a click does, for callers that find it by name.
void Country_BottomScript::selectLanguageState() {
    isOver = false;
    step();
}

// Even counts open the popup, odd counts test the pointer. From 0, the first click shows the flags
// and leaves 1; the second casts a ray. On a hit, LateUpdate() goes on stepping: 2 shows, 3 casts
// again. A miss at 3 hides the flags and leaves 4, which is even, so the next click opens them
// again.
void Country_BottomScript::step() {
    int c = ClickCount;
    // 10 wraps to 0; both are even, so the alternation is not disturbed.
    if (c == 10) c = 0;
    isOver = c % 2 == 0;
    ClickCount = c + 1;
    if (c % 2 == 0) {
        showRoot(true);
        return;
    }
    if (castRay()) {
        selectLanguageState_judge = true;
    } else {
        selectLanguageState_judge = false;
        showRoot(false);
    }
}

// Only the object returned by the ray cast is looked at. A flag is recognised by the name of that
// object's parent, so the collider must sit on a direct child of the icon. A missing camera, no
// hit or no parent all count as a miss, which makes step() close the popup.
bool Country_BottomScript::castRay() {
    platform::Camera* camera = UICamera.get();
    if (!camera) return false;
    // The pointer's last known place: frames without a touch keep it.
    const platform::Vector3 pointer = platform::Input::mousePosition();
    const auto hit = platform::Physics::raycast(camera->screenPointToRay(pointer), 1000.0f);
    if (!hit) return false;
    platform::GameObject* object = hit->gameObject();
    platform::Transform* parent = object ? object->transform().parent() : nullptr;
    if (!parent) return false;
    for (const auto& icon : country_Icon)
        if (icon && icon->name() == parent->gameObject().name()) return true;
    return false;
}

// Builds columns from icon 0, which keeps its place. With 6 icons h is 3: icons 1 and 2 stand 26
// and 52 above icon 0, and icons 3 to 5 repeat that column 75 to the right. With an odd count, the
// last icon lands one column further. An icon is left where it is if it or the one it is placed
// from is missing.
void Country_BottomScript::sort_CountryIcon() {
    const int n = static_cast<int>(country_Icon.size());
    const int h = n / 2;
    auto at = [&](int k) { return country_Icon[static_cast<std::size_t>(k)].get(); };
    for (int k = 1; k <= h - 1; ++k)
        if (at(k) && at(k - 1)) at(k)->transform().setLocalPosition(at(k - 1)->transform().localPosition() + platform::Vector3(0, 26, 0));
    // Must follow the first loop, as it reads the positions set there.
    for (int k = h; k < n; ++k)
        if (at(k) && at(k - h))
            at(k)->transform().setLocalPosition(at(k - h)->transform().localPosition() + platform::Vector3(75, 0, 0));
}

// The language code doubles as the sprite name, so the atlas needs a sprite for each code.
// Clearing the flag last keeps LateUpdate() from redrawing every frame.
void Country_BottomScript::UpdateCurCountryIcon() {
    const std::string code = DB::getCurrentSelectLanguage();
    if (platform::ui::Sprite* s = curCountry.get()) s->setSpriteName(code);
    if (platform::ui::Label* l = curCountry_Name.get()) l->setText(shortCountryName(code));
    updateCountry = false;
}

// --- the per-language scale -------------------------------------------------------------------

void CountryFontSizeScript::rw::fields(platform::Fields& f) {
    f("key", key);
    f("country", country);
    f("size", size);
}

void CountryFontSizeScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("resourceSet", resourceSet);
    f("perFrameCheck", perFrameCheck);
}

void CountryFontSizeScript::Start() {
    // Taken before the first updateSize(), which overwrites the scale. Only x is kept, so the
    // fallback gives y the same value.
    normalSize = transform().localScale().x;
    uiLocalize = getComponent<platform::ui::Localize>();
    resourceSetLen = static_cast<int>(resourceSet.size());
    updateSize();
}

void CountryFontSizeScript::LateUpdate() {
    // Without perFrameCheck, LateUpdate() leaves the scale as it was, so a later language change
    // is not followed from here.
    if (perFrameCheck) updateSize();
}

// The first entry that fits both the text key and the language wins, so order in resourceSet
// matters; without a Localize component the key is ignored. With countries {de, fr}, sizes {0.8,
// 0.9} and code fr, j is 1 and x and y become 0.9. If sizes held only 0.8, fr would count as
// unmatched and the search would go on. z is kept throughout.
void CountryFontSizeScript::updateSize() {
    const std::string code = DB::getCurrentSelectLanguage();
    const platform::ui::Localize* localize = uiLocalize.get();
    const float z = transform().localScale().z;
    for (const rw& entry : resourceSet) {
        if (localize && localize->key() != entry.key) continue;
        countryLen = static_cast<int>(entry.country.size());
        for (std::size_t j = 0; j < entry.country.size(); ++j) {
            // A code without a factor counts as no match.
            if (entry.country[j] != code || j >= entry.size.size()) continue;
            transform().setLocalScale({entry.size[j], entry.size[j], z});
            return;
        }
    }
    // Needed when switching from a scaled language to an unlisted one; otherwise the old factor
    // would remain.
    transform().setLocalScale({normalSize, normalSize, z});
}

// --- the keyboard switch ------------------------------------------------------------------------

void CountryTestScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("uiSpript", uiSpript);
    f("uiLabel", uiLabel);
}

void CountryTestScript::Update() {
    static const std::pair<const char*, const char*> kKeys[] = {
        {"br", "Alpha1"}, {"cn", "Alpha2"}, {"de", "Alpha3"}, {"es", "Alpha4"}, {"fr", "Alpha5"},
        {"gb", "Alpha6"}, {"id", "Alpha7"}, {"it", "Alpha8"}, {"nl", "Alpha9"}, {"pl", "Alpha0"},
        {"pt", "Z"},      {"ru", "X"},      {"se", "C"},      {"tr", "V"},      {"us", "B"}};
    // Table order decides when several keys go down in one frame, and only the first is used. Each
    // key name must be known to keyCodeFromName(), because its result is dereferenced directly.
    for (const auto& [code, key] : kKeys) {
        if (platform::Input::GetKeyDown(*platform::keyCodeFromName(key))) {
            SelectLanguageScript::Instance().selectLanguage(code);
            break;
        }
    }
    // Read after the key loop, so a switch shows in the same frame. The label gets the raw code,
    // "gb" and not "UK".
    const std::string current = DB::getCurrentSelectLanguage();
    if (platform::ui::Sprite* s = uiSpript.get()) s->setSpriteName(current);
    if (platform::ui::Label* l = uiLabel.get()) l->setText(current);
}

// --- the leftover -------------------------------------------------------------------------------

void SpecialFontInPromptScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("key", key);
    f("name", name);
}

// Both widgets are looked for on this object itself, not on its children.
void SpecialFontInPromptScript::Awake() {
    uiLabel = getComponent<platform::ui::Label>();
    uiLocalize = getComponent<platform::ui::Localize>();
    if (name.empty() && !key.empty()) (void)platform::ui::Localization::Get(key);
}

}  // namespace game
