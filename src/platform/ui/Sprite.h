#pragma once
// Sprites: a named picture from an atlas, a table of sprite names with their pixel sizes.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Widget.h"

namespace platform::ui {

class Atlas {
public:
    using Table = std::map<std::string, glm::ivec2>;

    // Atlases come from the content folder's "atlases/NAME.json" ({"sprites": {"name": [w, h]}}),
    // read on first use, or are defined in code; a definition replaces the table of that name.
    static void define(const std::string& atlas, Table sprites);
    static void add(const std::string& atlas, const std::string& sprite, int width, int height);
    static std::optional<glm::ivec2> find(const std::string& atlas, const std::string& sprite);
    static bool has(const std::string& atlas);
    // Reads every "*.json" of a folder; answers false (with an error log) on bad data.
    static bool loadFolder(const std::string& dir);
    // The sprites a content folder's atlas file holds (none when there is no such file); nothing
    // when the file is not an atlas, which its reader reports when the game reads it.
    static std::optional<std::vector<std::string>> spriteNames(const std::string& folder, const std::string& atlas);
    static void clear();
};

class Sprite : public Widget {
    PLATFORM_COMPONENT(Sprite, Widget)
public:
    static constexpr const char* kDefaultAtlas = "UI";
    std::string atlas = kDefaultAtlas;

    void fields(Fields& f) override;

    const std::string& spriteName() const { return spriteName_; }
    // Kept as written even when the atlas lacks it; such a name draws nothing and is logged once.
    void setSpriteName(const std::string& name);
    // The atlas entry's pixel size, when the atlas has the name.
    std::optional<glm::ivec2> spriteSize() const;
    // Local scale x and y = the entry's pixel size (z unchanged); a missing name changes nothing.
    void MakePixelPerfect();

    bool isDrawn() const override;

    // Test hook: called with every name written.
    std::function<void(const std::string&)> onSpriteSet;

private:
    void reportIfMissing() const;
    std::string spriteName_;
};

}  // namespace platform::ui
