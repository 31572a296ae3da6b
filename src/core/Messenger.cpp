/*
 * Keeps one process-wide table of listeners by message name, where removal needs both the name and
 * the id from subscribing.
 */
#include "core/Messenger.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/Process.h"

namespace game {

namespace {

struct Registry {
    std::map<std::string, std::vector<std::pair<int, Messenger::Listener>>> listeners;
    int nextId = 1;
};

// Built on first use, so static initialisers elsewhere can subscribe in any order.
Registry& registry() {
    static Registry r;
    return r;
}

platform::ResetHook resetHook("Messenger", [] { Messenger::Cleanup(); });

}  // namespace

int Messenger::AddListener(const std::string& message, Listener listener) {
    Registry& r = registry();
    const int id = r.nextId++;
    r.listeners[message].emplace_back(id, std::move(listener));
    return id;
}

void Messenger::RemoveListener(const std::string& message, int id) {
    auto it = registry().listeners.find(message);
    if (it == registry().listeners.end()) return;
    std::erase_if(it->second, [id](const auto& entry) { return entry.first == id; });
}

void Messenger::Broadcast(const std::string& message, const std::string& text) {
    auto it = registry().listeners.find(message);
    if (it == registry().listeners.end()) return;
    // A copy, because a listener that subscribes or unsubscribes during its call would change the
    // vector being walked.
    const auto listeners = it->second;
    for (const auto& [id, listener] : listeners)
        if (listener) listener(text);
}

void Messenger::Cleanup() {
    registry().listeners.clear();
    // Numbering restarts, so ids handed out before a cleanup no longer identify their listeners.
    registry().nextId = 1;
}

}  // namespace game
