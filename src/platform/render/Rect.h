#pragma once
// An axis-aligned rectangle: position of its minimum corner and its size.
#include "platform/Fields.h"
#include "platform/math.h"

namespace platform {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open: the minimum edges are inside, the maximum edges are not.
    bool contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    void fields(Fields& f) {
        f("x", x);
        f("y", y);
        f("width", width);
        f("height", height);
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform
