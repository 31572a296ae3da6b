/*
 * Runs coroutine sequences and delayed calls against the world's clock and frame number, and
 * queues posted calls until they are delivered. A sequence runs at once up to its first wait,
 * which is recorded in its state; later passes resume those whose wait is over. Callbacks may
 * start, stop or cancel work while a pass is under way, so passes work from snapshots and serial
 * numbers and remove dead entries at the end. The mutex guards the posted queue alone; sequences
 * and delayed calls have no locking and belong to one thread.
 */
#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace platform {

// --- sequences --------------------------------------------------------------------------

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) { World::get().scheduler().suspend(h, *this); }

// Finds the waiting sequence through currentSequence_, which resume sets around each step. Outside
// such a step nothing is recorded, so the scheduler will not resume that coroutine.
void Scheduler::suspend(std::coroutine_handle<> h, WaitAwaiter& wait) {
    SequenceState* s = currentSequence_;
    if (!s) {
        Log::error("A sequence waited outside the frame loop");
        return;
    }
    // The handle may belong to a coroutine nested inside the top one; the next step must continue
    // there.
    s->leaf = h;
    s->wait = wait.kind;
    // The frame number keeps a wait from ending in the frame it began; the serial lets a pass
    // recognise waits begun during it.
    s->waitFrame = world_.frame_;
    s->waitSerial = nextWaitSerial_++;
    switch (wait.kind) {
        case WaitKind::Scaled:
            s->target = world_.gameTime_ + wait.amount;
            // A zero wait meets its target even while game time stands still, so it is flagged to
            // hold until the time scale is above zero.
            s->zeroWait = wait.amount <= 0;
            break;
        case WaitKind::Real: s->target = world_.realTime() + wait.amount; break;
        case WaitKind::Until: s->until = std::move(wait.until); break;
        default: break;
    }
}

namespace {
bool canHost(const Component& host) {
    const GameObject& o = host.gameObject();
    return host.alive() && !o.isDying() && o.activeInHierarchy();
}
}  // namespace

// The first step runs before this returns, so the sequence may already be finished when the caller
// gets the handle. An inactive host or a template gets an empty handle.
SequenceHandle Scheduler::startSequence(Component& host, Sequence seq, const std::string& name) {
    if (!canHost(host) || host.gameObject().isTemplate()) {
        Log::error("Cannot start sequence \"" + name + "\": \"" + host.gameObject().name() + "\" is inactive");
        return {};
    }
    if (!seq.valid()) return {};
    auto s = std::make_shared<SequenceState>();
    s->serial = nextSequenceSerial_++;
    s->host = &host;
    s->hostId = host.instanceId();
    s->name = name;
    // The scheduler now owns the coroutine frame and must destroy it exactly once; an emptied top
    // marks that as done.
    s->top = seq.release();
    // Listed before the first step, so that stopSequences and isSequenceRunning already see it
    // from inside that step.
    sequences_.push_back(s);
    resume(s);
    return SequenceHandle(s);
}

SequenceHandle Scheduler::startSequenceByName(Component& host, const std::string& name, const Arg& arg) {
    const Method* m = host.methods().find(name, argType(arg));
    if (!m || !m->isSequence) {
        Log::error("No sequence \"" + name + "\" on " + host.className());
        return {};
    }
    // Checked before makeSequence, so no coroutine is created for a host that cannot run it.
    if (!canHost(host)) {
        Log::error("Cannot start sequence \"" + name + "\": \"" + host.gameObject().name() + "\" is inactive");
        return {};
    }
    return startSequence(host, m->makeSequence(host, arg), name);
}

// Runs one step, up to the next wait or the end, then cleans up if the sequence ended or was
// stopped meanwhile.
void Scheduler::resume(const std::shared_ptr<SequenceState>& s) {
    // Steps nest when a sequence starts another one; the outer sequence must be current again
    // afterwards or its next wait would be lost.
    SequenceState* prev = currentSequence_;
    currentSequence_ = s.get();
    s->running = true;
    s->wait = WaitKind::None;
    // No leaf is recorded before the first wait, so the first step starts the top coroutine.
    std::coroutine_handle<> h = s->leaf ? s->leaf : std::coroutine_handle<>(s->top);
    h.resume();
    s->running = false;
    currentSequence_ = prev;
    if (s->top.done()) {
        s->finished = true;
        // The exception is kept in the promise, so it has to be reported before the frame is
        // destroyed.
        if (auto error = s->top.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                world_.reportFault(*s->host, "sequence", e.what());
            } catch (...) {
                world_.reportFault(*s->host, "sequence", "unknown exception");
            }
        }
        s->top.destroy();
        s->top = {};
    } else if (s->stopped) {
        s->top.destroy();
        s->top = {};
    }
}

// Called separately for the end of the frame, where only EndOfFrame waits are due; the other pass
// handles the remaining kinds.
void Scheduler::resumeSequences(bool endOfFrame) {
    // Waits begun during this pass get serials from this limit up and are passed over.
    const std::uint64_t limit = nextWaitSerial_;
    // Resumed sequences may add to the list and reallocate it; the copied pointers also keep the
    // states alive.
    std::vector<std::shared_ptr<SequenceState>> snapshot(sequences_);
    for (const auto& s : snapshot) {
        if (s->stopped || s->finished || s->running || !s->top || s->waitSerial >= limit) continue;
        bool due = false;
        if (endOfFrame) {
            // No frame comparison here, so an EndOfFrame wait can end in the frame it began.
            due = s->wait == WaitKind::EndOfFrame;
        } else if (world_.frame_ > s->waitFrame) {
            switch (s->wait) {
                case WaitKind::Scaled:
                    // A wait of 0.5 begun at game time 2.0 has target 2.5 and ends in the first
                    // later frame whose time has reached it.
                    due = world_.gameTime_ >= s->target && (!s->zeroWait || world_.frameTimeScale_ > 0.0f);
                    break;
                case WaitKind::Real: due = world_.realTime() >= s->target; break;
                case WaitKind::NextFrame: due = true; break;
                case WaitKind::Until:
                    try {
                        // An empty condition counts as met.
                        due = !s->until || s->until();
                    } catch (const std::exception& e) {
                        world_.reportFault(*s->host, "sequence", e.what());
                        // A condition that throws ends its sequence without another step; the pass
                        // goes on with the next one.
                        s->stopped = true;
                        s->top.destroy();
                        s->top = {};
                        continue;
                    }
                    break;
                default: break;
            }
        }
        if (due) resume(s);
    }
    // Running entries stay, as a step further up the call stack still has to finish them.
    std::erase_if(sequences_, [](const std::shared_ptr<SequenceState>& s) {
        return !s->running && (s->finished || s->stopped || !s->top);
    });
}

// A running sequence is destroyed when it next suspends or ends, by `resume`.
void Scheduler::stop(SequenceState& s) {
    s.stopped = true;
    if (!s.running && s.top) {
        s.top.destroy();
        s.top = {};
    }
}

// A null name stops all of the host's sequences. Entries stay listed until the next pass removes
// them.
void Scheduler::stopSequences(const Component& host, const std::string* name) {
    for (const auto& s : sequences_) {
        if (s->host != &host || s->finished || s->stopped) continue;
        if (name && s->name != *name) continue;
        stop(*s);
    }
}

void Scheduler::stopSequence(const SequenceHandle& h) {
    auto s = h.lock();
    if (!s || s->finished || s->stopped) return;
    stop(*s);
}

bool Scheduler::isSequenceRunning(const Component& host, const std::string& name) const {
    return std::any_of(sequences_.begin(), sequences_.end(), [&](const std::shared_ptr<SequenceState>& s) {
        return s->host == &host && s->name == name && !s->finished && !s->stopped;
    });
}

// --- delayed calls -----------------------------------------------------------------------

void Scheduler::invoke(Component& host, const std::string& name, float delay) {
    if (!host.methods().find(name, ArgType::None)) {
        Log::error("No method \"" + name + "\" on " + host.className() + " for a delayed call");
        return;
    }
    // The frame is stored so that even a zero or negative delay waits for a later frame.
    invokes_.push_back({nextInvokeSerial_++, &host, name, world_.gameTime_ + std::max(0.0f, delay), world_.frame_});
    // The count lets cancelInvokes and isInvoking skip the list search for hosts with nothing
    // pending.
    ++invokesPerHost_[&host];
}

void Scheduler::cancelInvokes(const Component& host, const std::string* name) {
    const auto count = invokesPerHost_.find(&host);
    if (count == invokesPerHost_.end()) return;
    // Entries already taken by runDelayedCalls have a null host, so they do not match and are not
    // subtracted twice.
    const auto removed = std::erase_if(invokes_, [&](const Invoke& i) { return i.host == &host && (!name || i.name == *name); });
    if ((count->second -= static_cast<int>(removed)) <= 0) invokesPerHost_.erase(count);
}

bool Scheduler::isInvoking(const Component& host, const std::string& name) const {
    if (!invokesPerHost_.count(&host)) return false;
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const Invoke& i) { return i.host == &host && i.name == name; });
}

// Picks the due calls first, then looks each up again by serial, because a call may add or cancel
// others. At time 5.0 a call due at 4.8 runs before one due at 4.9, whatever their serials. Calls
// added meanwhile carry the current frame and wait.
void Scheduler::runDelayedCalls() {
    std::vector<std::pair<double, std::uint64_t>> due;  // time, then serial: the calling order
    for (const auto& i : invokes_)
        if (i.due <= world_.gameTime_ && world_.frame_ > i.frame) due.emplace_back(i.due, i.serial);
    if (due.empty()) return;
    std::sort(due.begin(), due.end());
    for (const auto& d : due) {
        // Serials only grow and removal keeps the order, so the list stays sorted by serial.
        auto it = std::lower_bound(invokes_.begin(), invokes_.end(), d.second,
                                   [](const Invoke& i, std::uint64_t serial) { return i.serial < serial; });
        if (it == invokes_.end() || it->serial != d.second || !it->host) continue;  // cancelled by an earlier call
        Component* host = it->host;
        // Moved out first: the call below may change the list and leave the iterator dangling.
        const std::string name = std::move(it->name);
        it->host = nullptr;  // taken: out of every lookup, removed after the loop
        // Counted off before the call, so the method can schedule itself again and isInvoking
        // reports just the new entry.
        if (const auto count = invokesPerHost_.find(host); count != invokesPerHost_.end() && --count->second <= 0)
            invokesPerHost_.erase(count);
        if (!host->alive()) continue;
        world_.callMethod(*host, name, Arg{}, "invoke");
    }
    std::erase_if(invokes_, [](const Invoke& i) { return !i.host; });
}

// Both lists hold plain host pointers, so this must run before the component is freed.
void Scheduler::endSchedules(const Component& c) {
    stopSequences(c, nullptr);
    cancelInvokes(c, nullptr);
}

// --- posted calls ------------------------------------------------------------------------

void Scheduler::post(std::function<void()> call) {
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(call));
}

void Scheduler::postCallByName(const std::string& objectName, const std::string& method, const std::string& text) {
    // The strings are captured by copy and the object is looked up at delivery; if none has that
    // name then, the call is dropped.
    post([this, objectName, method, text] {
        if (GameObject* o = world_.find(objectName)) world_.sendMessage(*o, method, Arg(text), true);
    });
}

void Scheduler::deliverPosted() {
    std::deque<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        // Takes the whole queue under the lock and runs it outside, so a call may post again
        // without deadlock; that one waits for the next delivery.
        calls.swap(posted_);
    }
    for (auto& call : calls) {
        try {
            call();
        } catch (const std::exception& e) {
            // A std::exception ends just the call that threw it; the rest still run.
            Log::error(std::string("Fault in posted call: ") + e.what());
        }
    }
}

// --- reset -------------------------------------------------------------------------------

void Scheduler::clear() {
    for (auto& s : sequences_)
        if (s->top) {
            s->top.destroy();
            // Emptied because a pass in progress may still hold this state, and it skips those
            // without a top.
            s->top = {};
        }
    sequences_.clear();
    invokes_.clear();
    invokesPerHost_.clear();
    // The serial counters are left running, so numbers are not reused after a clear.
    currentSequence_ = nullptr;
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.clear();
}

}  // namespace platform
