/*
 * Passes a component's requests on to the World: sequences and delayed calls to its scheduler,
 * messages to the World itself. The component hands itself over as the owner of what it starts or
 * stops. The accessors and `sendMessage` dereference `object_`, so they need an attached
 * component.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace platform {

namespace {
Scheduler& scheduler() { return World::get().scheduler(); }
}  // namespace

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

void Component::setEnabled(bool on) {
    // Transforms cannot be switched; the call is ignored.
    if (dynamic_cast<Transform*>(this)) return;
    if (enabled_ == on) return;
    enabled_ = on;
    // Without an object, or within a template, the flag is stored and the World is not told.
    if (object_ && !object_->isTemplate()) World::get().onEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    // `awoken_` keeps this false until the component has been created in the World, even if its
    // flag and object are on.
    return awoken_ && enabled_ && object_ && object_->activeInHierarchy() && !object_->isDying();
}

SequenceHandle Component::startSequence(Sequence seq) { return scheduler().startSequence(*this, std::move(seq), ""); }

SequenceHandle Component::startSequence(const std::string& name, const Arg& arg) {
    return scheduler().startSequenceByName(*this, name, arg);
}

void Component::stopSequence(const std::string& name) { scheduler().stopSequences(*this, &name); }

void Component::stopSequence(const SequenceHandle& handle) { scheduler().stopSequence(handle); }

// A null name means the whole set of this component's sequences, not one name.
void Component::stopAllSequences() { scheduler().stopSequences(*this, nullptr); }

bool Component::isRunning(const std::string& name) const { return scheduler().isSequenceRunning(*this, name); }

void Component::invoke(const std::string& name, float delay) { scheduler().invoke(*this, name, delay); }

void Component::cancelInvoke(const std::string& name) { scheduler().cancelInvokes(*this, &name); }

void Component::cancelInvoke() { scheduler().cancelInvokes(*this, nullptr); }

bool Component::isInvoking(const std::string& name) const { return scheduler().isInvoking(*this, name); }

void Component::sendMessage(const std::string& name, const Arg& arg, bool requireReceiver) {
    World::get().sendMessage(*object_, name, arg, requireReceiver);
}

}  // namespace platform
