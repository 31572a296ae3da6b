#pragma once
// A line through a list of points (two by default), in the renderer's local space unless it uses
// world space, with a width that runs from the start to the end.
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

class LineRenderer : public Renderer {
    PLATFORM_COMPONENT(LineRenderer, Renderer)
public:
    bool useWorldSpace = false;

    void fields(Fields& f) override;

    void setWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }

    // Points past the new count are dropped, new ones start at the origin; below 0 counts as 0.
    void setVertexCount(int count);
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // An index outside the list is ignored with a log.
    void setPosition(int index, const Vector3& position);
    // The origin for an index outside the list.
    Vector3 position(int index) const;
    Vector3 worldPosition(int index) const;

private:
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    std::vector<Vector3> positions_{Vector3{0.0f, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, 1.0f}};
};

}  // namespace platform
