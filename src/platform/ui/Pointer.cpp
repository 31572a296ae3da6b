/*
 * Turns the frame's pointer samples into method calls on the objects under them. route() takes one
 * set of samples and runs two separate passes over it: the toolkit's, with a track for each
 * pointer, and the engine collider one, which follows a single pointer. Both compare a sample with
 * what its track kept from the previous call, so hover, press and release come from changes.
 * Feeds, tracks and the picker share one process-wide state, and tracks hold objects by Ref
 * because an object may be gone by the next frame.
 */
#include "platform/ui/Pointer.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetCollider.h"

namespace platform::ui {

namespace {

struct PointerTrack {
    Ref<GameObject> over;
    Ref<GameObject> pressed;
    bool down = false;
    bool seen = false;
};

struct ColliderTrack {
    Ref<GameObject> over;
    Ref<GameObject> pressedOn;
    bool down = false;
};

struct RouterState {
    // Scripted feed.
    std::optional<PointerSample> mouse;
    std::map<int, PointerSample> touches;
    Pointer::Source source;
    Pointer::ColliderPicker picker;
    // Routing.
    std::map<int, PointerTrack> tracks;
    ColliderTrack collider;
    const PointerSample* current = nullptr;
    Ref<GameObject> currentOver;
};

RouterState& state() {
    static RouterState s;
    return s;
}

// Tested again at each delivery, because an earlier handler in the same frame may have destroyed
// or deactivated the object.
bool live(const GameObject* o) { return o && o->alive() && !o->isDying() && o->activeInHierarchy(); }

// Every component of the object with a by-name handler, enabled or not, in component order.
void deliver(GameObject* o, const char* name, const Arg& arg = {}) {
    if (!live(o)) return;
    const ArgType type = argType(arg);
    // Gathered before the first call, so a handler that adds a component does not disturb the loop
    // over the object's list.
    std::vector<Component*> receivers;
    for (const auto& c : o->components())
        if (c->methods().find(name, type)) receivers.push_back(c.get());
    for (Component* c : receivers) World::get().callMethod(*c, name, arg, "event");
}

struct Candidate {
    GameObject* object = nullptr;
    int depth = 0;
    float z = 0.0f;
    std::uint64_t order = 0;
};

// One pass over the world's objects that keeps the best candidate so far. The creation index is
// the last thing compared, so the result does not depend on the order of the visit. Answers null
// when no box contains the point.
template <typename Better>
GameObject* pick(const glm::vec2& screen, Better better) {
    std::optional<Candidate> best;
    World::get().forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        const WidgetCollider* wc = o.getComponent<WidgetCollider>();
        if (!wc || !wc->enabled()) return;
        const UiRoot* root = UiRoot::of(o);
        if (!root || !root->gameObject().activeInHierarchy()) return;
        const auto box = wc->box(*root);
        if (!box || !box->contains(root->screenToUi(screen))) return;
        const Widget* w = o.getComponent<Widget>();
        // A collider without a widget competes at depth 0.
        Candidate c{&o, w ? w->depth() : 0, box->z, o.creationIndex()};
        if (!best || better(c, *best)) best = c;
    });
    return best ? best->object : nullptr;
}

// Sets the current pointer for the length of fn, then puts the previous one back, so a nested call
// leaves the outer event's answers as they were. The sample is held by address and must outlive
// fn.
void withCurrent(const PointerSample& sample, GameObject* over, const std::function<void()>& fn) {
    RouterState& s = state();
    const PointerSample* savedSample = s.current;
    Ref<GameObject> savedOver = s.currentOver;
    s.current = &sample;
    s.currentOver = over;
    fn();
    s.current = savedSample;
    s.currentOver = savedOver;
}

void routeToolkit(const std::vector<PointerSample>& samples) {
    RouterState& s = state();
    for (auto& [id, t] : s.tracks) t.seen = false;
    for (const PointerSample& sample : samples) {
        PointerTrack& t = s.tracks[sample.id];
        t.seen = true;
        GameObject* hit = hitTest(sample.position);
        withCurrent(sample, hit, [&] {
            const bool isMouse = sample.id == Pointer::kMouse;
            // The new target is stored before the two calls, so a handler that asks for the
            // hovered object already gets the new one.
            if (isMouse && t.over.get() != hit) {
                GameObject* old = t.over.get();
                t.over = hit;
                if (old) deliver(old, "OnHover", false);
                if (hit) deliver(hit, "OnHover", true);
            } else if (!isMouse) {
                t.over = hit;
            }
            // Only the change from up to down records the pressed object; moving onto another
            // object while held does not change it.
            if (sample.down && !t.down) {
                t.down = true;
                t.pressed = hit;
                if (hit) deliver(hit, "OnPress", true);
            }
            // Follows the pressed object, not the hit one, so a drag goes on when the pointer
            // leaves the slider. It also runs in the press frame, so a press alone moves the
            // slider to that point.
            if (sample.down && live(t.pressed.get())) {
                if (Slider* slider = t.pressed->getComponent<Slider>(); slider && slider->enabled()) {
                    if (const UiRoot* root = UiRoot::of(*t.pressed)) slider->dragTo(root->screenToUi(sample.position));
                }
            }
            if (!sample.down && t.down) {
                t.down = false;
                GameObject* pressed = t.pressed.get();
                t.pressed.reset();
                if (live(pressed)) {
                    deliver(pressed, "OnPress", false);
                    // OnPress(false) runs first, and deliver checks the object again: if that
                    // handler deactivates it, no click arrives.
                    if (pressed == hit) deliver(pressed, "OnClick");
                }
            }
        });
    }
    // A pointer that vanished is released without a click.
    for (auto it = s.tracks.begin(); it != s.tracks.end();) {
        PointerTrack& t = it->second;
        if (!t.seen) {
            // Stands in for the missing sample so that handlers can still read the pointer's id;
            // its position is zero and nothing is under it.
            PointerSample gone{it->first, {}, false};
            GameObject* pressed = t.down ? t.pressed.get() : nullptr;
            GameObject* over = it->first == Pointer::kMouse ? t.over.get() : nullptr;
            withCurrent(gone, nullptr, [&] {
                if (over) deliver(over, "OnHover", false);
                if (live(pressed)) deliver(pressed, "OnPress", false);
            });
            it = s.tracks.erase(it);
        } else if (it->first != Pointer::kMouse && !t.down) {
            it = s.tracks.erase(it);  // a touch ends with its release
        } else {
            ++it;
        }
    }
}

void routeColliders(const std::vector<PointerSample>& samples) {
    RouterState& s = state();
    ColliderTrack& t = s.collider;
    const PointerSample* p = nullptr;
    // The mouse wins whenever it has a sample; otherwise finger 0 is followed, and other fingers
    // raise no collider events.
    for (const auto& sample : samples)
        if (sample.id == Pointer::kMouse) p = &sample;
    if (!p)
        for (const auto& sample : samples)
            if (sample.id == 0) p = &sample;

    GameObject* now = nullptr;
    bool released = false;
    if (p) {
        now = s.picker ? s.picker(p->position) : nearestWidgetCollider(p->position);
        // Worked out before t.down is overwritten below, since it needs the state from the last
        // call.
        released = !p->down && t.down;
        // Fixed at the moment of the press: pressing on empty space and sliding onto a collider
        // gives no click there.
        if (p->down && !t.down) t.pressedOn = now;
        t.down = p->down;
    } else if (t.down) {
        // The pointer vanished while down: `released` stays false, so the press is forgotten
        // without a click.
        t.down = false;
        t.pressedOn.reset();
    }
    // The release-as-click comes before an exit in the same frame.
    if (released) {
        GameObject* pressedOn = t.pressedOn.get();
        t.pressedOn.reset();
        if (pressedOn && pressedOn == now) deliver(pressedOn, "OnMouseUpAsButton");
    }
    // A touch ends with its release: the pointer is over nothing after it.
    if (p && p->id != Pointer::kMouse && !p->down) now = nullptr;
    GameObject* old = t.over.get();
    if (old != now) {
        t.over = now;
        if (old) deliver(old, "OnMouseExit");
        if (now) deliver(now, "OnMouseEnter");
    }
    // Runs after the enter call, so the first frame over a collider gets both.
    if (now) deliver(now, "OnMouseOver");
}

}  // namespace

void Pointer::inject(const glm::vec2& position, bool down) { state().mouse = PointerSample{kMouse, position, down}; }

void Pointer::removeMouse() { state().mouse.reset(); }

void Pointer::injectTouch(int finger, const glm::vec2& position, bool down) {
    // Negative ids are refused because -1 is the mouse's id.
    if (finger < 0) return;
    state().touches[finger] = PointerSample{finger, position, down};
}

void Pointer::setSource(Source source) { state().source = std::move(source); }

void Pointer::clearSource() { state().source = nullptr; }

std::vector<PointerSample> Pointer::samples() {
    RouterState& s = state();
    std::vector<PointerSample> out;
    // A source replaces the scripted mouse and touches completely. Sorting by id puts the mouse,
    // at -1, ahead of the fingers.
    if (s.source) {
        out = s.source();
        std::stable_sort(out.begin(), out.end(), [](const PointerSample& a, const PointerSample& b) {
            return a.id < b.id;
        });
        return out;
    }
    if (s.mouse) out.push_back(*s.mouse);
    for (const auto& [id, t] : s.touches) out.push_back(t);
    return out;
}

const PointerSample* Pointer::current() { return state().current; }

bool Pointer::currentIsMouse() { return state().current && state().current->id == kMouse; }

GameObject* Pointer::currentOver() { return state().currentOver.get(); }

GameObject* Pointer::hovered() {
    auto it = state().tracks.find(kMouse);
    return it == state().tracks.end() ? nullptr : it->second.over.get();
}

void Pointer::setColliderPicker(ColliderPicker picker) { state().picker = std::move(picker); }

// The samples are read once, so both passes see the same frame even if a handler injects new input
// during the first.
void Pointer::route() {
    const std::vector<PointerSample> samples = Pointer::samples();
    routeToolkit(samples);
    routeColliders(samples);
    // Scripted touches that were released have been seen once.
    for (auto it = state().touches.begin(); it != state().touches.end();)
        it = it->second.down ? std::next(it) : state().touches.erase(it);
}

// Also drops the source and the collider picker, not just the tracks.
void Pointer::reset() { state() = RouterState{}; }

GameObject* hitTest(const glm::vec2& screen) {
    return pick(screen, [](const Candidate& a, const Candidate& b) {
        // Depth decides before distance: depth 5 at z 10 beats depth 3 at z 0. At equal depth the
        // smaller z wins, then the higher creation index.
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.z != b.z) return a.z < b.z;
        return a.order > b.order;
    });
}

GameObject* nearestWidgetCollider(const glm::vec2& screen) {
    return pick(screen, [](const Candidate& a, const Candidate& b) {
        if (a.z != b.z) return a.z < b.z;
        return a.order > b.order;
    });
}

}  // namespace platform::ui
