/*
 * Keeps the marks and their push distances in two parallel lists, oldest first, behind one
 * published instance. Add makes room, drops marks that are gone or covered, and derives the new
 * mark's distance from those it overlaps. Single entries leave through RemoveAt, which keeps the
 * indices of both lists matched.
 */
#include "combat/BulletMarkManager.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/World.h"

namespace game {

void BulletMarkManager::fields(platform::Fields& f) {
    Base::fields(f);
    f("maxMarks", maxMarks);
    f("marks", marks);
    f("pushDistances", pushDistances);
}

void BulletMarkManager::Start() {
    // The first manager to start holds the place; a later one does not replace it.
    if (!instance.get()) instance.publish(*this);
}

void BulletMarkManager::OnDestroy() { instance.withdraw(*this); }

void BulletMarkManager::RemoveAt(std::size_t i) {
    marks.erase(marks.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < pushDistances.size()) pushDistances.erase(pushDistances.begin() + static_cast<std::ptrdiff_t>(i));
}

float BulletMarkManager::Add(platform::GameObject* go) {
    BulletMarkManager* m = instance.get();
    if (!m) {
        m = &platform::GameObject::create("BulletMarkManager").addComponent<BulletMarkManager>();
        // Published at once, without waiting for Start, so that a further Add finds this manager
        // and makes no second one.
        instance.publish(*m);
    }
    // Scene data could leave the lists out of step.
    m->pushDistances.resize(m->marks.size(), 0.0001f);
    const platform::Vector3 p = go ? go->transform().position() : platform::Vector3(0.0f);
    const platform::Vector3 sc = go ? go->transform().localScale() : platform::Vector3(0.0f);
    // Half the diagonal of the mark's scale: a scale of (1, 1, 1) gives about 0.87, so marks
    // nearer than 0.17 count as covered and those nearer than 1.73 as overlapped.
    const float s = std::sqrt(0.25f * sc.x * sc.x + 0.25f * sc.y * sc.y + 0.25f * sc.z * sc.z);

    // A cap below 1 would never make room.
    const std::size_t cap = static_cast<std::size_t>(std::max(1, m->maxMarks));
    while (m->marks.size() >= cap) {
        platform::destroy(m->marks.front().get());
        m->RemoveAt(0);
    }

    float result = 0.0001f;
    for (std::size_t i = 0; i < m->marks.size();) {
        platform::GameObject* mark = m->marks[i].get();
        if (!mark || mark->destroyRequested()) {
            m->RemoveAt(i);
            // The next mark has moved into index i, so i must not advance.
            continue;
        }
        const float d = platform::distance(mark->transform().position(), p);
        if (d < 0.2f * s) {
            platform::destroy(mark);  // the new mark covers it
            m->RemoveAt(i);
            continue;
        }
        if (d < 2.0f * s) result = std::max(result, m->pushDistances[i]);
        ++i;
    }
    m->marks.emplace_back(go);
    // One step above the highest overlapped mark: neighbours at 0.0006 and 0.0011 give 0.0016, and
    // a mark on its own gets 0.0006.
    result += 0.0005f;
    m->pushDistances.push_back(result);
    return result;
}

void BulletMarkManager::ClearMarks() {
    BulletMarkManager* m = instance.get();
    if (!m) return;
    for (const auto& mark : m->marks) platform::destroy(mark.get());
    m->marks.clear();
    m->pushDistances.clear();
}

}  // namespace game
