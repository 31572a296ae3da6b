#pragma once
// The pixels of atlas sprites: PNG pages beside an atlas's table, "atlases/pages/NAME.json"
// ({"pages": ["NAME.png", ...], "sprites": {"name": [page, x, y, width, height]}}, rectangles in
// page pixels from the top left, files in the same folder), written by scripts/make_atlas_pages.py from the tables. Read
// through libpng on first use of an atlas; an atlas without pages has no pixels.
#include <memory>
#include <optional>
#include <string>

#include "platform/device/Png.h"

namespace platform::ui {

struct SpritePixels {
    std::shared_ptr<const RgbaImage> page;
    std::string pageName;  // "<atlas>/<page index>": the same page gives the same name
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class AtlasPages {
public:
    // None when the atlas has no pages or the sprite no rectangle on them.
    static std::optional<SpritePixels> find(const std::string& atlas, const std::string& sprite);
    // Where "atlases/" is looked for; empty (the default): the content folder.
    static void setFolder(const std::string& contentDir);
    static void clear();
};

}  // namespace platform::ui
