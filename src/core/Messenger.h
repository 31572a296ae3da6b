#pragma once
// A string-keyed broadcaster: listeners subscribe to a message name and receive its one text.
#include <functional>
#include <string>

namespace game {

class Messenger {
public:
    using Listener = std::function<void(const std::string&)>;

    // Answers an id for RemoveListener.
    static int AddListener(const std::string& message, Listener listener);
    static void RemoveListener(const std::string& message, int id);
    // Every listener of `message`, in subscription order; one added or removed meanwhile takes
    // effect from the next broadcast.
    static void Broadcast(const std::string& message, const std::string& text);

    static void Cleanup();
};

}  // namespace game
