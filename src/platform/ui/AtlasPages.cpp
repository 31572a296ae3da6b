/*
 * Looks up the page image and rectangle of an atlas sprite, reading an atlas from disk the first
 * time it is asked for. find goes to a cache shared through state(); on a miss readPages parses
 * the JSON table, decodes its PNG pages and checks each rectangle. The result is kept under the
 * atlas name, failures included, until setFolder, clear or the reset hook drops it.
 */
#include "platform/ui/AtlasPages.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/World.h"

namespace platform::ui {

namespace {

namespace fs = std::filesystem;

struct Pages {
    std::vector<std::shared_ptr<const RgbaImage>> images;
    std::map<std::string, SpritePixels> sprites;
};

struct PagesState {
    std::string folder;
    std::map<std::string, std::optional<Pages>> atlases;  // none: read, no pages
};

PagesState& state() {
    static PagesState s;
    return s;
}

ResetHook pagesReset("AtlasPages", [] { state() = PagesState{}; });

std::vector<std::uint8_t> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Reads one atlas as a whole: a single bad page or sprite rejects all of it, so a half-filled
// Pages never reaches the cache. Without a folder or a table file it returns none and logs
// nothing.
std::optional<Pages> readPages(const std::string& atlas) {
    std::string root = state().folder;
    if (root.empty())
        if (const Content* c = World::get().content()) root = c->folder();
    if (root.empty()) return std::nullopt;
    const fs::path dir = fs::path(root) / "atlases" / "pages";
    const fs::path file = dir / (atlas + ".json");
    if (!fs::exists(file)) return std::nullopt;
    const auto bytes = readBytes(file);
    // The last argument turns exceptions off; malformed text gives a discarded value, tested
    // below.
    const auto j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    auto bad = [&](const std::string& what) {
        Log::error("Atlas pages " + file.string() + ": " + what);
        return std::nullopt;
    };
    if (j.is_discarded() || !j.is_object() || !j.contains("pages") || !j["pages"].is_array() ||
        !j.contains("sprites") || !j["sprites"].is_object())
        return bad("expected {\"pages\": [file, ...], \"sprites\": {name: [page, x, y, width, height]}}");
    Pages pages;
    for (const auto& name : j["pages"]) {
        if (!name.is_string()) return bad("a page is not a file name");
        auto image = decodePngRgba(readBytes(dir / name.get<std::string>()));
        if (!image) return bad("page " + name.get<std::string>() + " is not a readable PNG");
        pages.images.push_back(std::make_shared<const RgbaImage>(std::move(*image)));
    }
    for (auto it = j["sprites"].begin(); it != j["sprites"].end(); ++it) {
        const auto& v = it.value();
        bool ok = v.is_array() && v.size() == 5;
        for (std::size_t i = 0; ok && i < 5; ++i) ok = v[i].is_number_integer();
        if (!ok) return bad("sprite \"" + it.key() + "\" needs [page, x, y, width, height]");
        const int page = v[0].get<int>();
        // The page pointer stays null until the index has been checked. For atlas "hud" and page 0
        // the name is "hud/0".
        SpritePixels px{nullptr, atlas + "/" + std::to_string(page), v[1].get<int>(), v[2].get<int>(),
                        v[3].get<int>(), v[4].get<int>()};
        if (page < 0 || static_cast<std::size_t>(page) >= pages.images.size())
            return bad("sprite \"" + it.key() + "\" is on a page that is not listed");
        px.page = pages.images[static_cast<std::size_t>(page)];
        // A rectangle may touch the page's edge: on a page 128 wide, x 96 with width 32 ends at
        // 128 and passes, while x 97 fails.
        if (px.x < 0 || px.y < 0 || px.width <= 0 || px.height <= 0 || px.x + px.width > px.page->width ||
            px.y + px.height > px.page->height)
            return bad("sprite \"" + it.key() + "\" lies outside its page");
        pages.sprites.emplace(it.key(), std::move(px));
    }
    return pages;
}

}  // namespace

std::optional<SpritePixels> AtlasPages::find(const std::string& atlas, const std::string& sprite) {
    auto& atlases = state().atlases;
    auto it = atlases.find(atlas);
    // An atlas without pages is stored as none, so it is not read again and its error is logged
    // once. A table added to the folder later is seen only after the cache is cleared.
    if (it == atlases.end()) it = atlases.emplace(atlas, readPages(atlas)).first;
    if (!it->second) return std::nullopt;
    const auto s = it->second->sprites.find(sprite);
    if (s == it->second->sprites.end()) return std::nullopt;
    // The copy shares ownership of its page, so the image outlives a cleared cache while a caller
    // holds it.
    return s->second;
}

// Cached atlases are keyed by name without their folder, so they must go when the folder changes.
void AtlasPages::setFolder(const std::string& contentDir) {
    state().atlases.clear();
    state().folder = contentDir;
}

void AtlasPages::clear() { state() = PagesState{}; }

}  // namespace platform::ui
