#pragma once
// The engine's own UI text, apart from the toolkit: a text with a colour; its object's local
// position and active flag place and show it.
#include <string>

#include "platform/Component.h"
#include "platform/math.h"

namespace platform::ui {

class UiText : public Behaviour {
    PLATFORM_COMPONENT(UiText, Behaviour)
public:
    void fields(Fields& f) override;

    const std::string& text() const { return text_; }
    void setText(const std::string& t) { text_ = t; }
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }

private:
    std::string text_;
    Color color_ = Color::white();
};

}  // namespace platform::ui
