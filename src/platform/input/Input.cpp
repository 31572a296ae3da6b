/*
 * Turns raw touch, key, mouse and button events into input state that stays the same for a whole
 * frame. InputFeed appends events to a queue under a mutex; each Input::sample drains it, applies
 * the events in order and rebuilds the touch list, pointer and button maps that the reading calls
 * use. A second change of one key, button or contact goes back to the queue for the next sample,
 * so a quick tap still shows both its edges. The mutex covers the queue alone, so sampling and
 * reading belong on one thread.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <map>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/World.h"

namespace platform {

namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

// Indexed by the KeyCode value, so the order must follow the enum. A name left out would shift the
// later ones and leave a null pointer at the end without a compile error.
constexpr std::array<const char*, kKeys> kKeyNames = {
    "None",
    "Tab", "Space", "Escape", "Return", "Backspace",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "LeftControl", "RightControl", "LeftAlt", "RightAlt", "LeftShift", "RightShift",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "Mouse0", "Mouse1", "Mouse2",
};

std::size_t idx(KeyCode k) { return static_cast<std::size_t>(k); }

// Relies on Mouse0 to Mouse2 being consecutive in KeyCode. Callers check that the button is 0 to 2
// first.
KeyCode mouseKey(int button) { return static_cast<KeyCode>(idx(KeyCode::Mouse0) + static_cast<std::size_t>(button)); }

// One shape for every kind of event; the type decides which fields count. Touch and MouseMove use
// x and y, Key uses key and down, and Button uses name and down.
struct FeedEvent {
    enum class Type { Touch, Key, MouseMove, Button, ReleaseAll };
    Type type = Type::Key;
    int contact = 0;
    TouchPhase phase = TouchPhase::Began;
    float x = 0.0f, y = 0.0f;
    KeyCode key = KeyCode::None;
    bool down = false;
    std::string name;
};

struct LiveTouch {
    int contact = 0;
    Touch touch;
    // Where the touch stood before this sample's events; deltaPosition is measured from here.
    Vector2 previous{0.0f, 0.0f};
    bool began = false;  // this frame
    bool ends = false;   // this frame: still listed, gone next frame
};

std::map<std::string, std::vector<KeyCode>> defaultBindings() { return {{"Fire2", {KeyCode::Mouse1}}}; }

struct State {
    // held lasts across frames, while pressed and released mark changes of the current sample and
    // are cleared by the next.
    std::bitset<kKeys> held, pressed, released;
    Vector2 pointer{0.0f, 0.0f};
    Vector2 pointerDelta{0.0f, 0.0f};
    std::vector<LiveTouch> live;
    std::vector<Touch> touches;
    std::map<std::string, bool> fedButtons;  // held through the feed
    // Snapshots of two successive samples. Comparing them gives the button's down and up edges.
    std::map<std::string, bool> buttonsNow, buttonsBefore;
    std::map<std::string, std::vector<KeyCode>> bindings = defaultBindings();
    bool touchSupported = true;
    float mouseAxisScale = 0.1f;
    const Content* configuredFor = nullptr;
    CursorLockMode lock = CursorLockMode::None;
};

std::mutex& feedMutex() {
    static std::mutex m;
    return m;
}

std::vector<FeedEvent>& queue() {
    static std::vector<FeedEvent> q;
    return q;
}

State& state() {
    static State s;
    return s;
}

ResetHook inputReset("input", [] {
    state() = State{};
    std::lock_guard<std::mutex> lock(feedMutex());
    queue().clear();
});

void push(FeedEvent e) {
    std::lock_guard<std::mutex> lock(feedMutex());
    queue().push_back(std::move(e));
}

// Overrides just the settings that are present and of the right type; the others keep their
// current values. Bindings are merged by name, so the default "Fire2" stays unless the content
// names it.
void configure(const Content* content) {
    State& s = state();
    // Stored before the early returns, so content without input settings is not looked through
    // again at every sample.
    s.configuredFor = content;
    if (!content) return;
    const auto& settings = content->settings();
    auto it = settings.find("input");
    if (it == settings.end() || !it->is_object()) return;
    const auto& in = *it;
    if (auto t = in.find("touchSupported"); t != in.end() && t->is_boolean()) s.touchSupported = t->get<bool>();
    if (auto m = in.find("mouseAxisScale"); m != in.end() && m->is_number()) s.mouseAxisScale = m->get<float>();
    if (auto b = in.find("buttons"); b != in.end() && b->is_object()) {
        for (auto e = b->begin(); e != b->end(); ++e) {
            std::vector<KeyCode> keys;
            // One unknown key name drops the whole entry and leaves an earlier binding of that
            // button in place. An empty list is accepted and makes a known button that no key
            // holds.
            bool ok = e->is_array();
            if (ok)
                for (const auto& k : *e) {
                    auto code = k.is_string() ? keyCodeFromName(k.get<std::string>()) : std::nullopt;
                    if (!code) {
                        ok = false;
                        break;
                    }
                    keys.push_back(*code);
                }
            if (!ok) {
                Log::once("input.binding:" + e.key(), LogLevel::Warning,
                          "Input setting for button \"" + e.key() + "\" is not a list of key names; ignored");
                continue;
            }
            s.bindings[e.key()] = std::move(keys);
        }
    }
}

LiveTouch* liveByContact(int contact) {
    for (auto& t : state().live)
        if (t.contact == contact) return &t;
    return nullptr;
}

// Ids are reused from the bottom: with fingers 0 and 2 live, the next gets 1. A touch that ends
// this frame keeps its id until the next sample removes it.
int lowestFreeFinger() {
    const auto& live = state().live;
    for (int id = 0;; ++id)
        if (std::none_of(live.begin(), live.end(), [&](const LiveTouch& t) { return t.touch.fingerId == id; })) return id;
}

// Allows one change per key in a sample; false asks the caller to hold the event back. Down and up
// in one batch give a press now, and the up is refused because pressed is set, then applied next
// time. A repeat of the current state returns true and changes nothing, so key auto-repeat makes
// no new press.
bool keyChange(KeyCode k, bool down) {
    State& s = state();
    const std::size_t i = idx(k);
    if (down) {
        if (s.held[i]) return true;
        if (s.released[i]) return false;
        s.held[i] = true;
        s.pressed[i] = true;
    } else {
        if (!s.held[i]) return true;
        if (s.pressed[i]) return false;
        s.held[i] = false;
        s.released[i] = true;
    }
    return true;
}

// Applies one event; false when it would be a second change of its key, button or touch in this
// frame (it waits for the next frame then).
bool applyEvent(const FeedEvent& e, std::set<std::string>& changedButtons) {
    State& s = state();
    switch (e.type) {
        case FeedEvent::Type::Key: return keyChange(e.key, e.down);
        case FeedEvent::Type::MouseMove: s.pointer = {e.x, e.y}; return true;
        case FeedEvent::Type::Button: {
            // Buttons have no pressed or released bits, so this set remembers which names have
            // switched in this sample. An event that repeats the current state does not enter it.
            if (changedButtons.count(e.name)) return false;
            bool& held = s.fedButtons[e.name];
            if (held != e.down) {
                held = e.down;
                changedButtons.insert(e.name);
            }
            return true;
        }
        case FeedEvent::Type::ReleaseAll: {
            // Sets the released bit as an ordinary key-up does, so GetKeyUp reports these too.
            // Touches end as Canceled at their last position.
            for (std::size_t i = 0; i < kKeys; ++i)
                if (s.held[i] && !s.pressed[i]) {
                    s.held[i] = false;
                    s.released[i] = true;
                }
            for (auto& [name, held] : s.fedButtons) held = false;
            for (auto& t : s.live)
                if (!t.began && !t.ends) {
                    t.ends = true;
                    t.touch.phase = TouchPhase::Canceled;
                }
            return true;
        }
        case FeedEvent::Type::Touch: {
            LiveTouch* t = liveByContact(e.contact);
            const Vector2 p{e.x, e.y};
            switch (e.phase) {
                case TouchPhase::Began:
                    // A contact that is ending is still in the list, so its new finger-down waits
                    // until the next sample has removed the old touch.
                    if (t) return !t->ends;  // a second finger-down of a live contact is ignored
                    s.live.push_back({e.contact, Touch{lowestFreeFinger(), p, {0.0f, 0.0f}, TouchPhase::Began}, p, true, false});
                    return true;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    // A move without a live touch is dropped and counts as handled, so it does not
                    // come back from the queue.
                    if (!t || t->ends) return true;
                    // A touch reports no movement in its first frame: the move shows in the next.
                    if (t->began) return false;
                    // Several moves in one sample overwrite each other and the last one counts.
                    // sample() works out the phase later from the total movement.
                    t->touch.position = p;
                    return true;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    if (!t || t->ends) return true;
                    // A tap that starts and ends within one batch is listed as Began in this frame
                    // and as Ended in the next.
                    if (t->began) return false;
                    t->touch.position = p;
                    t->touch.phase = e.phase;
                    t->ends = true;
                    return true;
            }
            return true;
        }
    }
    return true;
}

// Appended rather than prefixed: g++ 12 at -O3 sees a false overlap in "k" + std::string.
std::string entityOf(const FeedEvent& e) {
    auto tagged = [](char tag, const std::string& rest) {
        std::string s(1, tag);
        s += rest;
        return s;
    };
    switch (e.type) {
        case FeedEvent::Type::Key: return tagged('k', std::to_string(idx(e.key)));
        case FeedEvent::Type::Button: return tagged('b', e.name);
        case FeedEvent::Type::Touch: return tagged('t', std::to_string(e.contact));
        default: return {};
    }
}

// Either source is enough: a button fed as down stays held when its bound key is let go, and the
// other way round.
bool buttonHeld(const std::string& name) {
    const State& s = state();
    if (auto f = s.fedButtons.find(name); f != s.fedButtons.end() && f->second) return true;
    if (auto b = s.bindings.find(name); b != s.bindings.end())
        for (KeyCode k : b->second)
            if (s.held[idx(k)]) return true;
    return false;
}

// A name counts as known once it has a binding or once an event for it has been applied, even an
// up event.
bool knownButton(const std::string& name) {
    const State& s = state();
    if (s.bindings.count(name) || s.fedButtons.count(name)) return true;
    Log::once("input.button:" + name, LogLevel::Warning, "Input button \"" + name + "\" is not set up");
    return false;
}

}  // namespace

const char* toString(KeyCode k) {
    const std::size_t i = idx(k);
    return i < kKeys ? kKeyNames[i] : "None";
}

// The match is exact, including case. It also finds "None", which InputFeed::key refuses on its
// own.
std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kKeys; ++i)
        if (name == kKeyNames[i]) return static_cast<KeyCode>(i);
    return std::nullopt;
}

const char* toString(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    return "Began";
}

std::optional<TouchPhase> touchPhaseFromName(std::string_view name) {
    for (TouchPhase p : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended,
                         TouchPhase::Canceled})
        if (name == toString(p)) return p;
    return std::nullopt;
}

// --- sampling -------------------------------------------------------------------------

void Input::sample() {
    State& s = state();
    if (const Content* c = World::get().content(); c != s.configuredFor) configure(c);

    std::vector<FeedEvent> events;
    {
        std::lock_guard<std::mutex> lock(feedMutex());
        // The swap keeps the lock short. Events that arrive while this batch is applied go into
        // the now empty queue.
        events.swap(queue());
    }

    s.pressed.reset();
    s.released.reset();
    // Ended touches have been listed for one frame. Removing them before the new events frees
    // their contact and finger id for a finger-down in this batch.
    std::erase_if(s.live, [](const LiveTouch& t) { return t.ends; });
    for (auto& t : s.live) {
        t.previous = t.touch.position;
        t.began = false;
    }
    const Vector2 pointerBefore = s.pointer;

    std::set<std::string> blocked, changedButtons;
    std::vector<FeedEvent> deferred;
    for (auto& e : events) {
        const std::string entity = entityOf(e);
        // Once an event waits, later ones for the same thing must wait too. With down, up, down in
        // one batch the up is held back; applying the second down now would count as a repeat, and
        // the key would end up released.
        if (!entity.empty() && blocked.count(entity)) {
            deferred.push_back(std::move(e));
            continue;
        }
        if (!applyEvent(e, changedButtons)) {
            blocked.insert(entity);
            deferred.push_back(std::move(e));
        }
    }
    if (!deferred.empty()) {
        std::lock_guard<std::mutex> lock(feedMutex());
        auto& q = queue();
        // Goes in front of anything that arrived meanwhile, so the events keep the order in which
        // they were fed.
        q.insert(q.begin(), std::make_move_iterator(deferred.begin()), std::make_move_iterator(deferred.end()));
    }

    s.touches.clear();
    bool pointerJumped = false;
    for (auto& t : s.live) {
        Touch& touch = t.touch;
        if (t.began) {
            touch.deltaPosition = {0.0f, 0.0f};
            touch.phase = TouchPhase::Began;
        } else {
            touch.deltaPosition = touch.position - t.previous;
            // An ending touch keeps the Ended or Canceled phase that applyEvent gave it, even when
            // it moved as well.
            if (!t.ends)
                touch.phase = touch.deltaPosition != Vector2(0.0f, 0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        s.touches.push_back(touch);
        // On a touch screen the first finger is the pointer and the primary mouse button.
        if (s.touchSupported && touch.fingerId == 0) {
            s.pointer = touch.position;
            if (t.began) {
                pointerJumped = true;
                keyChange(KeyCode::Mouse0, true);
            } else if (t.ends) {
                keyChange(KeyCode::Mouse0, false);
            }
        }
    }
    // A finger landing elsewhere moves the pointer without a drag. Reporting that jump as zero
    // keeps "Mouse X" from swinging at each new touch.
    s.pointerDelta = pointerJumped ? Vector2(0.0f, 0.0f) : s.pointer - pointerBefore;

    s.buttonsBefore = std::move(s.buttonsNow);
    // A moved-from map has no guaranteed content, so it is emptied before being filled again.
    s.buttonsNow.clear();
    for (const auto& [name, keys] : s.bindings) s.buttonsNow[name] = buttonHeld(name);
    // Adds buttons that are fed but have no binding. A name in both maps gets the same answer
    // twice.
    for (const auto& [name, held] : s.fedButtons) s.buttonsNow[name] = buttonHeld(name);
}

// --- reading ----------------------------------------------------------------------------

int Input::touchCount() { return static_cast<int>(state().touches.size()); }

const std::vector<Touch>& Input::touches() { return state().touches; }

// An index outside the list gives a default Touch and a log entry, so the result alone does not
// show that the index was wrong.
Touch Input::GetTouch(int index) {
    const auto& t = state().touches;
    if (index < 0 || static_cast<std::size_t>(index) >= t.size()) {
        Log::once("input.touchIndex", LogLevel::Warning, "Touch index " + std::to_string(index) + " is past the touch list");
        return Touch{};
    }
    return t[static_cast<std::size_t>(index)];
}

bool Input::touchSupported() { return state().touchSupported; }

// The range test must come first, because the bitset's operator[] does not check its index.
bool Input::GetKey(KeyCode k) { return idx(k) < kKeys && state().held[idx(k)]; }
bool Input::GetKeyDown(KeyCode k) { return idx(k) < kKeys && state().pressed[idx(k)]; }
bool Input::GetKeyUp(KeyCode k) { return idx(k) < kKeys && state().released[idx(k)]; }

Vector3 Input::mousePosition() { return {state().pointer.x, state().pointer.y, 0.0f}; }

bool Input::GetMouseButton(int button) { return button >= 0 && button <= 2 && GetKey(mouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button <= 2 && GetKeyDown(mouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button <= 2 && GetKeyUp(mouseKey(button)); }

bool Input::GetButton(const std::string& name) {
    if (!knownButton(name)) return false;
    auto it = state().buttonsNow.find(name);
    return it != state().buttonsNow.end() && it->second;
}

bool Input::GetButtonDown(const std::string& name) {
    if (!knownButton(name)) return false;
    const State& s = state();
    auto now = s.buttonsNow.find(name);
    auto before = s.buttonsBefore.find(name);
    // A name missing from the earlier snapshot counts as not held, so a button bound while its key
    // is down reports a press at the next sample.
    return now != s.buttonsNow.end() && now->second && (before == s.buttonsBefore.end() || !before->second);
}

bool Input::GetButtonUp(const std::string& name) {
    if (!knownButton(name)) return false;
    const State& s = state();
    auto now = s.buttonsNow.find(name);
    auto before = s.buttonsBefore.find(name);
    // The mirror case: a button that has vanished from the current snapshot counts as let go.
    return before != s.buttonsBefore.end() && before->second && (now == s.buttonsNow.end() || !now->second);
}

// Replaces the whole key list for the name. GetButton follows at the next sample, where the
// snapshot is rebuilt.
void Input::bindButton(const std::string& name, std::vector<KeyCode> bindings) {
    state().bindings[name] = std::move(bindings);
}

float Input::GetAxis(const std::string& name) {
    const State& s = state();
    // With the default scale of 0.1, a pointer move of 30 to the right gives 3. The value stays
    // the same until the next sample.
    if (name == "Mouse X") return s.pointerDelta.x * s.mouseAxisScale;
    Log::once("input.axis:" + name, LogLevel::Warning, "Input axis \"" + name + "\" is not set up");
    return 0.0f;
}

void Input::setTouchSupported(bool on) { state().touchSupported = on; }
float Input::mouseAxisScale() { return state().mouseAxisScale; }
void Input::setMouseAxisScale(float s) { state().mouseAxisScale = s; }

// --- feed -------------------------------------------------------------------------------

void InputFeed::touch(int contact, TouchPhase phase, float x, float y) {
    FeedEvent e;
    e.type = FeedEvent::Type::Touch;
    e.contact = contact;
    e.phase = phase;
    e.x = x;
    e.y = y;
    push(std::move(e));
}

void InputFeed::touchDown(int contact, float x, float y) { touch(contact, TouchPhase::Began, x, y); }
void InputFeed::touchMove(int contact, float x, float y) { touch(contact, TouchPhase::Moved, x, y); }
void InputFeed::touchUp(int contact, float x, float y) { touch(contact, TouchPhase::Ended, x, y); }
void InputFeed::touchCancel(int contact, float x, float y) { touch(contact, TouchPhase::Canceled, x, y); }

void InputFeed::keyDown(KeyCode k) { key(k, true); }
void InputFeed::keyUp(KeyCode k) { key(k, false); }

bool InputFeed::key(std::string_view name, bool down) {
    const auto k = keyCodeFromName(name);
    // False means nothing was queued. True means the event is waiting, not that the key has
    // changed yet.
    if (!k || *k == KeyCode::None) return false;
    key(*k, down);
    return true;
}

bool InputFeed::keyDown(std::string_view name) { return key(name, true); }
bool InputFeed::keyUp(std::string_view name) { return key(name, false); }

void InputFeed::key(KeyCode k, bool down) {
    if (k == KeyCode::None || idx(k) >= kKeys) return;
    FeedEvent e;
    e.type = FeedEvent::Type::Key;
    e.key = k;
    e.down = down;
    push(std::move(e));
}

// The position is absolute. Movement comes from comparing the pointer before and after a sample,
// so several moves in one batch add up to a single delta.
void InputFeed::mouseMove(float x, float y) {
    FeedEvent e;
    e.type = FeedEvent::Type::MouseMove;
    e.x = x;
    e.y = y;
    push(std::move(e));
}

bool InputFeed::mouseButton(int button, bool down) {
    if (button < 0 || button > 2) return false;
    key(mouseKey(button), down);
    return true;
}

void InputFeed::button(const std::string& name, bool down) {
    FeedEvent e;
    e.type = FeedEvent::Type::Button;
    e.name = name;
    e.down = down;
    push(std::move(e));
}

void InputFeed::releaseAll() {
    FeedEvent e;
    e.type = FeedEvent::Type::ReleaseAll;
    // Clearing and adding happen under one lock, so no event slips in between. push() would lock
    // the same non-recursive mutex again, so the event is added directly.
    std::lock_guard<std::mutex> lock(feedMutex());
    queue().clear();
    queue().push_back(std::move(e));
}

// Includes events that a sample has put back, so a count above 0 right after sampling can mean
// that a second change is waiting.
std::size_t InputFeed::pending() {
    std::lock_guard<std::mutex> lock(feedMutex());
    return queue().size();
}

// --- cursor -------------------------------------------------------------------------------

CursorLockMode Cursor::lockState() { return state().lock; }
// Stores the mode for lockState() to return; sampling does not read it, so the pointer moves the
// same in each mode.
void Cursor::setLockState(CursorLockMode m) { state().lock = m; }

}  // namespace platform
