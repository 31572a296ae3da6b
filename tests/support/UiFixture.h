#pragma once
// UI test helpers: a recorder of pointer, collider and bound calls, and a UI root with widgets
// placed in UI units on a 960 x 640 screen (one unit = one pixel, origin at the screen centre).
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "support/TestWorld.h"

namespace testing_support {

// "<label>.<event>" lines in delivery order.
std::vector<std::string>& uiEvents();
// Only the lines whose event is one of `events` ("press(true)", "click", "enter"...), by prefix.
std::vector<std::string> uiEventsOf(const std::vector<std::string>& prefixes);

class EventRecorder : public platform::Behaviour {
    PLATFORM_COMPONENT(EventRecorder, platform::Behaviour)
public:
    std::string label;  // empty: the object's name
    bool clicked = false;

    void fields(platform::Fields& f) override {
        Base::fields(f);
        f("label", label);
    }

    void OnHover(bool over) { rec(std::string("hover(") + (over ? "true" : "false") + ")"); }
    void OnPress(bool down) { rec(std::string("press(") + (down ? "true" : "false") + ")"); }
    void OnClick() {
        clicked = true;
        rec("click");
    }
    void OnMouseEnter() { rec("enter"); }
    void OnMouseOver() { rec("over"); }
    void OnMouseExit() { rec("exit"); }
    void OnMouseUpAsButton() { rec("upAsButton"); }
    void Update() override {
        if (!clicked) return;
        clicked = false;
        rec("update saw click");
    }

    void Hit() { rec("Hit()"); }
    void HitInt(int v) { rec("Hit(" + std::to_string(v) + ")"); }
    void HitBool(bool v) { rec(std::string("Hit(") + (v ? "true" : "false") + ")"); }
    void HitText(const std::string& v) { rec("Hit(\"" + v + "\")"); }
    void HitObject(platform::GameObject* o) { rec("Hit(" + (o ? o->name() : std::string("none")) + ")"); }
    void SetResult(const std::string& v) { rec("SetResult(" + v + ")"); }

    static std::vector<platform::Method> byName() {
        using platform::method;
        return {method("OnHover", &EventRecorder::OnHover),
                method("OnPress", &EventRecorder::OnPress),
                method("OnClick", &EventRecorder::OnClick),
                method("OnMouseEnter", &EventRecorder::OnMouseEnter),
                method("OnMouseOver", &EventRecorder::OnMouseOver),
                method("OnMouseExit", &EventRecorder::OnMouseExit),
                method("OnMouseUpAsButton", &EventRecorder::OnMouseUpAsButton),
                method("Hit", &EventRecorder::Hit),
                method("HitInt", &EventRecorder::HitInt),
                method("HitBool", &EventRecorder::HitBool),
                method("HitText", &EventRecorder::HitText),
                method("HitObject", &EventRecorder::HitObject),
                method("SetResult", &EventRecorder::SetResult)};
    }

    void rec(const std::string& what);
};

class UiFixture {
public:
    static constexpr int kScreenWidth = 960;
    static constexpr int kScreenHeight = 640;

    explicit UiFixture(TestWorld& world);

    platform::GameObject& root() { return *root_; }
    // An object under the root (or `parent`) at a UI position, scaled to `size`, with a widget of
    // `depth` and a hit box; `recorder` adds an EventRecorder.
    platform::GameObject& target(const std::string& name, glm::vec2 position, glm::vec2 size, int depth,
                                 bool recorder = true, platform::GameObject* parent = nullptr);

    static glm::vec2 screen(glm::vec2 ui);
    // Touch `finger` down at a UI point, one frame, then up, one frame.
    void tap(glm::vec2 ui, int finger = 0);
    void touch(glm::vec2 ui, bool down, int finger = 0);
    void mouse(glm::vec2 ui, bool down = false);

    TestWorld& world() { return world_; }

    using Tables = std::map<std::string, std::map<std::string, std::string>>;
    // Inline tables for "us", "cn", "gb" and "de" with a few keys ("62", "177", "64", "65").
    static Tables sampleTables();
    // Puts `tables` in place and, with `system`, an object "Localization" carrying the scene's
    // localisation system (without it the scene has none). Answers that object, or none.
    platform::GameObject* localisation(const Tables& tables = sampleTables(), bool system = true);

private:
    TestWorld& world_;
    platform::GameObject* root_ = nullptr;
};

}  // namespace testing_support
