/*
 * Turns JSON project data into object trees and back. `Content` holds the scene list, layers,
 * tags, settings and templates; `SceneBuilderImpl` builds a tree in two passes, first objects and
 * components, then their editor data, because a reference may point to an object that comes later
 * in the file. Templates are loaded before a folder's scenes are built, so scenes can refer to
 * them. Bad data is reported by a `LoadError` that carries the file, the object path and the
 * field. Depth limits are checked before anything recursive walks the data.
 */
#include "platform/Content.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace platform {

using nlohmann::json;
namespace fs = std::filesystem;

// --- registry ---------------------------------------------------------------

namespace {
// A function's static is created on first use, so a registration made during another file's static
// initialisation still finds the map ready.
std::map<std::string, ComponentRegistry::Factory>& factories() {
    static std::map<std::string, ComponentRegistry::Factory> f;
    return f;
}
}  // namespace

// A second registration under the same name replaces the first.
void ComponentRegistry::add(const std::string& typeName, Factory factory) { factories()[typeName] = std::move(factory); }

// Answers null for an unregistered name; `build` turns that into an error naming the type.
std::unique_ptr<Component> ComponentRegistry::create(const std::string& typeName) {
    auto it = factories().find(typeName);
    return it == factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::has(const std::string& typeName) { return factories().count(typeName) != 0; }

// --- building object trees from scene data ------------------------------------

namespace {

// Tags `isTag` accepts without the project listing them.
const std::set<std::string> kBuiltInTags{"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player",
                                         "GameController"};

// Why a path cannot be read as a data file ("" when it can): reading a FIFO or a device would block
// or never end, and a folder reads as nothing.
std::string notADataFile(const fs::path& path) {
    // With an error code the lookup does not throw, so a failed lookup comes back as one of the
    // texts below instead of a filesystem exception.
    std::error_code ec;
    const auto st = fs::status(path, ec);
    if (!fs::exists(st)) return "not found";
    if (fs::is_directory(st)) return "is a folder, not a file";
    if (!fs::is_regular_file(st)) return "is not a regular file";
    return "";
}

// How deep data may nest: objects in objects, JSON containers in one field's value, and JSON
// containers in a whole file (so nothing recursive ever walks deeper).
constexpr std::size_t kMaxObjectDepth = 256;
// Counted from the field's value: a value that is itself an array is at depth 1.
constexpr std::size_t kMaxFieldDepth = 64;
// Leaves room for the two finer limits. Objects at the full 256 levels in a scene use 2 + 1 + 255
// * 2 = 513 containers; a component there with a field at full depth adds 2 + 64, which makes 579.
constexpr std::size_t kMaxDocumentDepth = 1024;

// The first point where `j` nests more than `limit` containers, walked without recursion; answers
// the object path there (the "name" texts of the objects on the way), or none when it does not.
std::optional<std::string> tooDeep(const json& j, std::size_t limit) {
    if (!j.is_structured()) return std::nullopt;
    // Each entry is an open container and the position of its next child, so the stack's size is
    // the current depth and its entries are the way from the root.
    std::vector<std::pair<const json*, json::const_iterator>> stack;
    stack.emplace_back(&j, j.cbegin());
    while (!stack.empty()) {
        auto& [node, it] = stack.back();
        if (it == node->cend()) {
            stack.pop_back();
            continue;
        }
        const json& child = *it;
        // Advanced before the push below: `it` refers into the stack, which may move when it
        // grows. `child` refers into the JSON and stays valid.
        ++it;
        if (!child.is_structured()) continue;
        // With a limit of 2, `[[[]]]` stops at the innermost array: two containers are open and it
        // would be the third. Empty containers are counted here too, though they are not pushed
        // below.
        if (stack.size() + 1 > limit) {
            // Pushed so that its own name joins the path; the end iterator is a filler, as the
            // walk stops here.
            stack.emplace_back(&child, child.cend());
            break;
        }
        if (!child.empty()) stack.emplace_back(&child, child.cbegin());
    }
    // The walk empties the stack when it finishes, so entries left over mean that the limit was
    // hit.
    if (stack.empty()) return std::nullopt;
    std::string path;
    for (const auto& frame : stack)
        if (frame.first->is_object())
            if (auto n = frame.first->find("name"); n != frame.first->end() && n->is_string())
                path += (path.empty() ? "" : "/") + n->get<std::string>();
    return path;
}

void checkDocumentDepth(const json& j, const std::string& file) {
    if (auto at = tooDeep(j, kMaxDocumentDepth))
        throw LoadError(file, *at, "", fmt::format("the data nests deeper than {} levels", kMaxDocumentDepth));
}

// A whole number within [low, high], from any JSON number; none for fractions and other values.
std::optional<long long> wholeNumber(const json& j, long long low, long long high) {
    // Unsigned values come first because the library's integer test is true for them as well. They
    // are compared with `high` alone, which relies on callers passing a `low` of 0 or less and a
    // `high` that is not negative.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(high)) return std::nullopt;
        return static_cast<long long>(u);
    }
    if (j.is_number_integer()) {
        const auto i = j.get<std::int64_t>();
        if (i < low || i > high) return std::nullopt;
        return i;
    }
    return std::nullopt;
}

// Settings are read by key at run time as 32-bit ints, floats or texts; a whole number beyond
// 32 bits would read as something else, so it is refused here, naming its key.
void checkSettingNumbers(const json& settings, const std::string& file) {
    // Walks with an explicit list and builds the key path on the way, so an error can name a place
    // such as `settings.shop.prices[2]`.
    std::vector<std::pair<const json*, std::string>> todo{{&settings, "settings"}};
    while (!todo.empty()) {
        // Copies the entry, since `pop_back` destroys the original.
        auto [node, path] = todo.back();
        todo.pop_back();
        if (node->is_object()) {
            for (auto it = node->begin(); it != node->end(); ++it) todo.emplace_back(&*it, path + "." + it.key());
        } else if (node->is_array()) {
            for (std::size_t i = 0; i < node->size(); ++i)
                todo.emplace_back(&(*node)[i], path + "[" + std::to_string(i) + "]");
        } else if ((node->is_number_integer() || node->is_number_unsigned()) &&
                   !wholeNumber(*node, INT32_MIN, INT32_MAX)) {
            throw LoadError(file, "", path, "integer out of range: " + node->dump());
        }
    }
}

json readJsonFile(const fs::path& path) {
    // Tested before opening, as opening a FIFO could already block.
    if (auto why = notADataFile(path); !why.empty()) throw LoadError(path.string(), "", "", why);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError(path.string(), "", "", "cannot be read");
    std::stringstream ss;
    // An empty file gives an empty text, which `parseJson` refuses as invalid JSON.
    ss << in.rdbuf();
    return Content::parseJson(ss.str(), path.string());
}

// Editor data waiting for the second pass. `data` points into the caller's JSON and `component`
// into the built tree, so both must stay alive and in place until `applyFields` is done.
struct PendingFields {
    Component* component;
    const json* data;
    std::string objectPath;
};

class SceneBuilderImpl {
public:
    SceneBuilderImpl(const Content& content, std::string file, bool isTemplate)
        : content_(content), file_(std::move(file)), isTemplate_(isTemplate) {}

    // `defaultName` stands in for a missing name (a template is named after its file). Recursion
    // is bounded by kMaxObjectDepth.
    std::unique_ptr<GameObject> build(const json& j, const std::string& parentPath, std::size_t depth = 1,
                                      const std::string* defaultName = nullptr) {
        if (!j.is_object()) throw LoadError(file_, parentPath, "", "an object must be a JSON object");
        // The root has depth 1, so 256 levels pass and the 257th is refused.
        if (depth > kMaxObjectDepth)
            throw LoadError(file_, parentPath, "children",
                            fmt::format("objects nest deeper than {} levels", kMaxObjectDepth));
        static const std::set<std::string> keys{"name", "tag", "layer", "active", "transform", "components", "children"};
        std::string name;
        if (auto it = j.find("name"); it != j.end()) {
            if (!it->is_string()) throw LoadError(file_, parentPath, "name", "expected a text");
            name = it->get<std::string>();
        } else if (defaultName) {
            name = *defaultName;
        } else {
            throw LoadError(file_, parentPath, "name", "missing");
        }
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        // A misspelt key such as `childs` would otherwise drop its data silently.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!keys.count(it.key())) throw LoadError(file_, path, it.key(), "unknown key");

        auto object = std::make_unique<GameObject>(name);
        if (auto it = j.find("tag"); it != j.end()) {
            if (!it->is_string()) throw LoadError(file_, path, "tag", "expected a text");
            const auto tag = it->get<std::string>();
            // An empty tag is let through without a lookup.
            if (!tag.empty() && !content_.isTag(tag)) throw LoadError(file_, path, "tag", "unknown tag " + platform::quoted(tag));
            object->setTag(tag);
        }
        if (auto it = j.find("layer"); it != j.end()) {
            // A name is looked up in the project's layers, while a number is taken as it stands,
            // even if that layer has no name. So 31 is accepted, 32 and 2.0 are not.
            long long layer = -1;
            if (it->is_string()) {
                layer = content_.layerIndex(it->get<std::string>());
                if (layer < 0) throw LoadError(file_, path, "layer", "unknown layer " + platform::quoted(it->get<std::string>()));
            } else if (auto index = wholeNumber(*it, 0, 31)) {
                layer = *index;
            } else {
                throw LoadError(file_, path, "layer",
                                "a layer is a name or a whole number 0 to 31, not " + clipped(it->dump()));
            }
            object->setLayer(static_cast<int>(layer));
        }
        if (auto it = j.find("active"); it != j.end()) {
            if (!it->is_boolean()) throw LoadError(file_, path, "active", "expected true or false");
            object->setActiveSelfRaw(it->get<bool>());
        }
        if (auto it = j.find("transform"); it != j.end()) {
            if (!it->is_object()) throw LoadError(file_, path, "transform", "expected an object");
            // The transform is a component too, so its data waits for the second pass like the
            // others.
            pending_.push_back({&object->transform(), &*it, path});
        }
        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) throw LoadError(file_, path, "components", "expected an array");
            for (const auto& cj : *it) {
                if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                    throw LoadError(file_, path, "components", "each component needs a \"type\" text");
                const auto type = cj["type"].get<std::string>();
                auto c = ComponentRegistry::create(type);
                if (!c) throw LoadError(file_, path, "type", "unknown component type " + platform::quoted(type));
                if (auto e = cj.find("enabled"); e != cj.end()) {
                    if (!e->is_boolean()) throw LoadError(file_, path, type + ".enabled", "expected true or false");
                    // Set before attaching, through the raw setter, so no enable notice goes out
                    // for an object still being built.
                    c->setEnabledRaw(e->get<bool>());
                }
                // Kept because `attachUnwoken` takes over the ownership and leaves `c` empty.
                Component* raw = c.get();
                object->attachUnwoken(std::move(c));
                pending_.push_back({raw, &cj, path});
            }
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) throw LoadError(file_, path, "children", "expected an array");
            // The child's subtree is complete before it is adopted. Its pending data is queued
            // after that of its parent, so fields are later applied from the root downwards.
            for (const auto& child : *it) object->adoptChild(build(child, path, depth + 1));
        }
        return object;
    }

    // Second pass: editor data, once every object of the file (and every template) exists.
    void applyFields(const std::vector<GameObject*>& roots) {
        for (const auto& p : pending_) {
            // Gives the loader the object a reference names, or null with the reason in `error`.
            auto resolver = [&](const json& v, std::string& error) -> GameObject* { return resolve(v, roots, error); };
            // Checked before `fields` reads the values, so the reading code never meets a deeper
            // one.
            for (auto it = p.data->begin(); it != p.data->end(); ++it)
                if (tooDeep(*it, kMaxFieldDepth))
                    throw LoadError(file_, p.objectPath, std::string(p.component->className()) + "." + it.key(),
                                    fmt::format("the value nests deeper than {} levels", kMaxFieldDepth));
            auto f = Fields::loader(*p.data, resolver);
            f.setNameCheck([this](Fields::Named kind, const std::string& name, const std::string& qualifier) {
                return content_.nameError(kind, name, qualifier);
            });
            try {
                p.component->fields(f);
            } catch (const LoadError& e) {
                // The component knows its field but not its file or object. A failure in `number`
                // of a `Wave` becomes `Wave.number`, with the object path added.
                const std::string field =
                    std::string(p.component->className()) + (e.field().empty() ? "" : "." + e.field());
                throw LoadError(file_, p.objectPath, field, e.message());
            }
            checkUnknownFields(*p.component, *p.data, p.objectPath);
        }
    }

private:
    // Learns the keys a class knows by dumping the component and refuses data outside them. A key
    // is therefore accepted only if `fields` also visits it on a dump.
    void checkUnknownFields(Component& c, const json& data, const std::string& path) {
        json dumped = json::object();
        auto d = Fields::dumper(dumped, nullptr);
        c.fields(d);
        for (auto it = data.begin(); it != data.end(); ++it) {
            // These two are read by `build` and are not part of `fields`.
            if (it.key() == "type" || it.key() == "enabled") continue;
            if (!dumped.contains(it.key()))
                throw LoadError(file_, path, std::string(c.className()) + "." + it.key(), "unknown field");
        }
    }

    // Follows names separated by slashes, starting among the children of `from`. Where siblings
    // share a name the first is taken, with no return to the others if the rest of the path fails
    // there.
    static GameObject* childByPath(GameObject* from, const std::string& path) {
        std::size_t start = 0;
        GameObject* cur = from;
        // `<=` lets an empty last segment be looked up: `Gun/` asks for a child of `Gun` with an
        // empty name instead of answering `Gun`.
        while (cur && start <= path.size()) {
            const auto slash = path.find('/', start);
            const std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            GameObject* next = nullptr;
            for (const auto& c : cur->children())
                if (c->name() == seg) {
                    next = c.get();
                    break;
                }
            cur = next;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return cur;
    }

    GameObject* resolve(const json& v, const std::vector<GameObject*>& roots, std::string& error) const {
        // Found through `templates_`, so templates have to be published before fields that name
        // them are applied.
        if (v.is_object() && v.size() == 1 && v.contains("template") && v["template"].is_string()) {
            const auto name = v["template"].get<std::string>();
            GameObject* t = content_.findTemplate(name);
            if (!t) error = "unknown template " + platform::quoted(name);
            return t;
        }
        // The class name is accepted here but not checked: the answer is the object in either
        // form.
        const bool namesComponent = v.is_object() && v.size() == 2 && v.contains("component") &&
                                    v["component"].is_string();
        if (v.is_object() && (v.size() == 1 || namesComponent) && v.contains("ref") && v["ref"].is_string()) {
            const auto path = v["ref"].get<std::string>();
            GameObject* found = nullptr;
            if (isTemplate_) {
                // Inside a template the path starts below its root, and the empty path is the root
                // itself.
                found = path.empty() ? roots.front() : childByPath(roots.front(), path);
            } else {
                // In a scene the first segment names a root: `HUD/Win/Title` finds the root `HUD`,
                // then follows `Win/Title` from it. Of several roots with that name the first
                // decides.
                const auto slash = path.find('/');
                const std::string first = path.substr(0, slash);
                for (GameObject* r : roots)
                    if (r->name() == first) {
                        found = slash == std::string::npos ? r : childByPath(r, path.substr(slash + 1));
                        break;
                    }
            }
            if (!found) error = "no object at " + platform::quoted(path);
            return found;
        }
        error = "a reference must be {\"ref\": path}, {\"ref\": path, \"component\": class}, {\"template\": name} or null";
        return nullptr;
    }

    const Content& content_;
    std::string file_;
    bool isTemplate_;
    std::vector<PendingFields> pending_;
};

std::string pathOf(const GameObject* o) {
    std::string p = o->name();
    for (const GameObject* cur = o->parent(); cur; cur = cur->parent()) p = cur->name() + "/" + p;
    return p;
}

}  // namespace

// --- content ------------------------------------------------------------------

Content::Content() {
    // The other indices stay empty until a project names them; a project may also rename these.
    layers_[0] = "Default";
    layers_[1] = "TransparentFX";
    layers_[2] = "Ignore Raycast";
    layers_[4] = "Water";
    layers_[5] = "UI";
}

Content::~Content() = default;

std::shared_ptr<Content> Content::fromProject(const json& project, const std::string& file) {
    auto c = std::make_shared<Content>();
    if (!project.is_object()) throw LoadError(file, "", "", "project data must be a JSON object");
    checkDocumentDepth(project, file);
    // A missing key reads as the empty text, while a value of another type is an error.
    auto text = [&](const char* key) -> std::string {
        auto it = project.find(key);
        if (it == project.end()) return "";
        if (!it->is_string()) throw LoadError(file, "", key, "expected a text");
        return it->get<std::string>();
    };
    c->startScene_ = text("startScene");
    if (auto it = project.find("scenes"); it != project.end()) {
        if (!it->is_array()) throw LoadError(file, "", "scenes", "expected an array of names");
        for (const auto& s : *it) {
            if (!s.is_string()) throw LoadError(file, "", "scenes", "expected an array of names");
            c->sceneNames_.push_back(s.get<std::string>());
        }
    }
    if (auto it = project.find("layers"); it != project.end()) {
        if (!it->is_object()) throw LoadError(file, "", "layers", "expected an object of index to name");
        for (auto l = it->begin(); l != it->end(); ++l) {
            // The whole key is the index: "8abc" names no layer.
            const std::optional<int> index = parseInt(l.key());
            if (!index || *index < 0 || *index > 31 || !l->is_string())
                throw LoadError(file, "", "layers." + l.key(), "expected an index 0 to 31 naming a text");
            c->layers_[static_cast<std::size_t>(*index)] = l->get<std::string>();
        }
    }
    if (auto it = project.find("tags"); it != project.end()) {
        if (!it->is_array()) throw LoadError(file, "", "tags", "expected an array of texts");
        for (const auto& t : *it) {
            if (!t.is_string()) throw LoadError(file, "", "tags", "expected an array of texts");
            c->tags_.push_back(t.get<std::string>());
        }
    }
    if (auto it = project.find("settings"); it != project.end()) {
        if (!it->is_object()) throw LoadError(file, "", "settings", "expected an object");
        // Checked before storing, so settings with an unreadable whole number are not kept.
        checkSettingNumbers(*it, file);
        c->settings_ = *it;
    }
    // Needs the scene list, so it comes after the list is read. An empty start scene is allowed.
    if (!c->startScene_.empty() && !c->hasScene(c->startScene_))
        throw LoadError(file, "", "startScene", platform::quoted(c->startScene_) + " is not in the scene list");
    return c;
}

std::shared_ptr<Content> Content::loadFolder(const std::string& dir) {
    const fs::path root(dir);
    std::error_code ec;
    // A folder that does not exist passes here and is reported below as a missing `project.json`.
    if (fs::exists(root, ec) && !fs::is_directory(root, ec)) throw LoadError(dir, "", "", "is not a folder");
    const fs::path projectFile = root / "project.json";
    auto c = fromProject(readJsonFile(projectFile), projectFile.string());
    // Set before the templates load, because their file names in errors and the checks in
    // `nameError` depend on it.
    c->folder_ = dir;
    std::map<std::string, json> templates;
    const fs::path tdir = root / "templates";
    if (fs::is_directory(tdir)) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(tdir))
            if (e.path().extension() == ".json") files.push_back(e.path());
        // Directory order is unspecified; sorting makes the first faulty file reported the same on
        // each run.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) templates[f.stem().string()] = readJsonFile(f);
    }
    c->addTemplatesJson(templates);
    // Looks at the files without reading them, so a faulty scene shows up when it is built or in
    // `validateScenes`.
    for (const auto& name : c->sceneNames_) {
        const fs::path file = root / "scenes" / (name + ".json");
        if (auto why = notADataFile(file); !why.empty())
            throw LoadError(file.string(), "", "", why == "not found" ? "registered scene file not found" : why);
    }
    return c;
}

void Content::addSceneJson(const std::string& name, json scene) {
    checkDocumentDepth(scene, "scene " + name);
    // An inline scene replaces an earlier one of that name and takes precedence over a file in
    // `sceneJson`.
    inlineScenes_[name] = std::move(scene);
    if (!hasScene(name)) sceneNames_.push_back(name);
}

void Content::addTemplatesJson(const std::map<std::string, json>& templates) {
    // All-or-nothing: build into a side table, then publish.
    std::vector<std::pair<std::string, std::unique_ptr<GameObject>>> built;
    std::vector<std::unique_ptr<SceneBuilderImpl>> builders;
    auto fileOf = [&](const std::string& name) {
        return folder_.empty() ? "template " + name : (fs::path(folder_) / "templates" / (name + ".json")).string();
    };
    for (const auto& [name, j] : templates) checkDocumentDepth(j, fileOf(name));
    // The builders point into `templates` until their fields are applied.
    for (const auto& [name, j] : templates) {
        auto b = std::make_unique<SceneBuilderImpl>(*this, fileOf(name), true);
        // The map key stands in for a missing name. If the data gives its own name, the object
        // carries that, but the template is still found by the key.
        auto root = b->build(j, "", 1, &name);
        built.emplace_back(name, std::move(root));
        builders.push_back(std::move(b));
    }
    // Templates may refer to each other: publish first, resolve second, withdraw on failure.
    for (auto& [name, root] : built) {
        // Runs through the whole batch before anything is published, so a duplicate leaves the
        // existing templates unchanged.
        if (templates_.count(name)) throw LoadError(fileOf(name), name, "", "template defined twice");
    }
    std::vector<std::string> published;
    for (auto& [name, root] : built) {
        templates_[name] = std::move(root);
        published.push_back(name);
    }
    try {
        std::size_t i = 0;
        for (const auto& [name, j] : templates) {
            (void)j;
            // `builders` was filled in the map's order, so counting along the same map pairs each
            // builder with its template.
            builders[i++]->applyFields({templates_[name].get()});
        }
    } catch (...) {
        // Takes back this call's templates alone. Those from earlier calls had their references
        // resolved before these existed, so they do not point to them.
        for (const auto& n : published) templates_.erase(n);
        throw;
    }
}

json Content::parseJson(std::string_view text, const std::string& file) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {  // a number too large for a double is out_of_range, not parse_error
        throw LoadError(file, "", "", std::string("is not valid JSON: ") + e.what());
    }
    checkDocumentDepth(j, file);
    return j;
}

namespace {
std::map<Fields::Named, Content::NameList>& nameLists() {
    static std::map<Fields::Named, Content::NameList> lists;
    return lists;
}
}  // namespace

// Registers where the known names of a kind come from; a later list for the same kind replaces the
// earlier.
void Content::addNameList(Fields::Named kind, NameList list) { nameLists()[kind] = std::move(list); }

std::string Content::nameError(Fields::Named kind, const std::string& name, const std::string& qualifier) const {
    // Without a folder there are no asset files to compare with, so names pass unchecked.
    if (folder_.empty()) return "";
    if (kind == Fields::Named::Scene)
        return hasScene(name) ? "" : "no scene " + platform::quoted(name) + " in project.json";
    // The list is fetched once for a kind and qualifier and then kept, so names added on disk
    // later are not seen by this `Content`.
    auto [it, fresh] = names_.try_emplace({kind, qualifier});
    if (fresh) {
        const auto list = nameLists().find(kind);
        if (list != nameLists().end()) it->second = list->second(folder_, qualifier);
    }
    // An empty entry means that no list could be had, and then the name is accepted: an unknown
    // list is not proof of a wrong name.
    if (!it->second || std::find(it->second->begin(), it->second->end(), name) != it->second->end()) return "";
    if (kind == Fields::Named::Sprite)
        return "no sprite " + platform::quoted(name) + " in atlas " + platform::quoted(qualifier) + " (atlases/" +
               platform::clipped(qualifier) + ".json)";
    return "no audio clip " + platform::quoted(name) + " (audio/" + platform::clipped(name) + ".wav)";
}

bool Content::hasScene(const std::string& name) const {
    return std::find(sceneNames_.begin(), sceneNames_.end(), name) != sceneNames_.end();
}

std::string Content::setting(const std::string& key, const std::string& fallback) const {
    auto it = settings_.find(key);
    // A number or other non-text value also gives the fallback; it is not converted.
    if (it == settings_.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

int Content::layerIndex(const std::string& name) const {
    // Unnamed layers hold an empty text, so without the test for an empty name a lookup of ""
    // would answer the first of them. If two layers share a name the lower index wins.
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (!name.empty() && layers_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Content::layerName(int index) const {
    if (index < 0 || index > 31) return "";
    return layers_[static_cast<std::size_t>(index)];
}

bool Content::isTag(const std::string& tag) const {
    return kBuiltInTags.count(tag) || std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

// The content keeps the ownership; the pointer is good for as long as the template stays in
// `templates_`.
GameObject* Content::findTemplate(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

// Answers a copy and sets `file` to the source's name for error messages.
json Content::sceneJson(const std::string& name, std::string& file) const {
    if (auto it = inlineScenes_.find(name); it != inlineScenes_.end()) {
        file = "scene " + name;
        return it->second;
    }
    const fs::path p = fs::path(folder_) / "scenes" / (name + ".json");
    file = p.string();
    return readJsonFile(p);
}

std::vector<std::unique_ptr<GameObject>> Content::buildScene(const std::string& name) const {
    std::string file;
    // Must outlive `applyFields`, as the builder's pending entries point into it.
    const json j = sceneJson(name, file);
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
        throw LoadError(file, "", "objects", "a scene holds an array \"objects\"");
    SceneBuilderImpl builder(*this, file, false);
    std::vector<std::unique_ptr<GameObject>> roots;
    // The roots are all built before fields are applied, so a field in the first can refer to an
    // object under the last.
    for (const auto& o : j["objects"]) roots.push_back(builder.build(o, ""));
    std::vector<GameObject*> raw;
    for (auto& r : roots) raw.push_back(r.get());
    builder.applyFields(raw);
    return roots;
}

void Content::validateScenes() const {
    // The trees are built and dropped at once; what counts is the `LoadError` thrown by the first
    // scene that fails.
    for (const auto& name : sceneNames_) buildScene(name);
}

json Content::dump(const GameObject& root) const {
    // Writes a reference in the forms `resolve` reads, so a dump can be loaded again.
    auto writer = [&](const GameObject* o) -> json {
        if (!o) return nullptr;
        const GameObject* top = o;
        while (top->parent()) top = top->parent();
        if (top->isTemplate()) {
            for (const auto& [name, t] : templates_)
                if (t.get() == top) {
                    if (top == o) return json{{"template", name}};
                    std::string p = pathOf(o);
                    // Cuts off the root's name and the slash: `Enemy/Gun/Muzzle` under the root
                    // `Enemy` loses 6 characters and becomes `Gun/Muzzle`, the form used within a
                    // template.
                    return json{{"ref", p.substr(top->name().size() + 1)}};
                }
        }
        return json{{"ref", pathOf(o)}};
    };
    // A `std::function`, because the lambda has to call itself for the children.
    std::function<json(const GameObject&)> one = [&](const GameObject& o) {
        json j = {{"name", o.name()}, {"active", o.activeSelf()}};
        if (!o.tag().empty()) j["tag"] = o.tag();
        // Layer 0 is left out. A layer without a name is written as its number, since an empty
        // name could not be read back.
        if (o.layer() != 0) j["layer"] = layerName(o.layer()).empty() ? json(o.layer()) : json(layerName(o.layer()));
        json t = json::object();
        auto tf = Fields::dumper(t, writer);
        // `fields` serves loading as well and so is not const, which makes the cast necessary.
        const_cast<Transform&>(o.transform()).fields(tf);
        j["transform"] = t;
        json comps = json::array();
        for (const auto& c : o.components()) {
            // The transform is among the components but already has its own key, and `build` takes
            // it from there.
            if (dynamic_cast<Transform*>(c.get())) continue;
            json cj = json::object();
            auto f = Fields::dumper(cj, writer);
            c->fields(f);
            cj["type"] = c->className();
            // Written only when off, since a component is enabled by default.
            if (!c->enabled()) cj["enabled"] = false;
            comps.push_back(cj);
        }
        if (!comps.empty()) j["components"] = comps;
        json kids = json::array();
        for (const auto& ch : o.children()) kids.push_back(one(*ch));
        if (!kids.empty()) j["children"] = kids;
        return j;
    };
    return one(root);
}

}  // namespace platform
