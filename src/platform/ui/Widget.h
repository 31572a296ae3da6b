#pragma once
// The base of everything the UI draws: colour with alpha, depth, pivot and size. A widget's size
// is its local scale's x and y in UI units (a label's is its font size).
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/math.h"

namespace platform::ui {

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Widget : public Behaviour {
    PLATFORM_COMPONENT(Widget, Behaviour)
public:
    void fields(Fields& f) override;

    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    // What drawing uses: the alpha clamped to [0, 1]; the stored colour is left as written.
    float drawnAlpha() const;
    // The drawn alpha times that of every enabled panel over the widget: what reaches the screen.
    float finalAlpha() const;
    Color drawnColor() const;

    // Higher draws on top and wins pointer hits.
    int depth() const { return depth_; }
    void setDepth(int d) { depth_ = d; }
    Pivot pivot() const { return pivot_; }
    void setPivot(Pivot p) { pivot_ = p; }

    float width() const;
    float height() const;
    void setSize(float width, float height);
    // The widget's rectangle in its parent's space: (min x, min y, max x, max y), placed by the pivot.
    glm::vec4 localRect() const;

    // Enabled and active in the hierarchy; kinds with more conditions add them.
    virtual bool isDrawn() const;

protected:
    Color color_ = Color::white();
    int depth_ = 0;
    Pivot pivot_ = Pivot::Center;
};

}  // namespace platform::ui
