/*
 * Assembles objects from a transform and further components, and keeps their flags, layer and
 * parent links, while lookups and messages go straight to World. Activating an object or attaching
 * a component also notifies World, except on a Template object, which only stores the change. The
 * per-frame step bits of the components are merged into one mask per object, and World is told
 * whenever that mask is recomputed.
 */
#include "platform/GameObject.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace platform {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->object_ = this;
    // The transform goes into the list directly, not through attachComponent, so it is marked as
    // awoken here.
    t->awoken_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject& GameObject::create(const std::string& name) { return World::get().createObject(name); }

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("Layer " + std::to_string(layer) + " is out of range 0 to 31");
        return;
    }
    layer_ = layer;
}

bool GameObject::isPersistent() const { return residence_ == Residence::Persistent; }

GameObject& GameObject::root() {
    GameObject* cur = this;
    while (cur->parent_) cur = cur->parent_;
    return *cur;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    if (residence_ == Residence::Template) return;
    World::get().onActiveChanged(*this);
}

void GameObject::setActiveRecursively(bool on) {
    // Own flags first, pre-order, then one activation pass from this object.
    visitPreOrder(true, [&](GameObject& o) {
        o.activeSelf_ = on;
        return true;
    });
    // There is no early return for an unchanged flag as in setActive, because descendants may have
    // changed even when this object did not.
    if (residence_ == Residence::Template) return;
    World::get().onActiveChanged(*this);
}

Component& GameObject::attachComponent(std::unique_ptr<Component> c) {
    // Taken before the move empties c; the component itself keeps its address.
    Component& ref = *c;
    attachUnwoken(std::move(c));
    if (residence_ != Residence::Template) World::get().onComponentAttached(ref);
    return ref;
}

void GameObject::attachUnwoken(std::unique_ptr<Component> c) {
    c->object_ = this;
    c->steps_ = c->frameSteps();
    steps_ |= c->steps_;
    World::get().onStepsChanged(*this);
    components_.push_back(std::move(c));
}

void GameObject::refreshSteps() {
    steps_ = 0;
    // Rebuilt from zero because OR cannot drop a bit: with masks 1 and 2 the union is 3, and once
    // the second component is gone it becomes 1.
    for (const auto& c : components_) steps_ |= c->steps_;
    World::get().onStepsChanged(*this);
}

void GameObject::adoptChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void GameObject::sendMessage(const std::string& name, const Arg& arg, bool requireReceiver) {
    World::get().sendMessage(*this, name, arg, requireReceiver);
}

GameObject* GameObject::find(const std::string& nameOrPath) { return World::get().find(nameOrPath); }

GameObject* GameObject::findWithTag(const std::string& tag) { return World::get().findWithTag(tag); }

std::vector<GameObject*> GameObject::findGameObjectsWithTag(const std::string& tag) {
    return World::get().findAllWithTag(tag);
}

}  // namespace platform
