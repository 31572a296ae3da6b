#pragma once
// Fixtures for the rendering and device tests: cameras on a known screen, material and texture
// templates, and a GUI pointer the test moves by hand.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/math.h"
#include "platform/render/Camera.h"
#include "platform/render/GUI.h"
#include "support/TestWorld.h"

namespace testing_support {

// A camera on its own object; tagged as the main camera unless told otherwise.
inline platform::Camera& makeCamera(TestWorld& w, const std::string& name, const std::string& tag = "MainCamera",
                                    const platform::Vector3& position = {0.0f, 0.0f, 0.0f},
                                    const platform::Quaternion& rotation = platform::identityRotation()) {
    platform::GameObject& o = w.make(name);
    o.setTag(tag);
    o.transform().setPosition(position);
    o.transform().setRotation(rotation);
    return o.addComponent<platform::Camera>();
}

// A template holding one material asset.
inline nlohmann::json materialTemplate(const std::string& name, const std::string& shader,
                                       const platform::Color& color = platform::Color::white()) {
    using nlohmann::json;
    return json{{"name", name},
                {"components",
                 {{{"type", "Material"},
                   {"shader", shader},
                   {"colors", {{{"name", "_Color"}, {"value", {color.r, color.g, color.b, color.a}}}}}}}}};
}

// A template holding one texture asset.
inline nlohmann::json textureTemplate(const std::string& name, int width, int height) {
    using nlohmann::json;
    return json{{"name", name}, {"components", {{{"type", "Texture"}, {"width", width}, {"height", height}}}}};
}

// The primary pointer as the GUI reads it; the test sets it before each frame.
struct FakePointer {
    platform::GuiPointer state;
    FakePointer() {
        platform::GUI::hostSetPointerSource([this] { return state; });
    }
    ~FakePointer() { platform::GUI::hostSetPointerSource(nullptr); }
    FakePointer(const FakePointer&) = delete;
    FakePointer& operator=(const FakePointer&) = delete;
    void press(float x, float y) { state = {true, {x, y}}; }
    void release(float x, float y) { state = {false, {x, y}}; }
};

}  // namespace testing_support
