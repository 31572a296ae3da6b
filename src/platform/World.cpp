/*
 * Drives the object world: step() runs one frame as a fixed sequence of phases, and the rest of
 * the code supplies what those phases need. Objects are owned by their parent or by one of two
 * root lists, while objects_ is a flat registry of raw pointers with a parallel step mask per
 * slot, which lookups and per-frame callbacks scan. New trees go through registerTree, adoptRoot
 * and wakeTree in that order, so an object can be found before its first callback runs. destroy()
 * and requestSceneLoad() just record a request; carryOutDestruction and changeScene act on it near
 * the end of the frame. The activation functions keep each component's create, enable, start,
 * disable and destroy callbacks paired and in order.
 */
#include "platform/World.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "platform/Content.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Process.h"
#include "platform/Text.h"

namespace platform {

namespace {
ResetHook worldReset("World", [] { World::get().clear(); });
}  // namespace

// The world is built on the first call. Tickets and the free functions at the end of the file
// reach this same instance.
World& World::get() {
    static World world;
    return world;
}

World::World() : clock_(std::make_shared<ManualClock>()) {}

// Both time marks are taken from the new clock, so realTime() restarts at 0 and the next frame
// does not subtract a reading of the old clock from one of the new. The clock is read at once and
// must not be null.
void World::setClock(std::shared_ptr<Clock> clock) {
    clock_ = std::move(clock);
    realOrigin_ = clock_->now();
    lastFrameReal_ = realOrigin_;
}

void World::setContent(std::shared_ptr<Content> content) { content_ = std::move(content); }

// A second registration of the same subsystem is ignored, so it gets one call per phase. The world
// keeps a plain pointer and does not own it: remove a subsystem before freeing it.
void World::addSubsystem(Subsystem* s) {
    if (std::find(subsystems_.begin(), subsystems_.end(), s) == subsystems_.end()) subsystems_.push_back(s);
}

void World::removeSubsystem(Subsystem* s) { std::erase(subsystems_, s); }

void World::clear() {
    // The queues go first because they hold raw pointers to objects and components that are freed
    // further down.
    scheduler_.clear();
    startQueue_.clear();
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    delayedDestroy_.clear();
    for (GameObject* o : objects_)
        if (o) o->markDead();
    // Free without callbacks; a component's destructor may still reach the world (colliders leave physics).
    objects_.clear();
    // The registry is already empty when the root lists free the objects, so a destructor that
    // reaches the world finds none of them there. The clock, the content, the subsystems and the
    // ticket counter are kept; with the counter running on, an old ticket cannot match a new
    // delayed destruction.
    firstFreed_ = kNoneFreed;
    objectSteps_.clear();
    sceneRoots_.clear();
    persistentRoots_.clear();
    sceneName_.clear();
    pendingScene_.clear();
    quitRequested_ = quit_ = false;
    frame_ = 0;
    unscaledDeltaTime_ = deltaTime_ = 0;
    gameTime_ = fixedTime_ = fixedAccumulator_ = 0;
    timeScale_ = frameTimeScale_ = 1;
    fixedDeltaTime_ = 0.02f;
    maximumDeltaTime_ = 0.3333333f;
    maxFixedSteps_ = 8;
    inFixedStep_ = false;
    realOrigin_ = clock_->now();
    lastFrameReal_ = realOrigin_;
    phaseHook = nullptr;
}

double World::realTime() const { return clock_->now() - realOrigin_; }

void World::setTimeScale(float s) {
    // Written as a negated comparison so that NaN is refused along with negative values. Zero is
    // accepted and stops game time.
    if (!(s >= 0.0f)) {
        Log::error("Time scale " + floatToText(s) + " refused");
        return;
    }
    timeScale_ = s;
}

// --- the frame ------------------------------------------------------------------

void World::step() {
    phase(FramePhase::Clock);
    ++frame_;
    const double now = clock_->now();
    // The first frame has no predecessor and counts as 0 seconds. Later values are clamped: a
    // clock that went backwards gives 0, and with the limit of 0.3333333 a two-second stall
    // advances the game by a third of a second.
    double unscaled = frame_ == 1 ? 0.0 : now - lastFrameReal_;
    if (unscaled < 0) unscaled = 0;
    if (unscaled > maximumDeltaTime_) unscaled = maximumDeltaTime_;
    lastFrameReal_ = now;
    unscaledDeltaTime_ = static_cast<float>(unscaled);
    // The scale is fixed here for the whole frame. A callback that calls setTimeScale changes the
    // next frame, so delta time and the fixed steps of this one stay consistent.
    frameTimeScale_ = timeScale_;
    deltaTime_ = unscaledDeltaTime_ * frameTimeScale_;
    gameTime_ += deltaTime_;

    phase(FramePhase::PostedCalls);
    scheduler_.deliverPosted();

    phase(FramePhase::Input);
    // The loop runs over a copy, as do the other subsystem loops, so a subsystem may add or remove
    // subsystems from its callback without invalidating the iteration. The change shows in the
    // next phase that copies the list.
    for (Subsystem* s : std::vector<Subsystem*>(subsystems_)) s->onInput();

    phase(FramePhase::FixedSteps);
    runFixedSteps();

    // Start comes after the fixed steps and before the update. A component started here gets its
    // first update in this same frame, but its first fixed update in a later one.
    phase(FramePhase::Start);
    runStartBatch();

    phase(FramePhase::Update);
    runUpdate();

    phase(FramePhase::DelayedCalls);
    scheduler_.runDelayedCalls();

    phase(FramePhase::Sequences);
    // Sequences are resumed twice a frame: here with false, after updates and delayed calls, and
    // with true once rendering is done.
    scheduler_.resumeSequences(false);

    phase(FramePhase::Animate);
    for (Subsystem* s : std::vector<Subsystem*>(subsystems_)) s->onAnimate();

    phase(FramePhase::Late);
    runLateUpdate();

    phase(FramePhase::PointerRouting);
    for (Subsystem* s : std::vector<Subsystem*>(subsystems_)) s->onPointerRouting();

    phase(FramePhase::Render);
    runGui();
    for (Subsystem* s : std::vector<Subsystem*>(subsystems_)) s->onRender();

    phase(FramePhase::EndOfFrame);
    scheduler_.resumeSequences(true);

    // Destruction waits until callbacks and rendering are over, so pointers to a destroyed object
    // stay valid for the rest of the frame. It precedes the scene change, so requested objects go
    // through the normal destroy path first.
    phase(FramePhase::Destruction);
    carryOutDestruction();

    phase(FramePhase::SceneChange);
    changeScene();

    phase(FramePhase::PrefsWrite);
    Prefs::flushIfDirty();

    phase(FramePhase::Quit);
    // quitNow sets quit_, so the quit sequence runs once even if step() is called again
    // afterwards.
    if (quitRequested_ && !quit_) quitNow();
}

void World::runFixedSteps() {
    // With a time scale of 0 no fixed step runs and the accumulator keeps its remainder. The check
    // on the step length also prevents a loop that would never use up the accumulated time.
    if (!(frameTimeScale_ > 0.0f) || !(fixedDeltaTime_ > 0.0f)) return;
    fixedAccumulator_ += deltaTime_;
    int n = 0;
    // Time is consumed in whole steps and the rest carries over: with a step of 0.02, a frame of
    // 0.05 runs two steps and leaves 0.01. The step limit bounds the work after a slow frame: 0.33
    // would need 16 steps, so 8 run and about 0.17 waits for later frames.
    while (fixedAccumulator_ >= fixedDeltaTime_ && n < maxFixedSteps_) {
        inFixedStep_ = true;
        fixedTime_ += fixedDeltaTime_;
        runFixedUpdate();
        for (Subsystem* s : std::vector<Subsystem*>(subsystems_)) s->onPhysicsStep(fixedDeltaTime_);
        inFixedStep_ = false;
        fixedAccumulator_ -= fixedDeltaTime_;
        ++n;
    }
}

// The common test before start and per-frame callbacks: created, enabled, on an object that is
// active through its whole parent chain, and not being destroyed.
bool World::ready(const Component& c) const {
    return c.awoken_ && c.enabled_ && c.object_->activeInHierarchy_ && !c.object_->dying_;
}

void World::runStartBatch() {
    std::vector<Component*> batch;
    // Swapping the queue out means that components enabled by a Start callback wait for the next
    // frame's batch.
    batch.swap(startQueue_);
    // The flags are cleared before any callback so that a component can be queued again during the
    // batch. If it is switched off and on and then started here, started_ makes the later entry
    // harmless.
    for (Component* c : batch) c->startQueued_ = false;
    for (Component* c : batch) {
        // A component that is not ready drops out of the queue without starting. runEnable queues
        // it again when it is next enabled.
        if (c->started_ || !ready(*c)) continue;
        c->started_ = true;
        guarded(*c, "start", [&] { c->Start(); });
    }
}

void World::runUpdate() { runStep(kUpdateStep, "update", &Component::Update); }
void World::runLateUpdate() { runStep(kLateUpdateStep, "late", &Component::LateUpdate); }
void World::runFixedUpdate() { runStep(kFixedUpdateStep, "fixed", &Component::FixedUpdate); }
void World::runGui() { runStep(kGuiStep, "gui", &Component::OnGUI); }

void World::runStep(unsigned step, const char* name, void (Component::*callback)()) {
    // Listed first: what the callbacks enable or add waits for the next pass.
    std::vector<Component*> list;
    // The member list is borrowed to reuse its capacity and handed back at the end. A nested call
    // would find an empty member list and work on its own, leaving this one intact.
    list.swap(stepList_);
    list.clear();
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        // The mask beside the registry rules out objects without this step before the object
        // itself is read. Freed slots have mask 0 and a null pointer until they are compacted.
        if (!(objectSteps_[i] & step)) continue;
        GameObject* o = objects_[i];
        if (!o || o->dying_ || !o->activeInHierarchy_) continue;
        for (const auto& c : o->components_)
            if ((c->steps_ & step) && c->started_ && c->enabled_) list.push_back(c.get());
    }
    for (Component* c : list) {
        // Checked again because an earlier callback in this pass may have disabled the component
        // or deactivated its object.
        if (!c->started_ || !ready(*c)) continue;
        guarded(*c, name, [&] { (c->*callback)(); });
    }
    stepList_.swap(list);
}

void World::reportFault(const Component& c, const char* step, const std::string& what) {
    Log::error(fmt::format("Fault in {} of {} on \"{}\": {}", step, c.className(),
                           c.object_ ? c.object_->name() : std::string(), what));
}

// --- activation -------------------------------------------------------------------

void World::queueStart(Component& c) {
    // startQueued_ keeps a component from being in the queue twice, and started_ keeps Start from
    // running again when the component is later disabled and enabled.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(&c);
}

void World::unqueueStart(Component& c) {
    if (!c.startQueued_) return;
    c.startQueued_ = false;
    // The entry must leave the queue before the component is freed, since the queue holds raw
    // pointers. runDisable calls this for that reason too.
    std::erase(startQueue_, &c);
}

void World::onActiveChanged(GameObject& o) {
    // Templates hold no live state, so their flags and callbacks are left alone.
    if (o.dying_ || o.residence_ == Residence::Template) return;
    // Work out which objects change state, update the flags, then run the callbacks.
    std::vector<GameObject*> deactivated, activated;
    std::function<void(GameObject&, bool)> walk = [&](GameObject& g, bool parentActive) {
        const bool now = parentActive && g.activeSelf_;
        // Just the objects whose effective state flips are listed. If a parent is switched on
        // while one child has its own switch off, that child stays inactive and gets no callback,
        // and neither does anything below it.
        if (now != g.activeInHierarchy_) {
            g.activeInHierarchy_ = now;
            (now ? activated : deactivated).push_back(&g);
        }
        for (const auto& ch : g.children_) walk(*ch, now);
    };
    walk(o, o.parent_ ? o.parent_->activeInHierarchy_ : true);
    for (GameObject* g : deactivated) deactivateVisit(*g);
    for (GameObject* g : activated) activateVisit(*g);
}

// Callers loop over this copy because a callback may attach components and so change the object's
// own list. Components attached meanwhile are not part of the running loop.
std::vector<Component*> World::snapshot(const GameObject& o) {
    std::vector<Component*> comps;
    comps.reserve(o.components_.size());
    for (const auto& c : o.components_) comps.push_back(c.get());
    return comps;
}

void World::runDisable(Component& c) {
    unqueueStart(c);
    // enabledState_ records that OnEnable was called and not yet matched, so OnDisable runs once
    // per enable. It is cleared before the callback, so a nested disable does not run it twice.
    if (!c.enabledState_) return;
    c.enabledState_ = false;
    guarded(c, "disable", [&] { c.OnDisable(); });
}

void World::runDestroy(Component& c) {
    c.markDead();
    // A component that was never created, for instance on an object that was never active, gets no
    // destroy callback.
    if (c.awoken_) guarded(c, "destroy", [&] { c.OnDestroy(); });
}

void World::deactivateVisit(GameObject& o) {
    const auto comps = snapshot(o);
    for (Component* c : comps) runDisable(*c);
    // A separate loop after the disable callbacks, so that it also covers sequences started from
    // one of them.
    for (Component* c : comps) scheduler_.stopSequences(*c, nullptr);
}

// Brings one component to life: Awake once, then enable. Awake runs even for a disabled component
// as long as its object is active. False means the object is inactive or dying, possibly because
// Awake itself switched it off, and tells activateVisit to stop.
bool World::wake(Component& c) {
    GameObject& o = *c.object_;
    if (!o.activeInHierarchy_ || o.dying_) return false;
    if (!c.awoken_) {
        // Set before the callback so that a nested wake from inside Awake does not create the
        // component a second time.
        c.awoken_ = true;
        guarded(c, "create", [&] { c.Awake(); });
        if (!o.activeInHierarchy_ || o.dying_) return false;
    }
    runEnable(c);
    return true;
}

void World::runEnable(Component& c) {
    if (!c.enabled_ || c.enabledState_ || c.destroyRequested_) return;
    c.enabledState_ = true;
    guarded(c, "enable", [&] { c.OnEnable(); });
    // OnEnable may have disabled the component or deactivated its object, and then no start is
    // queued.
    if (c.enabledState_ && ready(c)) queueStart(c);
}

void World::activateVisit(GameObject& o) {
    // If one component switches the object off, the remaining ones are left unwoken. They are
    // picked up when the object is activated again.
    for (Component* c : snapshot(o))
        if (!wake(*c)) return;
}

void World::onEnabledChanged(Component& c) {
    GameObject& o = *c.object_;
    // Before creation the enabled flag is just data: wake reads it later through runEnable, so
    // nothing has to happen here.
    if (o.dying_ || !c.awoken_) return;
    if (c.enabled_ && o.activeInHierarchy_) {
        runEnable(c);
    } else if (!c.enabled_ && c.enabledState_) {
        runDisable(c);
    }
}

void World::onComponentAttached(Component& c) { wake(c); }

void World::onStepsChanged(GameObject& o) {
    // An object still being built or cloned is not in the registry. Comparing the pointer as well
    // as the range keeps it from overwriting the mask of whichever object holds that slot;
    // registerTree copies its mask later.
    if (o.registryIndex_ < objects_.size() && objects_[o.registryIndex_] == &o) objectSteps_[o.registryIndex_] = o.steps_;
}

void World::setTreeActiveFlags(GameObject& o, bool parentActive) {
    // Sets flags without callbacks, parents before children since each child needs its parent's
    // result. wakeTree runs the callbacks afterwards.
    o.activeInHierarchy_ = parentActive && o.activeSelf_;
    for (const auto& ch : o.children_) setTreeActiveFlags(*ch, o.activeInHierarchy_);
}

void World::registerTree(GameObject& root, Residence residence) {
    root.visitPreOrder(true, [&](GameObject& g) {
        g.residence_ = residence;
        g.creationIndex_ = nextCreation_++;
        // registryIndex_ must always equal the object's position in both arrays, which therefore
        // grow together. Pre-order appending puts a parent before its children, and lookups and
        // callbacks follow that order.
        g.registryIndex_ = objects_.size();
        objects_.push_back(&g);
        objectSteps_.push_back(g.steps_);
        return true;
    });
}

void World::wakeTree(const std::vector<GameObject*>& roots, bool sortByPriority) {
    struct Entry {
        GameObject* object;
        Component* component;
        int priority;
    };
    // Entries are collected from all roots before the first one wakes, so callbacks can change the
    // trees without disturbing this walk, and the priority order spans the whole scene.
    std::vector<Entry> entries;
    for (GameObject* r : roots) {
        setTreeActiveFlags(*r, r->parent_ ? r->parent_->activeInHierarchy_ : true);
        r->visitPreOrder(false, [&](GameObject& g) {
            for (const auto& c : g.components_)
                if (!c->awoken_ || (c->enabled_ && !c->enabledState_))
                    entries.push_back({&g, c.get(), sortByPriority ? c->loadPriority() : 0});
            return true;
        });
    }
    if (sortByPriority)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
    for (const Entry& e : entries) wake(*e.component);
}

// --- objects ------------------------------------------------------------------------

void World::adoptRoot(std::unique_ptr<GameObject> root, Residence residence) {
    root->parent_ = nullptr;
    auto& list = residence == Residence::Persistent ? persistentRoots_ : sceneRoots_;
    // The reference is taken before the move, because the pointer is null afterwards.
    GameObject& r = *root;
    list.push_back(std::move(root));
    r.rootList_ = &list;
    // The stored position lets detachRoot remove the root without a search. This relies on list
    // positions staying valid while other roots are added or removed.
    r.rootSlot_ = std::prev(list.end());
}

// Hands ownership to the caller; dropping the result frees the whole tree. An object outside the
// root lists, such as a child, gives null and stays where it is.
std::unique_ptr<GameObject> World::detachRoot(GameObject& root) {
    if (!root.rootList_) return nullptr;
    auto owned = std::move(*root.rootSlot_);
    root.rootList_->erase(root.rootSlot_);
    root.rootList_ = nullptr;
    return owned;
}

GameObject& World::createObject(const std::string& name) {
    auto owned = std::make_unique<GameObject>(name);
    GameObject& o = *owned;
    registerTree(o, Residence::Scene);
    adoptRoot(std::move(owned), Residence::Scene);
    wakeTree({&o}, false);
    return o;
}

// Works in two passes. The first builds the whole tree and records which copy belongs to which
// source object; the second copies component fields, when a reference to any object of the tree
// can already be translated. The result is neither registered nor woken; the caller does that.
std::unique_ptr<GameObject> World::cloneTree(const GameObject& source) const {
    std::map<const GameObject*, GameObject*> mapping;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::function<std::unique_ptr<GameObject>(const GameObject&)> copy = [&](const GameObject& s) {
        auto o = std::make_unique<GameObject>(s.name_);
        o->tag_ = s.tag_;
        o->layer_ = s.layer_;
        o->activeSelf_ = s.activeSelf_;
        mapping[&s] = o.get();
        o->transform_->copyLocalPose(*s.transform_);
        for (const auto& c : s.components_) {
            // A new object already has its transform, and the local pose was copied above, so a
            // second one must not be attached.
            if (c.get() == s.transform_) continue;
            std::unique_ptr<Component> n = c->newInstance();
            // If the component cannot make a new instance of itself, the registry is asked by
            // class name. If that fails as well, this component is logged and left out while the
            // rest of the tree is still copied.
            if (!n) n = ComponentRegistry::create(c->className());
            if (!n) {
                Log::error(fmt::format("Cannot copy component {} on \"{}\"", c->className(), s.name_));
                continue;
            }
            n->enabled_ = c->enabled_;
            pairs.emplace_back(c.get(), n.get());
            o->attachUnwoken(std::move(n));
        }
        for (const auto& ch : s.children_) o->adoptChild(copy(*ch));
        return o;
    };
    auto root = copy(source);
    auto remap = [&](GameObject* g) -> GameObject* {
        auto it = mapping.find(g);
        // References inside the tree move to the copies and others stay. If A has a child B and
        // also refers to an outside object C, the copy of A refers to the copy of B and to the
        // original C.
        return it == mapping.end() ? g : it->second;
    };
    for (auto& [src, dst] : pairs) {
        std::vector<std::any> values;
        auto reader = Fields::cloneReader(values);
        // The same fields() method serves reading and writing and is therefore not const. The
        // source is visited with the reader, which fills values; the writer then hands them to the
        // copy.
        const_cast<Component*>(src)->fields(reader);
        auto writer = Fields::cloneWriter(values, remap);
        dst->fields(writer);
    }
    return root;
}

GameObject* World::instantiate(const GameObject* source) {
    if (!source || !source->alive() || source->dying_) {
        Log::error("The object you want to instantiate is null.");
        return nullptr;
    }
    auto owned = cloneTree(*source);
    owned->name_ = source->name_ + "(Clone)";
    GameObject& o = *owned;
    // Without a pose, the copy takes the source's own local pose as a root.
    registerTree(o, Residence::Scene);
    adoptRoot(std::move(owned), Residence::Scene);
    // A copy whose own switch is off is registered and owned but gets no create or enable callback
    // here.
    if (o.activeSelf_) wakeTree({&o}, false);
    return &o;
}

GameObject* World::instantiate(const GameObject* source, const glm::vec3& position, const glm::quat& rotation) {
    if (!source || !source->alive() || source->dying_) {
        Log::error("The object you want to instantiate is null.");
        return nullptr;
    }
    auto owned = cloneTree(*source);
    owned->name_ = source->name_ + "(Clone)";
    // The pose is set before the tree is woken, so Awake already sees it. The copy is a root, so
    // its local pose is its world pose; the scale still comes from the source.
    owned->transform_->setLocalPosition(position);
    owned->transform_->setLocalRotation(rotation);
    GameObject& o = *owned;
    registerTree(o, Residence::Scene);
    adoptRoot(std::move(owned), Residence::Scene);
    if (o.activeSelf_) wakeTree({&o}, false);
    return &o;
}

void World::destroy(GameObject* object) {
    if (!object || !object->alive() || object->dying_ || object->destroyRequested_) return;
    if (object->residence_ == Residence::Template) {
        Log::error("Destroying a template is refused: \"" + object->name_ + "\"");
        return;
    }
    // The flag makes repeated requests collapse into one. The object keeps running and can still
    // be found until the destruction phase.
    object->destroyRequested_ = true;
    pendingDestroy_.push_back(object);
}

DestroyTicket World::destroy(GameObject* object, float delaySeconds) {
    if (!object || !object->alive() || object->dying_ || object->destroyRequested_) return {};
    if (object->residence_ == Residence::Template) {
        Log::error("Destroying a template is refused: \"" + object->name_ + "\"");
        return {};
    }
    const std::uint64_t id = nextTicket_++;
    // The due time is in game time, so it stands still while the time scale is 0; a negative delay
    // counts as 0. destroyRequested_ stays unset until the entry falls due, so an immediate
    // destroy can still overtake it.
    delayedDestroy_.push_back({id, object, gameTime_ + std::max(0.0f, delaySeconds)});
    return DestroyTicket(id);
}

void DestroyTicket::cancel() {
    auto& list = World::get().delayedDestroy_;
    // Once the entry has fallen due it is gone from the list, and cancelling has no effect.
    std::erase_if(list, [&](const World::DelayedDestroy& d) { return d.ticket == id_; });
}

bool DestroyTicket::pending() const {
    const auto& list = World::get().delayedDestroy_;
    return std::any_of(list.begin(), list.end(), [&](const World::DelayedDestroy& d) { return d.ticket == id_; });
}

void World::destroy(Component* component) {
    if (!component || !component->alive() || component->destroyRequested_) return;
    // Code here uses an object's transform_ without a null check, so the transform lives as long
    // as its object.
    if (dynamic_cast<Transform*>(component)) {
        Log::error("A transform cannot be destroyed: \"" + component->object_->name_ + "\"");
        return;
    }
    if (component->object_->residence_ == Residence::Template || component->object_->dying_) return;
    component->destroyRequested_ = true;
    pendingComponentDestroy_.push_back(component);
}

void World::keepAcrossLoads(GameObject* object) {
    if (!object || !object->alive() || object->dying_) return;
    if (object->parent_) {
        Log::error("Only root objects can be kept across loads: \"" + object->name_ + "\"");
        return;
    }
    if (object->residence_ != Residence::Scene) return;
    auto owned = detachRoot(*object);
    if (!owned) return;
    // Each object in the tree is marked, not just the root, because teardown decides by each
    // object's own residence which ones to take.
    object->visitPreOrder(true, [](GameObject& g) {
        g.residence_ = Residence::Persistent;
        return true;
    });
    adoptRoot(std::move(owned), Residence::Persistent);
}

void World::refreshAfterReparent(GameObject& o) {
    // A child takes its parent's residence. An object that became a root stays persistent if it
    // was; otherwise it belongs to the scene, even if it came out of a template.
    const Residence r = o.parent_ ? o.parent_->residence_ : (o.residence_ == Residence::Persistent ? Residence::Persistent
                                                                                                   : Residence::Scene);
    o.visitPreOrder(true, [&](GameObject& g) {
        g.residence_ = r;
        return true;
    });
    onActiveChanged(o);
}

bool World::hasRequestedAncestor(const GameObject& o) {
    for (const GameObject* p = o.parent_; p; p = p->parent_)
        if (p->destroyRequested_) return true;
    return false;
}

void World::carryOutDestruction() {
    // Disable and destroy callbacks may request further destructions, so passes repeat until
    // nothing is pending. A delayed destruction created with no delay in such a callback is also
    // caught in this frame.
    while (true) {
        for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();) {
            if (it->due <= gameTime_) {
                GameObject* o = it->object;
                it = delayedDestroy_.erase(it);
                if (o->alive() && !o->dying_ && !o->destroyRequested_) {
                    o->destroyRequested_ = true;
                    pendingDestroy_.push_back(o);
                }
            } else {
                ++it;
            }
        }
        if (pendingDestroy_.empty() && pendingComponentDestroy_.empty()) break;
        std::vector<GameObject*> roots;
        roots.swap(pendingDestroy_);
        std::vector<Component*> comps;
        comps.swap(pendingComponentDestroy_);

        // 1. Mark: lookups skip them and handles read dead from now on.
        std::vector<GameObject*> trees;  // pre-order of every destroyed subtree
        std::vector<GameObject*> topLevel;
        for (GameObject* r : roots) {
            // If a parent and its child were both requested, the child is skipped here and handled
            // within the parent's tree. Treating both as top level would free the child twice.
            if (r->dying_ || hasRequestedAncestor(*r)) continue;  // visited with that ancestor, parent first
            topLevel.push_back(r);
            r->visitPreOrder(true, [&](GameObject& g) {
                if (!g.dying_) {
                    g.dying_ = true;
                    g.markDead();
                    for (const auto& c : g.components_) c->markDead();
                    trees.push_back(&g);
                }
                return true;
            });
        }
        // These components go with their object. Keeping them here would run them through
        // destruction a second time.
        std::erase_if(comps, [](Component* c) { return c->object_->dying_; });
        for (Component* c : comps) c->markDead();

        // 2. Disable steps, 3. destroy steps.
        for (GameObject* g : trees)
            for (Component* c : snapshot(*g)) runDisable(*c);
        // Starts after the disable loop has covered all the trees, so a destroy callback never
        // sees a half-disabled neighbour from the same batch.
        for (GameObject* g : trees)
            for (Component* c : snapshot(*g)) runDestroy(*c);
        for (Component* c : comps) {
            runDisable(*c);
            runDestroy(*c);
        }

        // 4. End schedules, cancel delayed destructions, detach; 5. free.
        for (GameObject* g : trees) {
            // Comes after the callbacks, so anything they scheduled on the dying components is
            // ended too.
            for (const auto& c : g->components_) scheduler_.endSchedules(*c);
            std::erase_if(delayedDestroy_, [&](const DelayedDestroy& d) { return d.object == g; });
            // The slot is emptied rather than erased, since erasing would shift the registry index
            // of every later object. compactObjects closes the gaps at the end.
            objects_[g->registryIndex_] = nullptr;
            objectSteps_[g->registryIndex_] = 0;
            firstFreed_ = std::min(firstFreed_, g->registryIndex_);
        }
        for (Component* c : comps) {
            scheduler_.endSchedules(*c);
            GameObject& o = *c->object_;
            auto& list = o.components_;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) {
                    list.erase(it);
                    break;
                }
            o.refreshSteps();
        }
        // Memory is released last. Removing a top-level object from its owner frees its whole
        // subtree, so the descendants in trees need no step of their own, and none of these
        // pointers may be used afterwards.
        for (GameObject* r : topLevel) {
            if (GameObject* p = r->parent_) {
                auto& kids = p->children_;
                for (auto it = kids.begin(); it != kids.end(); ++it)
                    if (it->get() == r) {
                        kids.erase(it);
                        break;
                    }
            } else {
                detachRoot(*r);  // the unique_ptr dies here
            }
        }
    }
    compactObjects();
}

void World::compactObjects() {
    // The objects before the first freed slot keep their places and are not touched.
    if (firstFreed_ >= objects_.size()) {
        firstFreed_ = kNoneFreed;
        return;
    }
    // Live objects slide down in order: slots A, null, B, null, C with the first gap at 1 become
    // A, B, C with B at index 1 and C at 2. Order is kept because lookups return the first match.
    std::size_t w = firstFreed_;
    firstFreed_ = kNoneFreed;
    for (std::size_t i = w; i < objects_.size(); ++i) {
        if (GameObject* o = objects_[i]) {
            o->registryIndex_ = w;
            objectSteps_[w] = objectSteps_[i];
            objects_[w++] = o;
        }
    }
    objects_.resize(w);
    objectSteps_.resize(w);
}

// --- scenes -------------------------------------------------------------------------

bool World::canLoad(const std::string& name) const {
    if (!content_) return false;
    if (content_->canLoadOverride) return content_->canLoadOverride(name);
    return content_->hasScene(name);
}

float World::loadProgress(const std::string& name) const {
    if (content_ && content_->progressOverride) return content_->progressOverride(name);
    return canLoad(name) ? 1.0f : 0.0f;
}

void World::requestSceneLoad(const std::string& name) {
    // Checks the content directly, so canLoadOverride has no influence on whether a request is
    // accepted.
    if (!content_ || !content_->hasScene(name)) {
        Log::error("Scene \"" + name + "\" cannot be loaded");
        return;
    }
    // The first request in a frame wins. Repeating the same name is silent, and a different name
    // is dropped with a warning.
    if (!pendingScene_.empty()) {
        if (pendingScene_ != name)
            Log::warning("Scene load \"" + name + "\" ignored: \"" + pendingScene_ + "\" already requested");
        return;
    }
    pendingScene_ = name;
}

bool World::loadSceneNow(const std::string& name) {
    if (!content_ || !content_->hasScene(name)) {
        Log::error("Scene \"" + name + "\" cannot be loaded");
        return false;
    }
    std::vector<std::unique_ptr<GameObject>> roots;
    try {
        // The new scene is built before the old one is torn down, so a load error leaves the
        // current scene running.
        roots = content_->buildScene(name);
    } catch (const LoadError& e) {
        Log::error(e.what());
        return false;
    }
    teardown(false);
    sceneName_ = name;
    std::vector<GameObject*> raw;
    for (auto& r : roots) {
        raw.push_back(r.get());
        registerTree(*r, Residence::Scene);
        adoptRoot(std::move(r), Residence::Scene);
    }
    // Waking waits until all roots are registered, so an Awake callback can find objects from any
    // part of the new scene.
    wakeTree(raw, true);
    for (Subsystem* s : std::vector<Subsystem*>(subsystems_)) s->onSceneLoaded();
    // A load is a hitch anyway: the saved-preferences log goes into the file here.
    Prefs::checkpoint();
    return true;
}

void World::changeScene() {
    if (pendingScene_.empty()) return;
    const std::string name = std::move(pendingScene_);
    // Cleared before loading, because a moved-from string has no specified content and because a
    // callback during the load may request another scene, which then waits for the next frame's
    // change.
    pendingScene_.clear();
    loadSceneNow(name);
    compactObjects();
}

void World::teardown(bool includePersistent) {
    for (Subsystem* s : std::vector<Subsystem*>(subsystems_)) s->onSceneUnloading();
    // Callbacks may make objects: new roots belong to the next scene, or on quit are torn down in turn.
    auto collect = [&] {
        std::vector<GameObject*> out;
        for (GameObject* o : objects_)
            if (o && !o->dying_ && (includePersistent || o->residence_ != Residence::Persistent)) out.push_back(o);
        return out;
    };
    std::vector<GameObject*> freed;
    for (std::vector<GameObject*> victims = collect(); !victims.empty();) {
        tearDownObjects(victims);
        freed.insert(freed.end(), victims.begin(), victims.end());
        // A scene change takes one pass, so objects created by destroy callbacks survive into the
        // next scene. On quit the collection repeats until no undestroyed object is left.
        if (!includePersistent) break;
        victims = collect();
    }
    // 5. Freed.
    for (GameObject* o : freed) {
        // Slots are cleared while the objects still exist, since the index is read from them.
        // Erasing the dying roots below then frees the trees.
        objects_[o->registryIndex_] = nullptr;
        objectSteps_[o->registryIndex_] = 0;
        firstFreed_ = std::min(firstFreed_, o->registryIndex_);
    }
    std::erase_if(sceneRoots_, [](const std::unique_ptr<GameObject>& r) { return r->dying_; });
    std::erase_if(persistentRoots_, [](const std::unique_ptr<GameObject>& r) { return r->dying_; });
    compactObjects();
}

void World::tearDownObjects(const std::vector<GameObject*>& victims) {
    // 1. Marked: lookups skip them, handles read dead.
    for (GameObject* o : victims) {
        // All victims are marked before any callback runs, so no callback can find or message an
        // object that is about to go.
        o->dying_ = true;
        o->markDead();
        for (const auto& c : o->components_) c->markDead();
    }
    // 2. Sequences, delayed calls and delayed destructions end.
    for (GameObject* o : victims)
        for (const auto& c : o->components_) {
            scheduler_.endSchedules(*c);
            unqueueStart(*c);
        }
    // These lists hold raw pointers and are filtered through dying_, so this has to happen while
    // the objects are still allocated. Later destroy requests for them are refused by the same
    // flag.
    std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) { return d.object->dying_; });
    std::erase_if(pendingDestroy_, [](GameObject* o) { return o->dying_; });
    std::erase_if(pendingComponentDestroy_, [](Component* c) { return c->object_->dying_; });
    // 3. Disable steps, 4. destroy steps, in object order then component order.
    for (GameObject* o : victims)
        for (Component* c : snapshot(*o)) runDisable(*c);
    for (GameObject* o : victims)
        for (Component* c : snapshot(*o)) runDestroy(*c);
    // Anything the destroy steps scheduled on the dying objects is dropped too.
    for (GameObject* o : victims)
        for (const auto& c : o->components_) scheduler_.endSchedules(*c);
}

void World::quitNow() {
    quit_ = true;
    std::vector<Component*> first, last;
    for (GameObject* o : objects_) {
        if (!o || o->dying_ || !o->activeInHierarchy_) continue;
        for (const auto& c : o->components_)
            if (c->awoken_) (c->quitOrder() > 0 ? last : first).push_back(c.get());
    }
    std::stable_sort(last.begin(), last.end(),
                     [](const Component* a, const Component* b) { return a->quitOrder() < b->quitOrder(); });
    for (auto* list : {&first, &last})
        for (Component* c : *list)
            if (c->alive()) guarded(*c, "quit", [&] { c->OnApplicationQuit(); });
    // Saved before the teardown to keep what the quit callbacks stored, and again afterwards for
    // what disable and destroy callbacks wrote.
    Prefs::save();
    teardown(true);
    Prefs::save();
}

// --- lookups ------------------------------------------------------------------------

void World::forEachLookupObject(const std::function<bool(GameObject&)>& fn) const {
    // Two passes over the registry: scene objects come before persistent ones whatever their
    // creation order, so a name or tag present in both resolves to the scene object. Returning
    // false from fn ends the search.
    for (Residence r : {Residence::Scene, Residence::Persistent})
        for (GameObject* o : objects_)
            if (o && !o->dying_ && o->activeInHierarchy_ && o->residence_ == r)
                if (!fn(*o)) return;
}

std::vector<GameObject*> World::sceneRoots() const {
    std::vector<GameObject*> out;
    for (const auto& r : sceneRoots_)
        if (!r->dying_) out.push_back(r.get());
    return out;
}

GameObject* World::find(const std::string& nameOrPath) const {
    std::string path = nameOrPath;
    // One leading slash is dropped, so "/A/B" and "A/B" mean the same. A plain name matches an
    // object at any depth, whereas the first part of a path must name a root.
    if (!path.empty() && path[0] == '/') path.erase(0, 1);
    const auto slash = path.find('/');
    if (slash == std::string::npos) {
        GameObject* found = nullptr;
        forEachLookupObject([&](GameObject& o) {
            if (o.name_ == path) found = &o;
            return found == nullptr;
        });
        return found;
    }
    const std::string first = path.substr(0, slash);
    GameObject* root = nullptr;
    forEachLookupObject([&](GameObject& o) {
        if (!o.parent_ && o.name_ == first) root = &o;
        return root == nullptr;
    });
    if (!root) return nullptr;
    Transform* t = root->transform().find(path.substr(slash + 1));
    if (!t) return nullptr;
    GameObject& g = t->gameObject();
    // The path search below the root includes inactive objects, so the result is checked again to
    // match the rule for plain names.
    return g.activeInHierarchy_ && !g.dying_ ? &g : nullptr;
}

GameObject* World::findWithTag(const std::string& tag) const {
    GameObject* found = nullptr;
    forEachLookupObject([&](GameObject& o) {
        if (o.tag_ == tag) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> World::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    forEachLookupObject([&](GameObject& o) {
        if (o.tag_ == tag) out.push_back(&o);
        return true;
    });
    return out;
}

// --- messages -------------------------------------------------------------------------

void World::sendMessage(GameObject& target, const std::string& name, const Arg& arg, bool requireReceiver,
                        const char* step) {
    if (!target.alive() || target.dying_ || !target.activeInHierarchy_) return;
    const ArgType type = argType(arg);
    // Receivers are gathered before the first call, so a handler that attaches components cannot
    // disturb the loop, and what it adds does not get this message.
    std::vector<std::pair<Component*, const Method*>> receivers;
    for (const auto& c : target.components_)
        if (const Method* m = c->methods().find(name, type)) receivers.emplace_back(c.get(), m);
    if (receivers.empty()) {
        if (requireReceiver) Log::error("Message \"" + name + "\" has no receiver on \"" + target.name_ + "\"");
        return;
    }
    for (auto& [c, m] : receivers) {
        if (m->isSequence) {
            Component* host = c;
            const Method* method = m;
            // A sequence method is handed to the scheduler with the receiving component as host
            // instead of being called to its end here.
            guarded(*c, step, [&] { scheduler_.startSequence(*host, method->makeSequence(*host, arg), name); });
        } else {
            const Method* method = m;
            Component* host = c;
            guarded(*c, step, [&] { method->call(*host, arg); });
        }
    }
}

// Finds the method by name and argument type on this one component. The result tells just whether
// such a method exists; unlike sendMessage, there is no test for an active or living target.
bool World::callMethod(Component& target, const std::string& name, const Arg& arg, const char* step) {
    const Method* m = target.methods().find(name, argType(arg));
    if (!m) return false;
    if (m->isSequence)
        guarded(target, step, [&] { scheduler_.startSequence(target, m->makeSequence(target, arg), name); });
    else
        guarded(target, step, [&] { m->call(target, arg); });
    return true;
}

// --- free-standing forms ------------------------------------------------------------------

GameObject* instantiate(const GameObject* source) { return World::get().instantiate(source); }
GameObject* instantiate(const GameObject* source, const glm::vec3& position, const glm::quat& rotation) {
    return World::get().instantiate(source, position, rotation);
}
void destroy(GameObject* object) { World::get().destroy(object); }
DestroyTicket destroy(GameObject* object, float delaySeconds) { return World::get().destroy(object, delaySeconds); }
void destroy(Component* component) { World::get().destroy(component); }
void keepAcrossLoads(GameObject* object) { World::get().keepAcrossLoads(object); }

}  // namespace platform
