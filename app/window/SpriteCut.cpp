/*
 * Splits a sprite's rectangle on an atlas page into few pieces, so that transparent areas are not
 * drawn and flat areas need no texture. It classifies square cells, joins like cells along a row,
 * then merges equal runs downwards. Pieces are in texels relative to the sprite's corner, and the
 * rectangle must lie within the page.
 */
#include "SpriteCut.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace app::window {

namespace {

// Edge cells are cut short: a width of 40 gives cells of 16, 16 and 8.
constexpr int kCell = 16;  // texels

}  // namespace

std::vector<SpritePiece> cutSprite(const platform::RgbaImage& page, int x, int y, int width, int height) {
    // Cells of the sprite, each blank, of one colour or sampled; runs of like cells in a row join,
    // then like runs in the rows below.
    std::vector<SpritePiece> done, open;
    for (int cy = 0; cy < height; cy += kCell) {
        const int cy1 = std::min(cy + kCell, height);
        std::vector<SpritePiece> row;
        for (int cx = 0; cx < width; cx += kCell) {
            const int cx1 = std::min(cx + kCell, width);
            const std::uint8_t* first = &page.rgba[(static_cast<std::size_t>(y + cy) * page.width + x + cx) * 4];
            bool blank = true, one = true;
            for (int ty = cy; ty < cy1; ++ty)
                for (int tx = cx; tx < cx1; ++tx) {
                    const std::uint8_t* t = &page.rgba[(static_cast<std::size_t>(y + ty) * page.width + x + tx) * 4];
                    blank = blank && t[3] == 0;
                    one = one && std::equal(t, t + 4, first);
                }
            if (blank) continue;
            SpritePiece p{cx, cy, cx1, cy1, !one,
                    one ? glm::vec4(first[0], first[1], first[2], first[3]) / 255.0f : glm::vec4(1.0f)};
            // A skipped blank cell leaves a gap, so runs on either side stay separate.
            if (!row.empty() && row.back().x1 == cx && row.back().sampled == p.sampled && row.back().color == p.color)
                row.back().x1 = cx1;
            else
                row.push_back(p);
        }
        std::vector<SpritePiece> next;
        for (SpritePiece& p : row) {
            auto above = std::find_if(open.begin(), open.end(), [&](const SpritePiece& o) {
                return o.x0 == p.x0 && o.x1 == p.x1 && o.sampled == p.sampled && o.color == p.color;
            });
            // The run takes over the piece above by adopting its top.
            if (above != open.end()) {
                p.y0 = above->y0;
                open.erase(above);
            }
            next.push_back(p);
        }
        // Pieces still open found no match in this row and cannot grow further.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

}  // namespace app::window
