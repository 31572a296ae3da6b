#pragma once
// Legacy clip animation without skinning: an `Animation` component holds named clip states and
// plays, cross-fades, blends and stops them. Clips come from scene data (length, wrap mode and
// events); a state is pure data that tests and game code read. Clips advance once per frame in the
// animation step, and their events are delivered by name to the animated object's components.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Methods.h"
#include "platform/Object.h"

namespace platform {

class Transform;

// What happens when a clip's time runs past its length. `Default` defers to the component's mode,
// and a component left at `Default` plays clips once.
enum class WrapMode { Default, Once, Loop, ClampForever };
enum class AnimationBlendMode { Blend, Additive };
// Which clips a play or cross-fade stops: those of the clip's layer, or every clip.
enum class PlayMode { StopSameLayer, StopAll };

const char* toString(WrapMode m);
std::optional<WrapMode> wrapModeFromName(std::string_view name);

// An event on a clip's time line: `function` is called by name on the animated object.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    // The kind of argument sent: "none", "int", "float" or "string".
    std::string parameter = "none";
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;

    void fields(Fields& f);
    Arg argument() const;
};

// A clip as scene data gives it.
struct AnimationClipData {
    std::string name;
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationEvent> events;

    void fields(Fields& f);
};

struct MixingTransform {
    Ref<Transform> bone;
    bool recursive = true;
};

class Animation;

// The play state of one clip on one component. Handles stay valid for the component's life.
class AnimationState : public Object {
public:
    AnimationState(const Animation& owner, AnimationClipData clip);

    const std::string& name() const { return clip_.name; }
    const AnimationClipData& clip() const { return clip_; }
    std::vector<AnimationEvent>& events() { return clip_.events; }

    // Plain settings; writes persist.
    float speed = 1.0f;
    float length = 0.0f;  // seconds; starts as the clip's length
    WrapMode wrapMode = WrapMode::Default;
    int layer = 0;
    AnimationBlendMode blendMode = AnimationBlendMode::Blend;

    // Playing: set by play, cross-fade and blend, cleared when the clip stops.
    bool enabled() const { return enabled_; }
    // Enabling starts the clip where its time stands; disabling stops it (time back to 0).
    void setEnabled(bool on);
    float weight() const { return weight_; }
    void setWeight(float w);
    float time() const { return static_cast<float>(time_); }
    void setTime(float t);
    // Time over length; 0 for a clip without length.
    float normalizedTime() const;
    // The wrap mode in effect, `Default` resolved through the component.
    WrapMode effectiveWrapMode() const;

    // Limits the clip to a bone (and its descendants when recursive). Kept as state: no skinning.
    void AddMixingTransform(Transform& bone, bool recursive = true);
    const std::vector<MixingTransform>& mixingTransforms() const { return mixing_; }
    // Whether the clip animates this transform (every transform when no mixing transform is set).
    bool affects(const Transform& t) const;

    // Fading towards a weight, for tests and the blending logic.
    bool fading() const { return fading_; }
    float fadeTarget() const { return fadeTarget_; }

private:
    friend class Animation;

    struct Due {
        std::string function;
        Arg arg;
        double at;  // position on the unwrapped time line, to keep events in order
    };

    void start();                  // from time 0, weight untouched
    void stopNow();                // not playing, time 0, weight 0
    void fadeTo(float target, float seconds, bool stopAtZero);
    // One advance: moves the time, collects the events crossed, ends a clip that ran out.
    void advance(double dt, std::vector<Due>& due);
    void collectEvents(double from, double to, bool includeFrom, std::vector<Due>& due) const;

    const Animation* owner_;
    AnimationClipData clip_;
    std::vector<MixingTransform> mixing_;
    bool enabled_ = false;
    float weight_ = 0.0f;
    double time_ = 0.0;
    // The next advance also fires events sitting exactly at the current time (a fresh start).
    bool inclusive_ = false;
    bool fading_ = false;
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f;  // weight per second
    bool stopAtZero_ = false;
    // Bumped by every start, stop and rewind, so events collected before one are dropped.
    std::uint64_t generation_ = 0;
};

class Animation : public Behaviour {
    PLATFORM_COMPONENT(Animation, Behaviour)
public:
    Animation();
    ~Animation() override;

    // --- editor data ---
    std::vector<AnimationClipData> clips;
    std::string clip;  // the default clip
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    void fields(Fields& f) override;
    void Awake() override;

    // --- playing ---
    bool Play();
    bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
    void CrossFade(const std::string& name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;

    // --- states ---
    // The state of a clip, or none (logged once per name).
    AnimationState* GetState(const std::string& name);
    AnimationState* operator[](const std::string& name) { return GetState(name); }
    // Every state, in clip order.
    std::vector<AnimationState*> states();
    int GetClipCount() const;
    // Adds a clip (replacing a clip of that name) and answers its state.
    AnimationState& AddClip(const AnimationClipData& data);

    // Layer synchronisation is kept as state: nothing is skinned.
    void SyncLayer(int layer);
    bool isLayerSynced(int layer) const;

    // Engine use: one advance of every clip by `dt` seconds, then its events.
    void advance(float dt);

private:
    AnimationState* find(const std::string& name);
    const AnimationState* find(const std::string& name) const;
    AnimationState* lookup(const std::string& name);  // find, or log once
    void ensureStates() const;
    bool canPlay() const;
    void stopOthers(const AnimationState& keep, PlayMode mode);

    // Built from `clips` on first use, so scene data and copies are in place by then.
    mutable std::vector<std::unique_ptr<AnimationState>> states_;
    mutable bool statesBuilt_ = false;
    std::vector<int> syncedLayers_;
};

}  // namespace platform
