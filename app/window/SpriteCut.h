#pragma once
// A large sprite's texels in rectangles: blank ones are left out and those of one colour can be
// drawn without sampling, since a software rasteriser pays for every texel fetched and every
// pixel blended. Pure data, no drawing library.
#include <vector>

#include <glm/glm.hpp>

#include "platform/device/Png.h"

namespace app::window {

// Texels from the sprite's top left, x0 and y0 included, x1 and y1 not.
struct SpritePiece {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool sampled = true;
    glm::vec4 color{1.0f};  // the texels' own (0..1), when not sampled
};

// The sprite at (x, y) of `page`, `width` by `height` texels, as pieces that do not overlap and
// cover every texel that is not fully transparent.
std::vector<SpritePiece> cutSprite(const platform::RgbaImage& page, int x, int y, int width, int height);

}  // namespace app::window
