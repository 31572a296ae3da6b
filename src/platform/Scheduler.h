#pragma once
// The frame's schedulers: sequences, delayed by-name calls, and calls posted from other threads.
// The world owns one and resumes or delivers them at their fixed points of the frame.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Methods.h"
#include "platform/Sequence.h"

namespace platform {

class Component;
class World;

class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- sequences: started at once up to their first wait ---
    SequenceHandle startSequence(Component& host, Sequence seq, const std::string& name);
    SequenceHandle startSequenceByName(Component& host, const std::string& name, const Arg& arg);
    // Every sequence of `host`, or only those started under `name`.
    void stopSequences(const Component& host, const std::string* name);
    void stopSequence(const SequenceHandle& h);
    bool isSequenceRunning(const Component& host, const std::string& name) const;

    // --- delayed by-name calls, on game time ---
    void invoke(Component& host, const std::string& name, float delay);
    void cancelInvokes(const Component& host, const std::string* name);
    bool isInvoking(const Component& host, const std::string& name) const;

    // --- posted calls: thread-safe, delivered in the posted-calls phase of the next frame ---
    void post(std::function<void()> call);
    void postCallByName(const std::string& objectName, const std::string& method, const std::string& text);

    // --- the frame's points ---
    void deliverPosted();
    void runDelayedCalls();
    // Waits that ended (phase 8), or those for the end of the frame (phase 13).
    void resumeSequences(bool endOfFrame);
    // A component leaving: its sequences and delayed calls end.
    void endSchedules(const Component& c);
    // Drops everything without running game code (process reset).
    void clear();

private:
    friend struct WaitAwaiter;

    struct Invoke {
        std::uint64_t serial;
        Component* host;
        std::string name;
        double due;
        std::uint64_t frame;
    };

    void suspend(std::coroutine_handle<> h, WaitAwaiter& wait);
    void resume(const std::shared_ptr<SequenceState>& s);
    static void stop(SequenceState& s);

    World& world_;
    std::vector<std::shared_ptr<SequenceState>> sequences_;
    std::uint64_t nextSequenceSerial_ = 1;
    std::uint64_t nextWaitSerial_ = 1;
    SequenceState* currentSequence_ = nullptr;
    std::vector<Invoke> invokes_;  // in serial order; a host of null marks one taken this frame
    // How many delayed calls each host has, so a component leaving without any costs no search.
    std::unordered_map<const Component*, int> invokesPerHost_;
    std::uint64_t nextInvokeSerial_ = 1;
    std::mutex postMutex_;
    std::deque<std::function<void()>> posted_;
};

}  // namespace platform
