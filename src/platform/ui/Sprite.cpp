/*
 * Holds the pixel sizes of named sprites by atlas and lets a sprite look up its own. The first
 * lookup through find() or has() loads the content folder's atlas files into one process-wide set
 * of tables, which code can also fill directly. A sprite keeps only its two names and asks the
 * tables each time, so a table defined later takes effect without touching the sprite.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace platform::ui {

namespace {
struct AtlasState {
    std::map<std::string, Atlas::Table> tables;
    bool contentRead = false;
};

AtlasState& state() {
    static AtlasState s;
    return s;
}

// The flag is set before anything is looked at, so the folder is tried once whatever comes of it,
// until Atlas::clear() resets the state.
void readContentOnce() {
    AtlasState& s = state();
    if (s.contentRead) return;
    s.contentRead = true;
    const Content* c = World::get().content();
    if (!c || c->folder().empty()) return;
    const auto dir = std::filesystem::path(c->folder()) / "atlases";
    if (std::filesystem::is_directory(dir)) Atlas::loadFolder(dir.string());
}
}  // namespace

void Atlas::define(const std::string& atlas, Table sprites) { state().tables[atlas] = std::move(sprites); }

// Creates the atlas when there is none of that name, and overwrites the size of a sprite already
// in it.
void Atlas::add(const std::string& atlas, const std::string& sprite, int width, int height) {
    state().tables[atlas][sprite] = {width, height};
}

std::optional<glm::ivec2> Atlas::find(const std::string& atlas, const std::string& sprite) {
    readContentOnce();
    auto t = state().tables.find(atlas);
    if (t == state().tables.end()) return std::nullopt;
    auto e = t->second.find(sprite);
    if (e == t->second.end()) return std::nullopt;
    return e->second;
}

bool Atlas::has(const std::string& atlas) {
    readContentOnce();
    return state().tables.count(atlas) != 0;
}

namespace {
// One atlas file's table; `problems` names what it skipped. None when the file is not an atlas.
std::optional<Atlas::Table> readAtlasFile(const std::filesystem::path& file, std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // Parsing without exceptions: broken text, or the empty text of a file that could not be
    // opened, comes back as a discarded value and ends in the same answer as a wrong shape.
    const auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("sprites") || !j["sprites"].is_object()) return std::nullopt;
    Atlas::Table table;
    for (auto it = j["sprites"].begin(); it != j["sprites"].end(); ++it) {
        const auto& v = it.value();
        // Both sizes must be written as integers, so [64, 32] is accepted and [64.0, 32] is not. A
        // bad entry is skipped and the others still load.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer()) {
            problems.push_back("sprite \"" + it.key() + "\" needs [width, height]");
            continue;
        }
        table[it.key()] = {v[0].get<int>(), v[1].get<int>()};
    }
    return table;
}
}  // namespace

bool Atlas::loadFolder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified; sorting makes loading and its error logs run in the same
    // order each time.
    std::sort(files.begin(), files.end());
    // False does not mean that nothing loaded: files that could be read are installed, including
    // those with skipped entries. A folder that cannot be opened also answers false.
    bool ok = !ec;
    for (const auto& file : files) {
        std::vector<std::string> problems;
        auto table = readAtlasFile(file, problems);
        if (!table) {
            Log::error("Atlas " + file.string() + ": expected {\"sprites\": {name: [width, height]}}");
            ok = false;
            continue;
        }
        for (const auto& p : problems) Log::error("Atlas " + file.string() + ": " + p);
        ok = ok && problems.empty();
        // The file name without its extension is the atlas name: UI.json fills "UI", replacing any
        // table already there.
        state().tables[file.stem().string()] = std::move(*table);
    }
    return ok;
}

// Reads the file directly and leaves the loaded tables alone, so it can ask about any folder.
// Callers must tell an empty list (no file) from no list (a file that is not an atlas).
std::optional<std::vector<std::string>> Atlas::spriteNames(const std::string& folder, const std::string& atlas) {
    const auto file = std::filesystem::path(folder) / "atlases" / (atlas + ".json");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::vector<std::string>{};
    std::vector<std::string> problems;
    const auto table = readAtlasFile(file, problems);
    if (!table) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& [name, size] : *table) names.push_back(name);
    return names;
}

void Atlas::clear() { state() = AtlasState{}; }

void Sprite::fields(Fields& f) {
    Base::fields(f);
    f("atlas", atlas);
    f("spriteName", spriteName_);
    // Comes after both fields, so on a load it works with the values just read.
    f.mustName("spriteName", spriteName_, Fields::Named::Sprite, atlas);
}

void Sprite::setSpriteName(const std::string& name) {
    spriteName_ = name;
    reportIfMissing();
    if (onSpriteSet) onSpriteSet(name);
}

std::optional<glm::ivec2> Sprite::spriteSize() const {
    if (spriteName_.empty()) return std::nullopt;
    return Atlas::find(atlas, spriteName_);
}

// An entry of 64 by 32 gives a local scale of (64, 32, z), which replaces whatever x and y held
// before.
void Sprite::MakePixelPerfect() {
    const auto size = spriteSize();
    if (!size) {
        reportIfMissing();
        return;
    }
    glm::vec3 s = transform().localScale();
    s.x = static_cast<float>(size->x);
    s.y = static_cast<float>(size->y);
    transform().setLocalScale(s);
}

bool Sprite::isDrawn() const { return Widget::isDrawn() && spriteSize().has_value(); }

// An empty name means no sprite was chosen and is not reported. The log key holds both atlas and
// name, so each missing pair gets its own single warning.
void Sprite::reportIfMissing() const {
    if (spriteName_.empty() || spriteSize()) return;
    Log::once("sprite:" + atlas + ":" + spriteName_, LogLevel::Warning,
              "Sprite \"" + spriteName_ + "\" is not in atlas \"" + atlas + "\"");
}

}  // namespace platform::ui
