#pragma once
// The engine's world: loaded scene, persistent objects, the frame loop, lookups, scenes and quit.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

#include "platform/GameObject.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"

namespace platform {

class Content;

// An engine service that takes part in fixed points of the frame (physics, animation, UI, audio...).
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void onInput() {}
    virtual void onPhysicsStep(float /*dt*/) {}
    virtual void onAnimate() {}
    virtual void onPointerRouting() {}
    virtual void onRender() {}
    // After a scene's objects were created and woken (for example to build a navigation mesh).
    virtual void onSceneLoaded() {}
    // Before every object of a scene is torn down.
    virtual void onSceneUnloading() {}
};

// Cancels a delayed destruction.
class DestroyTicket {
public:
    DestroyTicket() = default;
    explicit DestroyTicket(std::uint64_t id) : id_(id) {}
    void cancel();
    bool pending() const;

private:
    std::uint64_t id_ = 0;
};

// Traces for tests of the frame order.
enum class FramePhase {
    Clock, PostedCalls, Input, FixedSteps, Start, Update, DelayedCalls, Sequences, Animate, Late,
    PointerRouting, Render, EndOfFrame, Destruction, SceneChange, PrefsWrite, Quit
};

class World {
public:
    static World& get();

    // --- set-up ---
    void setClock(std::shared_ptr<Clock> clock);
    Clock& clock() { return *clock_; }
    void setContent(std::shared_ptr<Content> content);
    Content* content() const { return content_.get(); }
    void addSubsystem(Subsystem* s);
    void removeSubsystem(Subsystem* s);
    // Drops everything without running game callbacks (process reset).
    void clear();

    // --- frames ---
    void step();
    std::uint64_t frameCount() const { return frame_; }
    // Phase hook for tests: called at the start of each phase.
    std::function<void(FramePhase)> phaseHook;

    // --- time (read through Time) ---
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : unscaledDeltaTime_; }
    double gameTime() const { return inFixedStep_ ? fixedTime_ : gameTime_; }
    double realTime() const;
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s);
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float s) { fixedDeltaTime_ = s; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float s) { maximumDeltaTime_ = s; }
    int maxFixedSteps() const { return maxFixedSteps_; }
    void setMaxFixedSteps(int n) { maxFixedSteps_ = n; }
    bool inFixedStep() const { return inFixedStep_; }

    // --- objects ---
    GameObject& createObject(const std::string& name);
    // Copies a template or a live object into the loaded scene as a new root.
    GameObject* instantiate(const GameObject* source);
    GameObject* instantiate(const GameObject* source, const glm::vec3& position, const glm::quat& rotation);
    void destroy(GameObject* object);
    DestroyTicket destroy(GameObject* object, float delaySeconds);
    void destroy(Component* component);
    void keepAcrossLoads(GameObject* object);

    // Every object of the world in creation order (not templates). Dead entries are skipped.
    template <typename F>
    void forEachObject(F&& fn) const {
        for (std::size_t i = 0; i < objects_.size(); ++i)
            if (GameObject* o = objects_[i]; o && !o->isDying()) fn(*o);
    }

    // --- lookups ---
    GameObject* find(const std::string& nameOrPath) const;
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    template <typename T>
    std::vector<T*> findAll() const {
        std::vector<T*> out;
        forEachLookupObject([&](GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <typename T>
    T* findFirst() const {
        T* found = nullptr;
        forEachLookupObject([&](GameObject& o) {
            found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    // Objects active in the hierarchy, loaded scene first, then persistent ones; `fn` answers false to stop.
    void forEachLookupObject(const std::function<bool(GameObject&)>& fn) const;
    std::vector<GameObject*> sceneRoots() const;

    // --- scenes ---
    // Loads a scene at once, before the first frame (start-up and tests).
    bool loadSceneNow(const std::string& name);
    // Records a request carried out at the end of this frame.
    void requestSceneLoad(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    bool canLoad(const std::string& name) const;
    float loadProgress(const std::string& name) const;
    bool sceneLoadPending() const { return !pendingScene_.empty(); }

    // --- quit ---
    void requestQuit() { quitRequested_ = true; }
    bool hasQuit() const { return quit_; }
    // Runs the quit sequence now (also what a quit request does at the end of the frame).
    void quitNow();

    // --- by-name calls ---
    // `step` names the delivery in fault logs ("message", "animation event").
    void sendMessage(GameObject& target, const std::string& name, const Arg& arg, bool requireReceiver,
                     const char* step = "message");
    // Calls one by-name method directly (bindings, pointer and animation events); answers whether it existed.
    bool callMethod(Component& target, const std::string& name, const Arg& arg, const char* step);

    // Sequences, delayed calls and posted calls.
    Scheduler& scheduler() { return scheduler_; }

    // --- the engine's guard around every entry into game code ---
    template <typename F>
    bool guarded(Component& c, const char* step, F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            reportFault(c, step, e.what());
        } catch (...) {
            reportFault(c, step, "unknown exception");
        }
        return false;
    }
    void reportFault(const Component& c, const char* step, const std::string& what);

private:
    World();
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class Scheduler;
    friend class DestroyTicket;

    struct DelayedDestroy {
        std::uint64_t ticket;
        GameObject* object;
        double due;
    };

    // --- activation and registration: GameObject, Component and Transform report here ---
    void onActiveChanged(GameObject& o);
    void onEnabledChanged(Component& c);
    void onComponentAttached(Component& c);
    void onStepsChanged(GameObject& o);
    void refreshAfterReparent(GameObject& o);
    void adoptRoot(std::unique_ptr<GameObject> root, Residence residence);
    std::unique_ptr<GameObject> detachRoot(GameObject& root);
    // Registers a built tree as live (creation order) without running callbacks.
    void registerTree(GameObject& root, Residence residence);
    // Runs creation and enable for a freshly added tree (scene load or instantiate).
    void wakeTree(const std::vector<GameObject*>& roots, bool sortByPriority);

    void phase(FramePhase p) {
        if (phaseHook) phaseHook(p);
    }
    void runFixedSteps();
    void runStartBatch();
    // The per-frame passes: objects in creation order, components in order, only those whose
    // class overrides the step.
    void runUpdate();
    void runLateUpdate();
    void runFixedUpdate();
    void runGui();
    void runStep(unsigned step, const char* name, void (Component::*callback)());
    void carryOutDestruction();
    static bool hasRequestedAncestor(const GameObject& o);
    void changeScene();
    void teardown(bool includePersistent);
    // Steps 1 to 4 of a teardown for these objects: marked, schedules ended, disable, destroy.
    void tearDownObjects(const std::vector<GameObject*>& victims);
    void compactObjects();
    static std::vector<Component*> snapshot(const GameObject& o);
    // Creation (first time) then enable; answers false when the object is (or became) inactive.
    bool wake(Component& c);
    void runEnable(Component& c);
    void runDisable(Component& c);
    void runDestroy(Component& c);
    void activateVisit(GameObject& o);
    void deactivateVisit(GameObject& o);
    void queueStart(Component& c);
    void unqueueStart(Component& c);
    bool ready(const Component& c) const;
    void setTreeActiveFlags(GameObject& o, bool parentActive);
    std::unique_ptr<GameObject> cloneTree(const GameObject& source) const;

    std::shared_ptr<Clock> clock_;
    std::shared_ptr<Content> content_;
    std::vector<Subsystem*> subsystems_;

    // Roots of the loaded scene and of the persistent set, in order; they own everything. Lists,
    // so a root leaves its place at once (shots and effects come and go by the dozen a frame).
    RootList sceneRoots_;
    RootList persistentRoots_;
    std::vector<GameObject*> objects_;  // creation order; null once freed
    static constexpr std::size_t kNoneFreed = static_cast<std::size_t>(-1);
    std::size_t firstFreed_ = kNoneFreed;  // the lowest null slot of objects_, if any
    // Beside objects_: each object's per-frame steps, so a pass reads one compact array.
    std::vector<unsigned> objectSteps_;
    std::uint64_t nextCreation_ = 1;
    std::string sceneName_;

    std::vector<Component*> startQueue_;
    std::vector<Component*> stepList_;  // reused by the per-frame passes
    Scheduler scheduler_{*this};
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<DelayedDestroy> delayedDestroy_;
    std::uint64_t nextTicket_ = 1;
    std::string pendingScene_;
    bool quitRequested_ = false;
    bool quit_ = false;

    // time
    std::uint64_t frame_ = 0;
    double lastFrameReal_ = 0;
    float unscaledDeltaTime_ = 0;
    float deltaTime_ = 0;
    double gameTime_ = 0;
    double fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    float timeScale_ = 1;
    float frameTimeScale_ = 1;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 0.3333333f;
    int maxFixedSteps_ = 8;
    bool inFixedStep_ = false;
    double realOrigin_ = 0;
};

// Free-standing forms, as game code writes them.
GameObject* instantiate(const GameObject* source);
GameObject* instantiate(const GameObject* source, const glm::vec3& position, const glm::quat& rotation);
inline GameObject* instantiate(const Ref<GameObject>& source) { return instantiate(source.get()); }
inline GameObject* instantiate(const Ref<GameObject>& source, const glm::vec3& p, const glm::quat& r) {
    return instantiate(source.get(), p, r);
}
void destroy(GameObject* object);
DestroyTicket destroy(GameObject* object, float delaySeconds);
void destroy(Component* component);
inline void destroy(const Ref<GameObject>& o) { destroy(o.get()); }
void keepAcrossLoads(GameObject* object);
template <typename T>
std::vector<T*> findAll() {
    return World::get().findAll<T>();
}
template <typename T>
T* findFirst() {
    return World::get().findFirst<T>();
}

class SceneManager {
public:
    static void loadScene(const std::string& name) { World::get().requestSceneLoad(name); }
    static const std::string& activeSceneName() { return World::get().sceneName(); }
    static bool canLoad(const std::string& name) { return World::get().canLoad(name); }
    static float loadProgress(const std::string& name) { return World::get().loadProgress(name); }
};

}  // namespace platform
