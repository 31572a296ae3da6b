#pragma once
// Timed sequences: C++20 coroutines hosted by a component. `co_await wait_seconds(t)` and friends
// suspend until the frame loop resumes them; `co_await otherSequence()` runs a nested one to its end.
// A sequence body takes what it uses as parameters (copied into its frame) or through `this` of a
// member function: a capturing lambda's closure is gone before the body resumes.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform {

class Component;

class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            auto next = h.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::exception_ptr error;
        std::coroutine_handle<> continuation;
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { destroy(); }

    bool valid() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a sequence runs it inside the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        h_.promise().continuation = parent;
        return h_;
    }
    void await_resume() {
        if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
    }

private:
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

enum class WaitKind { None, Scaled, Real, NextFrame, EndOfFrame, Until };

// One running sequence, owned by the frame loop's scheduler.
struct SequenceState {
    std::uint64_t serial = 0;  // start order
    Component* host = nullptr;
    std::uint64_t hostId = 0;
    std::string name;  // empty when started from a callable
    Sequence::Handle top;
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine
    WaitKind wait = WaitKind::None;
    double target = 0;           // game time or real time to reach
    bool zeroWait = false;       // a scaled wait of 0 or less: the next frame that has time moving
    std::uint64_t waitFrame = 0; // frame in which the current wait began
    std::uint64_t waitSerial = 0;
    std::function<bool()> until;
    bool running = false;  // being resumed right now
    bool stopped = false;
    bool finished = false;
};

// Handle to a started sequence; empty when the start was refused.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceState> s) : state_(std::move(s)) {}
    bool valid() const { return !state_.expired(); }
    bool running() const {
        auto s = state_.lock();
        return s && !s->stopped && !s->finished;
    }
    std::shared_ptr<SequenceState> lock() const { return state_.lock(); }

private:
    std::weak_ptr<SequenceState> state_;
};

struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

// Scaled seconds (a pause holds it); 0 or less resumes in the next frame.
inline WaitAwaiter wait_seconds(float t) { return {WaitKind::Scaled, t, {}}; }
// Real seconds, running while paused.
inline WaitAwaiter wait_real_seconds(float t) { return {WaitKind::Real, t, {}}; }
inline WaitAwaiter next_frame() { return {WaitKind::NextFrame, 0, {}}; }
// Resumes after rendering, in the same frame.
inline WaitAwaiter end_of_frame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline WaitAwaiter wait_until(std::function<bool()> pred) { return {WaitKind::Until, 0, std::move(pred)}; }

}  // namespace platform
