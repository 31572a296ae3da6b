#pragma once
// The language buttons and the flag popup, the per-language label scale, the keyboard language
// switch for testing, and a leftover label component without a visible effect.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Camera;
}
namespace platform::ui {
class Label;
class Localize;
class Sprite;
}  // namespace platform::ui

namespace game {

// The short name of a language: the code in upper case, "UK" for "gb".
std::string shortCountryName(const std::string& code);

// Selects its language, then tells the start-menu buttons and the flag popup to re-skin.
class Country_LanguageScript : public platform::Behaviour {
    PLATFORM_COMPONENT(Country_LanguageScript, platform::Behaviour)
public:
    std::string country;

    void fields(platform::Fields& f) override;
    void OnClick();
    static std::vector<platform::Method> byName();
};

// The flag popup's bottom button: each click opens or closes a grid of flags; a check that finds
// the pointer on a flag keeps it open and repeats at the end of the following frames.
class Country_BottomScript : public platform::Behaviour {
    PLATFORM_COMPONENT(Country_BottomScript, platform::Behaviour)
public:
    std::vector<platform::Ref<platform::GameObject>> country_Icon;
    platform::Ref<platform::ui::Sprite> curCountry;
    platform::Ref<platform::ui::Label> curCountry_Name;
    platform::Ref<platform::Camera> UICamera;

    platform::Ref<platform::GameObject> country_Icon_root;
    int country_Icon_Len = 0;
    float gameObject_Collider_x = 0, gameObject_Collider_y = 0;
    bool selectLanguageState_judge = false;
    bool isOver = false;
    int ClickCount = 0;
    static bool updateCountry;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    static std::vector<platform::Method> byName();

    void OnClick();
    void selectLanguageState();
    // A ray from the UI camera through the last pointer position hits a flag's collider.
    bool castRay();
    void sort_CountryIcon();
    void UpdateCurCountryIcon();

private:
    void step();
    void showRoot(bool on);
};

// Scales its label per language and key.
class CountryFontSizeScript : public platform::Behaviour {
    PLATFORM_COMPONENT(CountryFontSizeScript, platform::Behaviour)
public:
    struct rw {
        std::string key;
        std::vector<std::string> country;
        std::vector<float> size;  // the factor of the code at the same index
        void fields(platform::Fields& f);
    };

    std::vector<rw> resourceSet;
    bool perFrameCheck = true;
    int countryLen = 0;
    float normalSize = 1.0f;
    int resourceSetLen = 0;

    void fields(platform::Fields& f) override;
    void Start() override;
    void LateUpdate() override;
    void updateSize();

private:
    platform::Ref<platform::ui::Localize> uiLocalize;
};

// A testing aid: number keys and Z, X, C, V, B switch among the fifteen languages. C is also the
// screenshot key: one press does both when both components stand in a scene.
class CountryTestScript : public platform::Behaviour {
    PLATFORM_COMPONENT(CountryTestScript, platform::Behaviour)
public:
    platform::Ref<platform::ui::Sprite> uiSpript;
    platform::Ref<platform::ui::Label> uiLabel;

    void fields(platform::Fields& f) override;
    void Update() override;
};

class SpecialFontInPromptScript : public platform::Behaviour {
    PLATFORM_COMPONENT(SpecialFontInPromptScript, platform::Behaviour)
public:
    std::string key, name;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void FindTargetString(const std::string&) {}

private:
    platform::Ref<platform::ui::Label> uiLabel;
    platform::Ref<platform::ui::Localize> uiLocalize;
};

}  // namespace game
