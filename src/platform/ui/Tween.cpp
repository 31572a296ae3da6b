/*
 * Changes a position, scale, alpha or colour over time. Every tween is a shared TweenState in one
 * process-wide list; handles refer to it weakly, so dropping a handle does not stop the tween.
 * Tweens::advance() moves the list on: it uses up the delay, adds the frame's time, turns that
 * into a phase, eases it and writes the blend to the target. Ending a tween only marks it done,
 * and the next start or advance takes it off the list. The Tween component at the end runs the
 * same machinery from scene data.
 */
#include "platform/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/ui/UiText.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

// The values are four floats whatever the property, so a single blend serves all of them: alpha
// uses x, position and scale use x, y and z.
struct TweenState {
    Ref<Component> target;
    TweenProperty property = TweenProperty::LocalPosition;
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    float duration = 0.0f;
    TweenOptions options;
    float delayLeft = 0.0f;
    float elapsed = 0.0f;
    std::uint64_t createdFrame = 0;
    bool done = false;
};

namespace {

std::vector<std::shared_ptr<TweenState>>& tweens() {
    static std::vector<std::shared_ptr<TweenState>> list;
    return list;
}

// Must pack values the same way as write() unpacks them. A component without the asked property
// reads as zero, and write() leaves it unchanged.
glm::vec4 read(Component& c, TweenProperty p) {
    switch (p) {
        case TweenProperty::LocalPosition: return glm::vec4(c.transform().localPosition(), 0.0f);
        case TweenProperty::LocalScale: return glm::vec4(c.transform().localScale(), 0.0f);
        case TweenProperty::Alpha:
            if (auto* w = dynamic_cast<Widget*>(&c)) return glm::vec4(w->alpha(), 0.0f, 0.0f, 0.0f);
            if (auto* t = dynamic_cast<UiText*>(&c)) return glm::vec4(t->alpha(), 0.0f, 0.0f, 0.0f);
            break;
        case TweenProperty::Color:
            if (auto* w = dynamic_cast<Widget*>(&c)) return w->color().toVector4();
            if (auto* t = dynamic_cast<UiText*>(&c)) return t->color().toVector4();
            break;
    }
    return glm::vec4(0.0f);
}

void write(Component& c, TweenProperty p, const glm::vec4& v) {
    switch (p) {
        case TweenProperty::LocalPosition: c.transform().setLocalPosition(glm::vec3(v)); return;
        case TweenProperty::LocalScale: c.transform().setLocalScale(glm::vec3(v)); return;
        case TweenProperty::Alpha:
            if (auto* w = dynamic_cast<Widget*>(&c)) w->setAlpha(v.x);
            if (auto* t = dynamic_cast<UiText*>(&c)) t->setAlpha(v.x);
            return;
        case TweenProperty::Color:
            if (auto* w = dynamic_cast<Widget*>(&c)) w->setColor(Color::fromVector4(v));
            if (auto* t = dynamic_cast<UiText*>(&c)) t->setColor(Color::fromVector4(v));
            return;
    }
}

TweenHandle start(Component& target, TweenProperty p, const glm::vec4& from, const glm::vec4& to, float duration,
                  TweenOptions options) {
    auto& list = tweens();
    // One tween per target and property: a new one replaces the old, whose onFinished is not
    // called. Otherwise both would write the same value each frame. Tweens of different properties
    // run side by side.
    for (auto& s : list)
        if (!s->done && s->property == p && s->target.get() == &target) s->done = true;
    std::erase_if(list, [](const std::shared_ptr<TweenState>& s) { return s->done; });
    auto s = std::make_shared<TweenState>();
    s->target = &target;
    s->property = p;
    s->from = from;
    s->to = to;
    s->duration = duration;
    s->delayLeft = std::max(0.0f, options.delay);
    s->options = std::move(options);
    // advance() skips a tween in the frame it was made, so it does not get time that passed before
    // it existed.
    s->createdFrame = World::get().frameCount();
    list.push_back(s);
    return TweenHandle(s);
}

// The starting value is read now, not when the delay runs out; changes made to the property during
// the delay are overwritten.
TweenHandle startFromCurrent(Component& target, TweenProperty p, const glm::vec4& to, float duration,
                             TweenOptions options) {
    return start(target, p, read(target, p), to, duration, std::move(options));
}

// Normalised time of a tween that has run `elapsed` seconds.
float phase(const TweenState& s, bool& finished) {
    finished = false;
    // Without a positive duration there is nothing to divide by: the tween goes straight to its
    // end value. A Once tween finishes there, while the repeating styles hold that value and keep
    // running.
    if (!(s.duration > 0.0f)) {
        finished = s.options.style == TweenStyle::Once;
        return 1.0f;
    }
    switch (s.options.style) {
        case TweenStyle::Once:
            if (s.elapsed >= s.duration) {
                finished = true;
                return 1.0f;
            }
            return s.elapsed / s.duration;
        // With a duration of 2, 5 seconds give 0.5. At exactly 2 seconds the phase is back at 0.
        case TweenStyle::Loop: return std::fmod(s.elapsed, s.duration) / s.duration;
        case TweenStyle::PingPong: {
            // One cycle is there and back. With a duration of 2, 3 seconds give x = 1.5, which
            // folds to 0.5 on the way back.
            const float x = std::fmod(s.elapsed, 2.0f * s.duration) / s.duration;
            return x <= 1.0f ? x : 2.0f - x;
        }
    }
    return 1.0f;
}

}  // namespace

float evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        // The second half mirrors the first and they meet at 0.5: t = 0.25 gives 0.125 and t =
        // 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
    }
    return t;
}

bool TweenHandle::running() const {
    auto s = state_.lock();
    return s && !s->done;
}

// Leaves the property at its last written value and does not call onFinished.
void TweenHandle::kill() {
    if (auto s = state_.lock()) s->done = true;
}

// Counts time after the delay only, and reads 0 once the state has been released.
float TweenHandle::elapsed() const {
    auto s = state_.lock();
    return s ? s->elapsed : 0.0f;
}

TweenHandle Tweens::moveLocal(Transform& target, const glm::vec3& to, float duration, TweenOptions options) {
    return startFromCurrent(target, TweenProperty::LocalPosition, glm::vec4(to, 0.0f), duration, std::move(options));
}

TweenHandle Tweens::scaleTo(Transform& target, const glm::vec3& to, float duration, TweenOptions options) {
    return startFromCurrent(target, TweenProperty::LocalScale, glm::vec4(to, 0.0f), duration, std::move(options));
}

TweenHandle Tweens::fade(Widget& target, float to, float duration, TweenOptions options) {
    return startFromCurrent(target, TweenProperty::Alpha, glm::vec4(to, 0, 0, 0), duration, std::move(options));
}

TweenHandle Tweens::fade(UiText& target, float to, float duration, TweenOptions options) {
    return startFromCurrent(target, TweenProperty::Alpha, glm::vec4(to, 0, 0, 0), duration, std::move(options));
}

TweenHandle Tweens::colorTo(Widget& target, const Color& to, float duration, TweenOptions options) {
    return startFromCurrent(target, TweenProperty::Color, to.toVector4(), duration, std::move(options));
}

TweenHandle Tweens::colorTo(UiText& target, const Color& to, float duration, TweenOptions options) {
    return startFromCurrent(target, TweenProperty::Color, to.toVector4(), duration, std::move(options));
}

// Matches by object, not by component: passing the transform also stops a fade on a widget of the
// same object.
void Tweens::killAll(const Component& target) {
    const GameObject* object = &target.gameObject();
    for (auto& s : tweens())
        if (Component* c = s->target.get(); c && &c->gameObject() == object) s->done = true;
}

// Tweens still waiting out their delay are counted; those whose target is gone are not, even
// before advance() has marked them.
std::size_t Tweens::running() {
    return static_cast<std::size_t>(
        std::count_if(tweens().begin(), tweens().end(), [](const auto& s) { return !s->done && s->target; }));
}

void Tweens::advance() {
    World& world = World::get();
    const std::uint64_t frame = world.frameCount();
    // A copy, because onFinished may start tweens and so change the list during the loop. The
    // shared pointers keep each state alive until the pass ends, and tweens added meanwhile wait
    // for a later pass.
    const auto snapshot = tweens();
    for (const auto& s : snapshot) {
        // Tested inside the loop, so a tween killed by an earlier callback in this pass writes
        // nothing more.
        if (s->done) continue;
        Component* target = s->target.get();
        if (!target) {
            s->done = true;
            continue;
        }
        if (s->createdFrame == frame) continue;
        float dt = s->options.ignoreTimeScale ? world.unscaledDeltaTime() : world.deltaTime();
        if (s->delayLeft > 0.0f) {
            s->delayLeft -= dt;
            if (s->delayLeft > 0.0f) continue;
            // The time left over after the delay counts as running time: with 0.1 s of delay left
            // and a 0.25 s frame, the tween advances 0.15 s.
            dt = -s->delayLeft;
            s->delayLeft = 0.0f;
        }
        s->elapsed += dt;
        bool finished = false;
        const float t = phase(*s, finished);
        if (finished) {
            // Writes the target value itself rather than a blend, so no rounding remains at the
            // end.
            write(*target, s->property, s->to);
            // Set before the callback, so the handle already reads as not running inside it.
            s->done = true;
            if (s->options.onFinished) s->options.onFinished();
        } else {
            const float e = evaluate(s->options.ease, t);
            write(*target, s->property, s->from + (s->to - s->from) * e);
        }
    }
    std::erase_if(tweens(), [](const std::shared_ptr<TweenState>& s) { return s->done; });
}

// Drops every tween without calling onFinished; the properties stay as last written.
void Tweens::reset() { tweens().clear(); }

// --- the scene-data form ---------------------------------------------------------------

void Tween::fields(Fields& f) {
    Base::fields(f);
    f("property", property);
    f("from", from);
    f("to", to);
    f("duration", duration);
    f("delay", delay);
    f("style", style);
    f("ease", ease);
    f("ignoreTimeScale", ignoreTimeScale);
    f("onFinished", onFinished);
}

// Each enabling plays from the beginning; there is no resuming from where a disable stopped it.
void Tween::OnEnable() { play(); }

void Tween::OnDisable() { handle_.kill(); }

void Tween::play() {
    Component* target = &transform();
    // Alpha and colour belong to a widget or, if the object has none, its text; position and scale
    // use the transform.
    if (property == TweenProperty::Alpha || property == TweenProperty::Color) {
        target = gameObject().getComponent<Widget>();
        if (!target) target = gameObject().getComponent<UiText>();
    }
    if (!target) {
        Log::once("tween-target:" + std::to_string(instanceId()), LogLevel::Warning,
                  "Tween on \"" + gameObject().name() + "\" has no widget or text to change");
        return;
    }
    // Written at once, so the object shows the starting value during the delay instead of its old
    // one.
    write(*target, property, from);
    TweenOptions o;
    o.ease = ease;
    o.style = style;
    o.ignoreTimeScale = ignoreTimeScale;
    o.delay = delay;
    // Held as a Ref because the component may be gone by the time the tween finishes; the callback
    // then does nothing.
    Ref<Tween> self(this);
    o.onFinished = [self] {
        Tween* t = self.get();
        if (!t) return;
        runBindings(t->onFinished);
        if (t->finished) t->finished();
        // Disabled last, after the bindings and the code listener, so that enabling it again
        // replays the tween.
        t->setEnabled(false);
    };
    handle_ = start(*target, property, from, to, duration, std::move(o));
}

}  // namespace platform::ui
