#pragma once
// Components kept in the order the engine's scene-wide lookups use: loaded-scene objects before
// persistent ones, each in creation order, then component order on the object.
#include <algorithm>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"

namespace platform {

inline bool objectOrderLess(const Component& a, const Component& b) {
    const GameObject& oa = a.gameObject();
    const GameObject& ob = b.gameObject();
    if (&oa != &ob) {
        if (oa.isPersistent() != ob.isPersistent()) return !oa.isPersistent();
        return oa.creationIndex() < ob.creationIndex();
    }
    for (const auto& c : oa.components()) {
        if (c.get() == &a) return &a != &b;
        if (c.get() == &b) return false;
    }
    return false;
}

// The enabled components of one kind, registered from OnEnable and OnDisable. Entries are handles,
// so a world cleared without callbacks leaves nothing dangling.
template <typename T>
class EnabledList {
public:
    void add(T* c) {
        prune();
        for (const auto& r : items_)
            if (r.get() == c) return;
        items_.push_back(Ref<T>(c));
    }
    void remove(T* c) {
        std::erase_if(items_, [c](const Ref<T>& r) { return !r || r.get() == c; });
    }
    void clear() { items_.clear(); }

    // Live, active and enabled entries in object order. The list itself is kept in that order, so
    // a frame that added nothing out of order sorts nothing.
    std::vector<T*> ordered() const {
        prune();
        const auto less = [](const Ref<T>& a, const Ref<T>& b) { return objectOrderLess(*a, *b); };
        if (!std::is_sorted(items_.begin(), items_.end(), less)) std::sort(items_.begin(), items_.end(), less);
        std::vector<T*> out;
        out.reserve(items_.size());
        for (const auto& r : items_)
            if (T* t = r.get(); t->isActiveAndEnabled()) out.push_back(t);
        return out;
    }

    // The first entry in object order that `pred` accepts, without sorting.
    template <typename P>
    T* first(P&& pred) const {
        T* best = nullptr;
        for (const auto& r : items_) {
            T* t = r.get();
            if (!t || !t->isActiveAndEnabled() || !pred(*t)) continue;
            if (!best || objectOrderLess(*t, *best)) best = t;
        }
        return best;
    }

private:
    void prune() const {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
    }
    mutable std::vector<Ref<T>> items_;
};

}  // namespace platform
