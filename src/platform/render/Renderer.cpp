/*
 * Manages a renderer's material slots as two parallel lists: references to shared assets, and
 * owned copies that start out null. Asking for material or materials fills the copies on demand
 * through copyOf, while drawnMaterial reads without creating any. Assigning or loading materials
 * resets the affected copies, so the next access clones the new asset.
 */
#include "platform/render/Renderer.h"

#include <array>
#include <string>
#include <utility>

#include "platform/Transform.h"

namespace platform {

Renderer::~Renderer() = default;

namespace {
constexpr std::array<std::pair<MeshKind, const char*>, 7> kMeshNames{{{MeshKind::None, ""},
                                                                       {MeshKind::Box, "box"},
                                                                       {MeshKind::Sphere, "sphere"},
                                                                       {MeshKind::Capsule, "capsule"},
                                                                       {MeshKind::Cylinder, "cylinder"},
                                                                       {MeshKind::Plane, "plane"},
                                                                       {MeshKind::Quad, "quad"}}};
}  // namespace

const char* toString(MeshKind k) {
    for (const auto& [kind, name] : kMeshNames)
        if (kind == k) return name;
    return "";
}

std::optional<MeshKind> meshKindFromName(std::string_view name) {
    for (const auto& [kind, text] : kMeshNames)
        if (name == text) return kind;
    return std::nullopt;
}

void Renderer::fields(Fields& f) {
    Base::fields(f);
    f("materials", shared_);
    // The mesh travels as its name in every mode. When saving, the name simply maps back to the
    // same kind; an unknown name reports a failure and leaves mesh as it was.
    std::string meshName = toString(mesh);
    f("mesh", meshName);
    if (const auto kind = meshKindFromName(meshName)) mesh = *kind;
    else f.fail("mesh \"" + meshName + "\" is not one of box, sphere, capsule, cylinder, plane, quad");
    f("size", size);
    // The slots may now hold other assets, so copies of the former ones are dropped. One null
    // entry per slot keeps the lists parallel.
    if (f.mode() == Fields::Mode::Load || f.mode() == Fields::Mode::CloneWrite) {
        copies_.clear();
        copies_.resize(shared_.size());
    }
}

void Renderer::setSharedMaterials(std::vector<Ref<Material>> materials) {
    // This renderer's own copies assigned back stay alive as the copies of their new slots.
    std::vector<std::unique_ptr<Material>> kept(materials.size());
    // Matching must finish before shared_ and copies_ are replaced. Moving a copy out nulls its
    // old entry, so a copy assigned to two slots is owned by the first; the second slot clones it
    // at its next access.
    for (std::size_t i = 0; i < materials.size(); ++i)
        for (auto& c : copies_)
            if (c && materials[i] == c.get()) {
                kept[i] = std::move(c);
                break;
            }
    shared_ = std::move(materials);
    copies_ = std::move(kept);
}

Material* Renderer::sharedMaterial() const { return shared_.empty() ? nullptr : shared_[0].get(); }

void Renderer::setSharedMaterial(Material* material) {
    // Keep the copy alive until the slot no longer refers to it (it may be the one assigned).
    std::unique_ptr<Material> old;
    if (shared_.empty()) {
        shared_.emplace_back();
        copies_.resize(1);
    } else {
        // Needs copies_ to be as long as shared_. Taking the copy out leaves a null entry, which
        // makes copyOf clone the new asset later.
        old = std::move(copies_[0]);
    }
    shared_[0] = Ref<Material>(material);
    if (old && old.get() == material) {
        // Assigning this renderer's own copy keeps it as the copy of slot 0.
        copies_[0] = std::move(old);
    }
}

// The slot must be below shared_.size(). An empty slot gives null and stores nothing, so an asset
// assigned later is still picked up.
Material* Renderer::copyOf(std::size_t slot) {
    if (copies_.size() != shared_.size()) copies_.resize(shared_.size());
    if (!copies_[slot]) {
        Material* asset = shared_[slot].get();
        if (!asset) return nullptr;
        copies_[slot] = asset->clone();
    }
    return copies_[slot].get();
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    out.reserve(shared_.size());
    // This clones the asset of every filled slot that has no copy yet, even if the caller wants
    // just one.
    for (std::size_t i = 0; i < shared_.size(); ++i) out.push_back(copyOf(i));
    return out;
}

Material* Renderer::material() { return shared_.empty() ? nullptr : copyOf(0); }

Material* Renderer::drawnMaterial(int slot) const {
    // The negative test comes first, because a negative slot cast to size_t would become a huge
    // index.
    if (slot < 0 || static_cast<std::size_t>(slot) >= shared_.size()) return nullptr;
    const auto i = static_cast<std::size_t>(slot);
    if (i < copies_.size() && copies_[i]) return copies_[i].get();
    return shared_[i].get();
}

}  // namespace platform
