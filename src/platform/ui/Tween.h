#pragma once
// Tweens: a property of an object moved from its value at the start to a target over a duration,
// with an ease, once, looping or ping-pong, in scaled or unscaled time. They advance in the
// frame's animation step, starting with the frame after the one that made them; a new tween on
// the same property of the same object replaces the running one; a tween whose object is gone
// ends silently. `Tween` is the scene-data form; `Tweens` is the code form.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/math.h"
#include "platform/ui/EventBinding.h"

namespace platform {
class Transform;
}

namespace platform::ui {

class Widget;
class UiText;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic };
enum class TweenStyle { Once, Loop, PingPong };
enum class TweenProperty { LocalPosition, LocalScale, Alpha, Color };

float evaluate(Ease ease, float t);

struct TweenOptions {
    Ease ease = Ease::Linear;
    TweenStyle style = TweenStyle::Once;
    bool ignoreTimeScale = false;
    float delay = 0.0f;
    // Runs once, after the final value is written (never for Loop and PingPong).
    std::function<void()> onFinished;
};

struct TweenState;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> s) : state_(std::move(s)) {}
    bool running() const;
    // Stops where it is, without the finished call.
    void kill();
    // Seconds advanced so far, the delay excluded.
    float elapsed() const;

private:
    std::weak_ptr<TweenState> state_;
};

class Tweens {
public:
    static TweenHandle moveLocal(Transform& target, const glm::vec3& to, float duration, TweenOptions options = {});
    static TweenHandle scaleTo(Transform& target, const glm::vec3& to, float duration, TweenOptions options = {});
    static TweenHandle fade(Widget& target, float to, float duration, TweenOptions options = {});
    static TweenHandle fade(UiText& target, float to, float duration, TweenOptions options = {});
    static TweenHandle colorTo(Widget& target, const Color& to, float duration, TweenOptions options = {});
    static TweenHandle colorTo(UiText& target, const Color& to, float duration, TweenOptions options = {});

    // Every tween on that component's object.
    static void killAll(const Component& target);
    static std::size_t running();

    // --- engine use ---
    static void advance();
    static void reset();
};

// Scene-data tween on its own object: starts from `from` to `to` when enabled, stops when
// disabled; a Once tween runs its finished bindings and disables itself.
class Tween : public Behaviour {
    PLATFORM_COMPONENT(Tween, Behaviour)
public:
    TweenProperty property = TweenProperty::LocalPosition;
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    float duration = 1.0f;
    float delay = 0.0f;
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;
    std::vector<EventBinding> onFinished;
    // Code listener, after the bindings.
    std::function<void()> finished;

    void fields(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void play();

private:
    TweenHandle handle_;
};

}  // namespace platform::ui
