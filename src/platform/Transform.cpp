/*
 * Computes world poses from local position, rotation and scale, moves objects within the
 * hierarchy, and searches it. World values are not cached here: each read climbs the parent chain,
 * which belongs to the GameObjects, and each world setter converts back to local values through
 * the parent. Changes to the local pose end in `touch()`. Transforms also share a list of moved
 * ones, where each remembers its own slot, and carry a watched mark that must hold for all
 * ancestors of a watched transform.
 */
#include "platform/Transform.h"

#include <functional>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace platform {

// Leaves the shared list without a search: the last entry takes this slot and learns its new
// index. It also works when this transform is itself the last entry.
Transform::~Transform() {
    if (movedSlot_ == kNotMoved) return;
    Transform* last = moved_.back();
    moved_[movedSlot_] = last;
    last->movedSlot_ = movedSlot_;
    moved_.pop_back();
}

// Call only while `movedSlot_` is kNotMoved; a second entry would overwrite the slot of the first,
// and the destructor would remove just one.
void Transform::listMoved() {
    movedSlot_ = moved_.size();
    moved_.push_back(this);
}

void Transform::takeMoved(std::vector<Transform*>& out) {
    out.clear();
    // The swap leaves `moved_` empty but with the caller's old storage, so a reused vector saves
    // allocations. Once taken, a transform no longer removes itself on destruction, so use the
    // pointers while their objects live.
    out.swap(moved_);
    for (Transform* t : out) t->movedSlot_ = kNotMoved;
}

void Transform::watchForColliders() {
    // Can stop at the first watched transform because everything above it is watched already;
    // `setParent` restores that rule after a move.
    for (Transform* t = this; t && !t->watched_; t = t->parent()) t->watched_ = true;
}

void Transform::fields(Fields& f) {
    f("position", localPosition_);
    if (f.mode() == Fields::Mode::Load) {
        // Scene data may give the rotation as Euler angles or as a quaternion (x, y, z, w).
        glm::vec3 e(0.0f);
        bool hasEuler = false;
        glm::vec4 q(localRotation_.x, localRotation_.y, localRotation_.z, localRotation_.w);
        const glm::vec4 before = q;
        f("rotation", q);
        // Untouched components mean no new rotation was given, so the stored one stays exactly as
        // it is.
        if (q != before) localRotation_ = quatFromComponents(q.x, q.y, q.z, q.w);
        // A value no scene would hold: if it is still there after the read, no angles were given.
        // When both forms are present the Euler angles win, being applied last.
        glm::vec3 marker(-1e30f);
        e = marker;
        f("euler", e);
        hasEuler = e != marker;
        if (hasEuler) localRotation_ = euler(e);
    } else {
        glm::vec4 q(localRotation_.x, localRotation_.y, localRotation_.z, localRotation_.w);
        f("rotation", q);
        // Copied component by component to match the source exactly; the glm constructor takes w
        // first.
        if (f.mode() == Fields::Mode::CloneWrite) localRotation_ = glm::quat(q.w, q.x, q.y, q.z);
        if (f.mode() == Fields::Mode::Dump) {
            glm::vec3 e = platform::eulerAngles(localRotation_);
            f("euler", e);
        }
    }
    f("scale", localScale_);
    if (f.mode() == Fields::Mode::Load || f.mode() == Fields::Mode::CloneWrite) touch();
}

void Transform::setLocalRotation(const glm::quat& q) {
    localRotation_ = quatFromComponents(q.x, q.y, q.z, q.w);
    touch();
}

glm::vec3 Transform::localEulerAngles() const { return platform::eulerAngles(localRotation_); }

void Transform::setLocalEulerAngles(const glm::vec3& e) {
    localRotation_ = euler(e);
    touch();
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parent();
    // Needs just the parent's pose, so the result does not depend on this transform's own rotation
    // or scale.
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
    touch();
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const glm::quat& q) {
    const glm::quat n = quatFromComponents(q.x, q.y, q.z, q.w);
    const Transform* p = parent();
    // World rotation is parent * local, so local is inverse(parent) * world; normalizing keeps
    // rounding errors from building up.
    localRotation_ = p ? glm::normalize(glm::inverse(p->rotation()) * n) : n;
    touch();
}

glm::vec3 Transform::eulerAngles() const { return platform::eulerAngles(rotation()); }

void Transform::setEulerAngles(const glm::vec3& e) { setRotation(euler(e)); }

// A product per axis that ignores rotations, so the skew of a turned child under an uneven scale
// does not show in it.
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::setForward(const glm::vec3& dir) {
    glm::quat q = rotation();
    // When `lookAlong` answers false the rotation stays as it was.
    if (lookAlong(q, dir)) setRotation(q);
}

void Transform::setUp(const glm::vec3& dir) { setRotation(fromToRotation(glm::vec3(0, 1, 0), dir)); }

// Scale, then rotate, then move, then the same in each ancestor. With scale 2, no rotation and
// position x = 1, a point at x = 3 lands at 7 in the parent's space.
glm::vec3 Transform::transformPoint(const glm::vec3& p) const {
    const glm::vec3 local = localRotation_ * (localScale_ * p) + localPosition_;
    const Transform* parentT = parent();
    return parentT ? parentT->transformPoint(local) : local;
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    const Transform* parentT = parent();
    // The steps of `transformPoint` undone in reverse, outermost parent first: 7 goes back to (7 -
    // 1) / 2 = 3. An axis scaled to 0 has no inverse and answers 0 instead of infinity.
    const glm::vec3 inParent = parentT ? parentT->inverseTransformPoint(world) : world;
    const glm::vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

glm::vec3 Transform::transformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

void Transform::rotate(const glm::vec3& e, Space space) {
    const glm::quat q = euler(e);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the world case multiplies
        // on the left of the world rotation.
        localRotation_ = glm::normalize(localRotation_ * q);
        touch();
    } else
        setRotation(q * rotation());
}

void Transform::rotate(const glm::vec3& axis, float degrees, Space space) {
    const glm::quat q = angleAxis(degrees, axis);
    if (space == Space::Self) {
        localRotation_ = glm::normalize(localRotation_ * q);
        touch();
    } else
        setRotation(q * rotation());
}

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat q = angleAxis(degrees, axis);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::translate(const glm::vec3& delta, Space space) {
    // The self case turns `delta` but does not scale it, so its length stays in world units.
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::lookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    glm::quat q = rotation();
    if (lookAlong(q, worldPoint - position(), worldUp)) setRotation(q);
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setParent(Transform* newParent, bool keepWorldPose) {
    GameObject& self = gameObject();
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == self.parent_) return;
    if (self.isTemplate() || (target && target->isTemplate())) {
        Log::error("Templates cannot be re-parented: \"" + self.name() + "\"");
        return;
    }
    // Starts at the target itself, so parenting an object to itself is refused as well.
    for (GameObject* cur = target; cur; cur = cur->parent_)
        if (cur == &self) {
            Log::error("Setting the parent of \"" + self.name() + "\" to \"" + target->name() +
                       "\" would create a cycle");
            return;
        }
    if (self.isDying() || (target && target->isDying())) return;

    // Read before detaching, since these values climb through the old parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    std::unique_ptr<GameObject> owned;
    if (GameObject* old = self.parent_) {
        auto& kids = old->children_;
        for (auto it = kids.begin(); it != kids.end(); ++it)
            if (it->get() == &self) {
                // Ownership has to move out before the erase, which would otherwise destroy the
                // object and everything below it.
                owned = std::move(*it);
                kids.erase(it);
                break;
            }
    } else {
        owned = World::get().detachRoot(self);
    }
    if (!owned) return;
    if (target) {
        target->adoptChild(std::move(owned));
    } else {
        self.parent_ = nullptr;
        World::get().adoptRoot(std::move(owned), self.isPersistent() ? Residence::Persistent : Residence::Scene);
    }
    if (keepWorldPose) {
        setPosition(worldPos);
        setRotation(worldRot);
        const glm::vec3 ps = target ? target->transform().lossyScale() : glm::vec3(1.0f);
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        // World scale 6 under a parent of scale 3 becomes 2; under a parent axis of 0 the world
        // value is kept as the local one.
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    // The new ancestors watch for the colliders below.
    if (watched_)
        for (Transform* t = parent(); t && !t->watched_; t = t->parent()) t->watched_ = true;
    // Needed even when the local values were kept, because a new parent changes the world pose.
    touch();
    World::get().refreshAfterReparent(self);
}

// Checks the whole chain, as an ancestor's move carries this transform along. A serial equal to
// `stamp` counts as already seen.
bool Transform::poseChangedSince(std::uint64_t stamp) const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (o->transform().poseSerial_ > stamp) return true;
    return false;
}

Transform& Transform::root() { return gameObject().root().transform(); }

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::child(int index) const {
    const auto& kids = gameObject().children();
    // The negative test comes first, because the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= kids.size()) return nullptr;
    return &kids[static_cast<std::size_t>(index)]->transform();
}

// A separate list, so the hierarchy may change while the caller loops over it. Dying children are
// included, unlike in `find`.
std::vector<Transform*> Transform::children() const {
    std::vector<Transform*> out;
    for (const auto& c : gameObject().children()) out.push_back(&c->transform());
    return out;
}

// Follows the first living child that matches each segment and never backtracks: with two children
// "a", "a/b" fails if just the second one has a "b".
Transform* Transform::find(const std::string& path) const {
    const GameObject* cur = &gameObject();
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        const std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (const auto& c : cur->children())
            if (c->name() == seg && !c->isDying()) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return &const_cast<GameObject*>(cur)->transform();
}

Transform* Transform::findDescendant(const std::string& name) const {
    for (const auto& c : gameObject().children()) {
        if (c->name() == name && !c->isDying()) return &c->transform();
        // Depth first: a match deep under the first child is found before a direct second child. A
        // dying child is not returned itself, yet its descendants are still searched.
        if (Transform* t = c->transform().findDescendant(name)) return t;
    }
    return nullptr;
}

bool Transform::isChildOf(const Transform& other) const {
    // Starts at this object, so a transform counts as a child of itself.
    for (const GameObject* cur = &gameObject(); cur; cur = cur->parent())
        if (cur == &other.gameObject()) return true;
    return false;
}

std::vector<Transform*> Transform::walk(bool includeSelf, bool includeInactive) {
    std::vector<Transform*> out;
    gameObject().visitPreOrder(includeInactive, [&](GameObject& g) {
        if (&g != &gameObject() || includeSelf) out.push_back(&g.transform());
        return true;
    });
    return out;
}

}  // namespace platform
