#pragma once
// The built-in primitive meshes as triangle lists, each filling the unit box centred on the
// origin (the quad and the plane lie flat: the quad faces -z, the plane faces +y), so a
// renderer's size scales them. Pure data, no drawing library.
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Renderer.h"

namespace app::window {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Three vertices a triangle. MeshKind::None gives the box.
std::vector<MeshVertex> primitiveMesh(platform::MeshKind kind);

// A capsule of the given height and radius along y (height including the caps), centred.
std::vector<MeshVertex> capsuleMesh(float radius, float height);

}  // namespace app::window
