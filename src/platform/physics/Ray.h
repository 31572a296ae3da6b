#pragma once
// A half-line in world space: cameras make them, casts take them.
#include "platform/math.h"

namespace platform {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const glm::vec3& o, const glm::vec3& d) : origin(o), direction(d) {}
    glm::vec3 getPoint(float distance) const { return origin + platform::normalize(direction) * distance; }
};

}  // namespace platform
