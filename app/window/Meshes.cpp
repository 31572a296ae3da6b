/*
 * Builds the primitive shapes as plain lists of triangles, with no index sharing between them.
 * Flat shapes are put together from four-cornered patches, while round ones sweep a profile around
 * the y axis. A profile maps a height parameter to a ring's radius, height and normal, so sphere,
 * cylinder wall and capsule share one sweep. The cylinder adds discs to close its ends.
 */
#include "Meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app::window {

namespace {

using platform::MeshKind;

// Shared by the sweep and the discs, so a cylinder's caps meet its wall at the same points; 16
// slices are 22.5 degrees each.
constexpr int kSlices = 16;
constexpr int kStacks = 8;

// Splits the patch along the diagonal from a to c, so the corners must be given in order around
// its edge.
void quad(std::vector<MeshVertex>& out, const MeshVertex& a, const MeshVertex& b, const MeshVertex& c,
          const MeshVertex& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

std::vector<MeshVertex> box() {
    std::vector<MeshVertex> out;
    // Each face: its normal and two axes spanning it.
    const glm::vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                   {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                                   {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    for (const auto& f : faces) {
        // The axes are halved to reach from the centre to an edge. For the +x face the centre is
        // (0.5, 0, 0) and the first corner (0.5, -0.5, -0.5). Corners are repeated per face, which
        // keeps the normals flat.
        const glm::vec3 n = f[0], u = f[1] * 0.5f, v = f[2] * 0.5f, c = n * 0.5f;
        quad(out, {c - u - v, n, {0, 0}}, {c + u - v, n, {1, 0}}, {c + u + v, n, {1, 1}}, {c - u + v, n, {0, 1}});
    }
    return out;
}

// A surface of revolution around y: `profile(t)` answers (radius, y, normal's radial and y parts)
// for t from 0 (bottom) to 1 (top).
template <typename Profile>
std::vector<MeshVertex> lathe(int stacks, Profile profile) {
    std::vector<MeshVertex> out;
    auto vertex = [&](int slice, int stack) {
        const float t = static_cast<float>(stack) / static_cast<float>(stacks);
        // Slice 16 lands on the angle of slice 0 but has u = 1, so the texture closes at the seam
        // instead of running backwards.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(slice) / kSlices;
        const glm::vec4 p = profile(t);  // radius, y, normal radial, normal y
        const glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
        // The tiny upward part keeps normalize from dividing by zero if a profile gives a zero
        // normal.
        const glm::vec3 n = glm::normalize(glm::vec3(dir.x * p.z, p.w, dir.z * p.z) + glm::vec3(0, 1e-6f, 0));
        return MeshVertex{glm::vec3(dir.x * p.x, p.y, dir.z * p.x), n,
                          {static_cast<float>(slice) / kSlices, t}};
    };
    for (int st = 0; st < stacks; ++st)
        for (int sl = 0; sl < kSlices; ++sl)
            quad(out, vertex(sl, st), vertex(sl, st + 1), vertex(sl + 1, st + 1), vertex(sl + 1, st));
    return out;
}

// A fan of separate triangles around the centre, all with the same vertical normal; normalY is 1
// for a top and -1 for a bottom.
void disc(std::vector<MeshVertex>& out, float y, float radius, float normalY) {
    const glm::vec3 n(0, normalY, 0);
    for (int sl = 0; sl < kSlices; ++sl) {
        const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(sl) / kSlices;
        const float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(sl + 1) / kSlices;
        const glm::vec3 p0(std::cos(a0) * radius, y, std::sin(a0) * radius);
        const glm::vec3 p1(std::cos(a1) * radius, y, std::sin(a1) * radius);
        out.insert(out.end(), {MeshVertex{{0, y, 0}, n, {0.5f, 0.5f}}, MeshVertex{p0, n, {0, 0}}, MeshVertex{p1, n, {1, 0}}});
    }
}

std::vector<MeshVertex> sphere() {
    return lathe(kStacks, [](float t) {
        // Latitude from -90 to 90 degrees. At t = 0.5 it is 0, giving the equator: radius 0.5,
        // height 0 and a level normal.
        const float phi = std::numbers::pi_v<float> * (t - 0.5f);
        return glm::vec4(0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi));
    });
}

std::vector<MeshVertex> cylinder() {
    // One stack is enough for a straight wall, whose normal has no vertical part.
    auto out = lathe(1, [](float t) { return glm::vec4(0.5f, t - 0.5f, 1.0f, 0.0f); });
    disc(out, 0.5f, 0.5f, 1.0f);
    disc(out, -0.5f, 0.5f, -1.0f);
    return out;
}

}  // namespace

std::vector<MeshVertex> capsuleMesh(float radius, float height) {
    radius = std::max(radius, 0.0f);
    // With height 3 and radius 0.5 this is 1, so the straight part runs from -1 to 1. A height
    // below twice the radius gives 0, and the result is a sphere of that radius, taller than
    // asked.
    const float half = std::max(height * 0.5f - radius, 0.0f);  // half the straight part
    // Stacks: a hemisphere, the straight part, a hemisphere.
    const int capStacks = kStacks / 2;
    return lathe(2 * capStacks + 1, [&](float t) {
        // Counts stacks, here 0 to 9: up to 4 is the lower cap, 4 to 5 the straight part, from 5
        // the upper cap. Neighbouring formulas agree at 4 and 5, so rounding to either side gives
        // the same ring.
        const float s = t * static_cast<float>(2 * capStacks + 1);
        if (s <= static_cast<float>(capStacks)) {
            const float phi = std::numbers::pi_v<float> * 0.5f * (s / capStacks - 1.0f);
            return glm::vec4(radius * std::cos(phi), -half + radius * std::sin(phi), std::cos(phi), std::sin(phi));
        }
        if (s >= static_cast<float>(capStacks + 1)) {
            const float phi = std::numbers::pi_v<float> * 0.5f * ((s - capStacks - 1) / capStacks);
            return glm::vec4(radius * std::cos(phi), half + radius * std::sin(phi), std::cos(phi), std::sin(phi));
        }
        return glm::vec4(radius, -half + 2.0f * half * (s - capStacks), 1.0f, 0.0f);
    });
}

std::vector<MeshVertex> primitiveMesh(MeshKind kind) {
    switch (kind) {
        case MeshKind::None:
        case MeshKind::Box: return box();
        case MeshKind::Sphere: return sphere();
        // At these proportions there is no straight part, so the shape is a sphere filling the
        // unit box.
        case MeshKind::Capsule: return capsuleMesh(0.5f, 1.0f);
        case MeshKind::Cylinder: return cylinder();
        case MeshKind::Plane: {
            std::vector<MeshVertex> out;
            const glm::vec3 n(0, 1, 0);
            quad(out, {{-0.5f, 0, -0.5f}, n, {0, 0}}, {{-0.5f, 0, 0.5f}, n, {0, 1}}, {{0.5f, 0, 0.5f}, n, {1, 1}},
                 {{0.5f, 0, -0.5f}, n, {1, 0}});
            return out;
        }
        case MeshKind::Quad: {
            std::vector<MeshVertex> out;
            const glm::vec3 n(0, 0, -1);
            quad(out, {{-0.5f, -0.5f, 0}, n, {0, 0}}, {{0.5f, -0.5f, 0}, n, {1, 0}}, {{0.5f, 0.5f, 0}, n, {1, 1}},
                 {{-0.5f, 0.5f, 0}, n, {0, 1}});
            return out;
        }
    }
    // Reached only by a value outside the cases above, which is drawn as a box.
    return box();
}

}  // namespace app::window
