/*
 * Plays named clips on an object as moving times and weights, and sends the clips' events to the
 * object as messages. Each clip gets one AnimationState, built on first need, and Play, CrossFade
 * and Stop switch these states on and off. Animation::advance moves the fades and times of the
 * enabled states and gathers the events they crossed; only then does it send them, since a handler
 * may call back into this component. A generation number on each state, raised by starts, stops
 * and time changes, tells which gathered events are still valid.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/animation/AnimationSystem.h"

namespace platform {

namespace {

// An advance that covers more passes than this (a tiny looping clip at a huge speed) fires only
// these; the clip's time still moves the whole way.
constexpr int kMaxOccurrencesPerEvent = 64;

void wrapField(Fields& f, const char* key, WrapMode& mode) {
    // The mode travels as its name. The text is parsed back only in the two modes that write into
    // the object; in the others the field is left alone.
    std::string text = toString(mode);
    f(key, text);
    if (f.mode() == Fields::Mode::Load || f.mode() == Fields::Mode::CloneWrite) {
        auto parsed = wrapModeFromName(text);
        if (!parsed) f.fail(std::string(key) + " must be Default, Once, Loop or ClampForever");
        mode = *parsed;
    }
}

// Tells whether starting one state affects the other: StopAll reaches across layers, any other
// mode stays within the same layer.
bool sameLayerOrAll(const AnimationState& a, const AnimationState& b, PlayMode mode) {
    return mode == PlayMode::StopAll || a.layer == b.layer;
}

}  // namespace

const char* toString(WrapMode m) {
    switch (m) {
        case WrapMode::Default: return "Default";
        case WrapMode::Once: return "Once";
        case WrapMode::Loop: return "Loop";
        case WrapMode::ClampForever: return "ClampForever";
    }
    return "Default";
}

std::optional<WrapMode> wrapModeFromName(std::string_view name) {
    for (WrapMode m : {WrapMode::Default, WrapMode::Once, WrapMode::Loop, WrapMode::ClampForever})
        if (name == toString(m)) return m;
    return std::nullopt;
}

// --- scene data -------------------------------------------------------------------

void AnimationEvent::fields(Fields& f) {
    f("time", time);
    f("function", function);
    f("parameter", parameter);
    f("intParameter", intParameter);
    f("floatParameter", floatParameter);
    f("stringParameter", stringParameter);
    // Checked on loading only, so values set from code do not pass through these tests.
    if (f.mode() == Fields::Mode::Load) {
        if (parameter != "none" && parameter != "int" && parameter != "float" && parameter != "string")
            f.fail("parameter must be none, int, float or string");
        if (!std::isfinite(time) || time < 0.0f) f.fail("time must be a number of seconds, 0 or more");
        if (function.empty()) f.fail("function is empty; an event needs a method name");
    }
}

// The parameter text picks which of the three stored values is sent; with "none" or any other text
// the argument is empty.
Arg AnimationEvent::argument() const {
    if (parameter == "int") return Arg(intParameter);
    if (parameter == "float") return Arg(floatParameter);
    if (parameter == "string") return Arg(stringParameter);
    return Arg{};
}

void AnimationClipData::fields(Fields& f) {
    f("name", name);
    f("length", length);
    wrapField(f, "wrapMode", wrapMode);
    f("events", events);
    if (f.mode() == Fields::Mode::Load) {
        if (name.empty()) f.fail("name is empty; a clip needs a name");
        if (!std::isfinite(length) || length < 0.0f) f.fail("length must be a number of seconds, 0 or more");
    }
}

// --- state ------------------------------------------------------------------------

AnimationState::AnimationState(const Animation& owner, AnimationClipData clip)
    : length(clip.length), wrapMode(clip.wrapMode), owner_(&owner), clip_(std::move(clip)) {}

// Enabling goes on from the current time and weight, unlike start, which goes back to 0. Disabling
// is a full stop that clears both.
void AnimationState::setEnabled(bool on) {
    if (on == enabled_) return;
    if (!on) {
        stopNow();
        return;
    }
    enabled_ = true;
    inclusive_ = true;
    ++generation_;
}

// Ends a running fade, which would otherwise overwrite the weight at the next advance.
void AnimationState::setWeight(float w) {
    weight_ = w;
    fading_ = false;
}

// A time that is not finite becomes 0. The new generation drops events already gathered for the
// old position, and an event exactly at the new time fires on the next advance.
void AnimationState::setTime(float t) {
    time_ = std::isfinite(t) ? t : 0.0;
    inclusive_ = true;
    ++generation_;
}

// Not wrapped for loops: 3 s into a 2 s clip gives 1.5. A clip of length 0 gives 0 instead of
// dividing by it.
float AnimationState::normalizedTime() const { return length > 0.0f ? static_cast<float>(time_ / length) : 0.0f; }

// The state's own mode wins, then the component's, then Once, so the answer is never Default.
WrapMode AnimationState::effectiveWrapMode() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    if (owner_->wrapMode != WrapMode::Default) return owner_->wrapMode;
    return WrapMode::Once;
}

void AnimationState::AddMixingTransform(Transform& bone, bool recursive) {
    // A bone already listed only has its flag changed, so each bone has one entry.
    for (auto& m : mixing_)
        if (m.bone == &bone) {
            m.recursive = recursive;
            return;
        }
    mixing_.push_back({Ref<Transform>(bone), recursive});
}

bool AnimationState::affects(const Transform& t) const {
    // No mixing list means the clip moves everything. Bones that are gone are skipped but still
    // count as a list, so a list with only such bones affects nothing.
    if (mixing_.empty()) return true;
    for (const auto& m : mixing_) {
        const Transform* bone = m.bone.get();
        if (!bone) continue;
        if (bone == &t || (m.recursive && t.isChildOf(*bone))) return true;
    }
    return false;
}

// Leaves the weight to the caller: Play sets it to 1, CrossFade fades from whatever it is.
void AnimationState::start() {
    enabled_ = true;
    time_ = 0.0;
    inclusive_ = true;
    fading_ = false;
    ++generation_;
}

// Clears the weight so that a later CrossFade starts from 0. Runs on disabled states too, which
// also rewinds them.
void AnimationState::stopNow() {
    enabled_ = false;
    weight_ = 0.0f;
    time_ = 0.0;
    inclusive_ = false;
    fading_ = false;
    ++generation_;
}

// The seconds must be above 0, which CrossFade checks first. The rate is fixed here from the
// distance left: from 0.25 to 1 in 0.5 s gives 1.5 per second.
void AnimationState::fadeTo(float target, float seconds, bool stopAtZero) {
    stopAtZero_ = stopAtZero;
    fadeTarget_ = target;
    if (weight_ == target) {
        fading_ = false;
        // Already at 0, so no later step would reach the target and stop the state; it has to stop
        // here.
        if (target == 0.0f && stopAtZero) stopNow();
        return;
    }
    fading_ = true;
    fadeRate_ = std::abs(target - weight_) / seconds;
}

// Adds the events crossed between two times, in playing order, which is descending when the time
// runs backwards. The far end belongs to the range and the near end only with includeFrom, so an
// event at 0.5 fires in the step from 0.4 to 0.5 and not again from 0.5 to 0.6.
void AnimationState::collectEvents(double from, double to, bool includeFrom, std::vector<Due>& due) const {
    const double len = length;
    const bool forward = to >= from;
    auto inRange = [&](double t) {
        if (forward) return (includeFrom ? t >= from : t > from) && t <= to;
        return (includeFrom ? t <= from : t < from) && t >= to;
    };
    const bool looping = effectiveWrapMode() == WrapMode::Loop;
    for (const auto& e : clip_.events) {
        const double et = e.time;
        if (et > len) continue;  // past the clip's end: never reached
        if (!looping) {
            if (inRange(et)) due.push_back({e.function, e.argument(), et});
            continue;
        }
        // A looping clip without length has no passes, and dividing by it below would fail.
        if (!(len > 0.0)) continue;
        const double lo = std::min(from, to), hi = std::max(from, to);
        // A loop's time is not wrapped, so each pass k puts the event at k * len + time. With
        // length 2, an event at 0.5 and a step from 1.8 to 2.6, passes -1 to 2 are tried and only
        // pass 1, at 2.5, is in range. The extra pass on each side covers events on a pass
        // boundary.
        const auto first = static_cast<long long>(std::floor(lo / len)) - 1;
        const auto last = static_cast<long long>(std::floor(hi / len)) + 1;
        int fired = 0;
        for (long long k = first; k <= last && fired < kMaxOccurrencesPerEvent; ++k) {
            const double at = static_cast<double>(k) * len + et;
            if (inRange(at)) {
                due.push_back({e.function, e.argument(), at});
                ++fired;
            }
        }
    }
    // Events were added one by one with all their passes, so they need sorting by time. The stable
    // sort keeps events at the same time in the clip's order.
    std::stable_sort(due.begin(), due.end(),
                     [forward](const Due& a, const Due& b) { return forward ? a.at < b.at : a.at > b.at; });
}

void AnimationState::advance(double dt, std::vector<Due>& due) {
    // Skips the product for a zero dt, because 0 times an infinite speed is not a number.
    double step = dt == 0.0 ? 0.0 : dt * static_cast<double>(speed);
    if (std::isnan(step)) step = 0.0;
    const double from = time_;
    double to = from + step;
    // Only the first advance after a start, enable or time change includes its starting point;
    // clearing the flag here keeps later ones from firing that event again.
    const bool includeFrom = inclusive_;
    inclusive_ = false;
    const double len = length;
    switch (effectiveWrapMode()) {
        case WrapMode::Default:
        case WrapMode::Once: {
            bool ended = false;
            // Cutting at the ends also handles an infinite step. With length 2, a step from 1.9 to
            // 2.3 is collected only up to 2, so an event at exactly 2 still fires.
            if (step >= 0.0 && to >= len) {
                to = len;
                ended = true;
            } else if (step < 0.0 && to <= 0.0) {
                to = 0.0;
                ended = true;
            }
            collectEvents(from, to, includeFrom, due);
            time_ = to;
            // Comes after the events are collected, because stopNow sets the time back to 0.
            if (ended) stopNow();
            return;
        }
        case WrapMode::ClampForever:
            // Holds the last pose; the time runs on, so events past the end are never crossed again.
            if (!std::isfinite(to)) to = step > 0.0 ? std::max(from, len) : 0.0;
            // Playing backwards holds at 0 and stays enabled, where Once would stop.
            if (to < 0.0) to = 0.0;
            collectEvents(from, to, includeFrom, due);
            time_ = to;
            return;
        case WrapMode::Loop:
            // An infinite step has no place to land in a loop, so the time stays where it is.
            if (!std::isfinite(to)) to = from;
            collectEvents(from, to, includeFrom, due);
            time_ = to;
            return;
    }
}

// --- component ----------------------------------------------------------------------

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::fields(Fields& f) {
    Base::fields(f);
    f("clips", clips);
    f("clip", clip);
    f("playAutomatically", playAutomatically);
    wrapField(f, "wrapMode", wrapMode);
    if (f.mode() == Fields::Mode::Load) {
        // States are found by name and the first match wins, so a second clip with the same name
        // could not be reached.
        for (std::size_t i = 0; i < clips.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (clips[i].name == clips[j].name) f.fail("clips holds two clips named \"" + clips[i].name + "\"");
    }
}

void Animation::Awake() {
    ensureStates();
    // Every component that can play has woken: an active object wakes its components at once.
    AnimationSystem::instance().track(*this);
    if (playAutomatically && !clip.empty()) Play();
}

void Animation::ensureStates() const {
    // Callable from const queries, so whoever asks first builds the states, even before Awake.
    // Each state copies its clip, so later edits to clips do not reach it except through AddClip.
    if (statesBuilt_) return;
    statesBuilt_ = true;
    for (const auto& c : clips) states_.push_back(std::make_unique<AnimationState>(*this, c));
}

AnimationState* Animation::find(const std::string& name) {
    ensureStates();
    for (auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

const AnimationState* Animation::find(const std::string& name) const {
    ensureStates();
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

// Like find, but warns about a missing clip; IsPlaying uses find and so asks quietly.
AnimationState* Animation::lookup(const std::string& name) {
    AnimationState* s = find(name);
    if (!s)
        Log::once("animation.missing:" + name, LogLevel::Warning,
                  "Animation on \"" + gameObject().name() + "\" has no clip \"" + name + "\"");
    return s;
}

bool Animation::canPlay() const {
    return alive() && enabled() && gameObject().activeInHierarchy() && !gameObject().isDying();
}

void Animation::stopOthers(const AnimationState& keep, PlayMode mode) {
    for (auto& s : states_)
        if (s.get() != &keep && s->enabled_ && sameLayerOrAll(*s, keep, mode)) s->stopNow();
}

bool Animation::Play() {
    if (clip.empty()) {
        Log::once("animation.noDefault", LogLevel::Warning,
                  "Animation on \"" + gameObject().name() + "\" has no default clip");
        return false;
    }
    return Play(clip);
}

bool Animation::Play(const std::string& name, PlayMode mode) {
    AnimationState* s = lookup(name);
    if (!s || !canPlay()) return false;
    stopOthers(*s, mode);
    // A clip already playing goes on from its current time; it is not restarted. Setting the
    // weight and clearing the fade also rescues a clip that was fading out.
    if (!s->enabled_) s->start();
    s->weight_ = 1.0f;
    s->fading_ = false;
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength, PlayMode mode) {
    AnimationState* s = lookup(name);
    if (!s || !canPlay()) return;
    // Written as a negation so that NaN also takes the direct way; a length of 0 would make fadeTo
    // divide by zero.
    if (!(fadeLength > 0.0f)) {
        Play(name, mode);
        return;
    }
    // The others keep playing and firing events while they fade, and stop themselves when they
    // reach 0.
    for (auto& o : states_)
        if (o.get() != s && o->enabled_ && sameLayerOrAll(*o, *s, mode)) o->fadeTo(0.0f, fadeLength, true);
    if (!s->enabled_) s->start();
    s->fadeTo(1.0f, fadeLength, false);
}

void Animation::Stop() {
    ensureStates();
    for (auto& s : states_) s->stopNow();
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = lookup(name)) s->stopNow();
}

void Animation::Rewind() {
    ensureStates();
    // Sets the time only: playing clips play on from the start and stopped ones stay stopped.
    for (auto& s : states_) s->setTime(0.0f);
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = lookup(name)) s->setTime(0.0f);
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = find(name);
    return s && s->enabled_;
}

bool Animation::isPlaying() const {
    ensureStates();
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

AnimationState* Animation::GetState(const std::string& name) { return lookup(name); }

std::vector<AnimationState*> Animation::states() {
    ensureStates();
    std::vector<AnimationState*> out;
    for (auto& s : states_) out.push_back(s.get());
    return out;
}

int Animation::GetClipCount() const {
    ensureStates();
    return static_cast<int>(states_.size());
}

// Keeps the clips list and the states in step. For a known name the state object is reused, so
// pointers from GetState stay valid and a playing clip goes on with the new data.
AnimationState& Animation::AddClip(const AnimationClipData& data) {
    ensureStates();
    auto it = std::find_if(clips.begin(), clips.end(), [&](const AnimationClipData& c) { return c.name == data.name; });
    if (it != clips.end())
        *it = data;
    else
        clips.push_back(data);
    if (AnimationState* s = find(data.name)) {
        s->clip_ = data;
        s->length = data.length;
        s->wrapMode = data.wrapMode;
        return *s;
    }
    states_.push_back(std::make_unique<AnimationState>(*this, data));
    return *states_.back();
}

void Animation::SyncLayer(int layer) {
    if (!isLayerSynced(layer)) syncedLayers_.push_back(layer);
}

bool Animation::isLayerSynced(int layer) const {
    return std::find(syncedLayers_.begin(), syncedLayers_.end(), layer) != syncedLayers_.end();
}

void Animation::advance(float dt) {
    ensureStates();
    // An event waiting to be sent, with the state's generation at the time it was gathered. The
    // raw pointer survives a handler that calls AddClip, since the states are held by unique_ptr
    // and do not move.
    struct Pending {
        AnimationState* state;
        std::uint64_t generation;
        AnimationState::Due due;
    };
    std::vector<Pending> pending;
    std::vector<AnimationState::Due> due;
    for (auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.enabled_) continue;
        if (s.fading_) {
            const float stepW = s.fadeRate_ * dt;
            // The last step lands exactly on the target instead of passing it: at weight 0.9 with
            // target 1 and a step of 0.3, the weight becomes 1.
            if (std::abs(s.fadeTarget_ - s.weight_) <= stepW) {
                s.weight_ = s.fadeTarget_;
                s.fading_ = false;
                if (s.fadeTarget_ == 0.0f && s.stopAtZero_) {
                    // A clip that fades out in this step stops before its time moves, so it fires
                    // no events for the step.
                    s.stopNow();
                    continue;
                }
            } else {
                s.weight_ += s.fadeTarget_ > s.weight_ ? stepW : -stepW;
            }
        }
        due.clear();
        s.advance(dt, due);
        // The generation is read after the advance: a Once clip that just ended has already been
        // stopped and renumbered, and with the older number its last events would be dropped.
        for (auto& d : due) pending.push_back({&s, s.generation_, std::move(d)});
    }
    if (pending.empty()) return;
    World& world = World::get();
    for (auto& p : pending) {
        // A handler may stop or restart the clip, or switch the object off.
        if (!isActiveAndEnabled()) break;
        // Skips only the events of a state changed by an earlier handler; those of other states
        // are still sent.
        if (p.state->generation_ != p.generation) continue;
        world.sendMessage(gameObject(), p.due.function, p.due.arg, true, "animation event");
    }
}

}  // namespace platform
