#pragma once
// Objects: name, tag, layer, active flags, one transform and an ordered list of components.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace platform {

enum class Residence { Template, Scene, Persistent };

class GameObject;
// The world's lists of root objects; a root knows its own place in its list.
using RootList = std::list<std::unique_ptr<GameObject>>;

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // An empty active root object in the loaded scene.
    static GameObject& create(const std::string& name);

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Sets the own flag only.
    void setActive(bool on);
    // Sets the own flag of the object and of every descendant, in pre-order.
    void setActiveRecursively(bool on);

    Residence residence() const { return residence_; }
    bool isTemplate() const { return residence_ == Residence::Template; }
    bool isPersistent() const;
    std::uint64_t creationIndex() const { return creationIndex_; }

    // --- components ---
    template <typename T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = detail::componentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = detail::componentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        visitPreOrder(includeInactive, [&](GameObject& o) {
            if (!found) found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        visitPreOrder(includeInactive, [&](GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <typename T>
    T& addComponent() {
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        attachComponent(std::move(owned));
        return ref;
    }
    // Takes a component made elsewhere (scene data, the registry) and runs its creation as documented.
    Component& attachComponent(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- hierarchy (the transform forwards here) ---
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject& root();

    // By-name message to this object's components.
    void sendMessage(const std::string& name, const Arg& arg = {}, bool requireReceiver = true);

    // --- lookups among objects active in the hierarchy (loaded scene, then persistent objects) ---
    // A name with "/" is a path from a root.
    static GameObject* find(const std::string& nameOrPath);
    static GameObject* findWithTag(const std::string& tag);
    static std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag);

    // Depth-first pre-order; `fn` answers false to stop. Without includeInactive, inactive subtrees are skipped.
    template <typename F>
    bool visitPreOrder(bool includeInactive, F&& fn) {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!fn(*this)) return false;
        for (const auto& c : children_)
            if (!c->visitPreOrder(includeInactive, fn)) return false;
        return true;
    }

    // --- engine use: building trees without running callbacks ---
    void attachUnwoken(std::unique_ptr<Component> c);
    void adoptChild(std::unique_ptr<GameObject> child);
    void setActiveSelfRaw(bool on) { activeSelf_ = on; }

    // Being torn down or destroyed: lookups skip it.
    bool isDying() const { return dying_; }
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class World;
    friend class Transform;
    friend class SceneBuilder;

    // The union of its components' per-frame steps, after a component left.
    void refreshSteps();

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Residence residence_ = Residence::Template;
    std::uint64_t creationIndex_ = 0;
    std::size_t registryIndex_ = 0;
    bool destroyRequested_ = false;
    bool dying_ = false;
    unsigned steps_ = 0;  // union of its components' per-frame steps
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    RootList* rootList_ = nullptr;  // set while a root of the world
    RootList::iterator rootSlot_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <typename T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

}  // namespace platform
