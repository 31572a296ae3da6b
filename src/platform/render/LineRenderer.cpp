/*
 * Stores the points and widths of a line and answers its points in local or world space. Indices
 * are checked on reading and writing, so a bad one never reaches the list.
 */
#include "platform/render/LineRenderer.h"

#include <string>

#include "platform/Log.h"
#include "platform/Transform.h"

namespace platform {

void LineRenderer::fields(Fields& f) {
    Base::fields(f);
    f("useWorldSpace", useWorldSpace);
    f("startWidth", startWidth_);
    f("endWidth", endWidth_);
    f("positions", positions_);
}

void LineRenderer::setVertexCount(int count) {
    // Points below the new count keep their values. Negative counts are caught before the cast,
    // which would turn -1 into a huge size.
    positions_.resize(count < 0 ? 0u : static_cast<std::size_t>(count), Vector3{0.0f, 0.0f, 0.0f});
}

void LineRenderer::setPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::once("platform.line.index", LogLevel::Warning,
                  "Line renderer: point " + std::to_string(index) + " does not exist");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::position(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3{0.0f, 0.0f, 0.0f};
    return positions_[static_cast<std::size_t>(index)];
}

Vector3 LineRenderer::worldPosition(int index) const {
    const Vector3 p = position(index);
    // Local points are transformed at each call, so they follow the object as it moves.
    return useWorldSpace ? p : transform().transformPoint(p);
}

}  // namespace platform
