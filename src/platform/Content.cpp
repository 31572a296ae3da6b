#include "platform/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/Transform.h"

namespace platform {

using nlohmann::json;
namespace fs = std::filesystem;

// --- registry ---------------------------------------------------------------

namespace {
std::map<std::string, ComponentRegistry::Factory>& factories() {
    static std::map<std::string, ComponentRegistry::Factory> f;
    return f;
}
}  // namespace

void ComponentRegistry::add(const std::string& typeName, Factory factory) { factories()[typeName] = std::move(factory); }

std::unique_ptr<Component> ComponentRegistry::create(const std::string& typeName) {
    auto it = factories().find(typeName);
    return it == factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::has(const std::string& typeName) { return factories().count(typeName) != 0; }

// --- building object trees from scene data ------------------------------------

namespace {

const std::set<std::string> kBuiltInTags{"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player",
                                         "GameController"};

json readJsonFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError(path.string(), "", "", "cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return json::parse(ss.str());
    } catch (const json::parse_error& e) {
        throw LoadError(path.string(), "", "", std::string("is not valid JSON: ") + e.what());
    }
}

struct PendingFields {
    Component* component;
    const json* data;
    std::string objectPath;
};

class SceneBuilderImpl {
public:
    SceneBuilderImpl(const Content& content, std::string file, bool isTemplate)
        : content_(content), file_(std::move(file)), isTemplate_(isTemplate) {}

    std::unique_ptr<GameObject> build(const json& j, const std::string& parentPath) {
        if (!j.is_object()) throw LoadError(file_, parentPath, "", "an object must be a JSON object");
        static const std::set<std::string> keys{"name", "tag", "layer", "active", "transform", "components", "children"};
        std::string name;
        if (auto it = j.find("name"); it != j.end()) {
            if (!it->is_string()) throw LoadError(file_, parentPath, "name", "expected a text");
            name = it->get<std::string>();
        } else {
            throw LoadError(file_, parentPath, "name", "missing");
        }
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!keys.count(it.key())) throw LoadError(file_, path, it.key(), "unknown key");

        auto object = std::make_unique<GameObject>(name);
        if (auto it = j.find("tag"); it != j.end()) {
            if (!it->is_string()) throw LoadError(file_, path, "tag", "expected a text");
            const auto tag = it->get<std::string>();
            if (!tag.empty() && !content_.isTag(tag)) throw LoadError(file_, path, "tag", "unknown tag \"" + tag + "\"");
            object->setTag(tag);
        }
        if (auto it = j.find("layer"); it != j.end()) {
            int layer = -1;
            if (it->is_string()) layer = content_.layerIndex(it->get<std::string>());
            else if (it->is_number_integer()) layer = it->get<int>();
            if (layer < 0 || layer > 31) throw LoadError(file_, path, "layer", "unknown layer " + it->dump());
            object->setLayer(layer);
        }
        if (auto it = j.find("active"); it != j.end()) {
            if (!it->is_boolean()) throw LoadError(file_, path, "active", "expected true or false");
            object->setActiveSelfRaw(it->get<bool>());
        }
        if (auto it = j.find("transform"); it != j.end()) {
            if (!it->is_object()) throw LoadError(file_, path, "transform", "expected an object");
            pending_.push_back({&object->transform(), &*it, path});
        }
        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) throw LoadError(file_, path, "components", "expected an array");
            for (const auto& cj : *it) {
                if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                    throw LoadError(file_, path, "components", "each component needs a \"type\" text");
                const auto type = cj["type"].get<std::string>();
                auto c = ComponentRegistry::create(type);
                if (!c) throw LoadError(file_, path, "type", "unknown component type \"" + type + "\"");
                if (auto e = cj.find("enabled"); e != cj.end()) {
                    if (!e->is_boolean()) throw LoadError(file_, path, type + ".enabled", "expected true or false");
                    c->setEnabledRaw(e->get<bool>());
                }
                Component* raw = c.get();
                object->attachUnwoken(std::move(c));
                pending_.push_back({raw, &cj, path});
            }
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) throw LoadError(file_, path, "children", "expected an array");
            for (const auto& child : *it) object->adoptChild(build(child, path));
        }
        return object;
    }

    // Second pass: editor data, once every object of the file (and every template) exists.
    void applyFields(const std::vector<GameObject*>& roots) {
        for (const auto& p : pending_) {
            auto resolver = [&](const json& v, std::string& error) -> GameObject* { return resolve(v, roots, error); };
            auto f = Fields::loader(*p.data, resolver);
            try {
                p.component->fields(f);
            } catch (const LoadError& e) {
                const std::string field =
                    std::string(p.component->className()) + (e.field().empty() ? "" : "." + e.field());
                std::string message = e.what();
                if (auto pos = message.rfind(": "); pos != std::string::npos) message = message.substr(pos + 2);
                throw LoadError(file_, p.objectPath, field, message);
            }
            checkUnknownFields(*p.component, *p.data, p.objectPath);
        }
    }

private:
    void checkUnknownFields(Component& c, const json& data, const std::string& path) {
        json dumped = json::object();
        auto d = Fields::dumper(dumped, nullptr);
        c.fields(d);
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (it.key() == "type" || it.key() == "enabled") continue;
            if (!dumped.contains(it.key()))
                throw LoadError(file_, path, std::string(c.className()) + "." + it.key(), "unknown field");
        }
    }

    static GameObject* childByPath(GameObject* from, const std::string& path) {
        std::size_t start = 0;
        GameObject* cur = from;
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
        if (v.is_object() && v.size() == 1 && v.contains("template") && v["template"].is_string()) {
            const auto name = v["template"].get<std::string>();
            GameObject* t = content_.findTemplate(name);
            if (!t) error = "unknown template \"" + name + "\"";
            return t;
        }
        const bool namesComponent = v.is_object() && v.size() == 2 && v.contains("component") &&
                                    v["component"].is_string();
        if (v.is_object() && (v.size() == 1 || namesComponent) && v.contains("ref") && v["ref"].is_string()) {
            const auto path = v["ref"].get<std::string>();
            GameObject* found = nullptr;
            if (isTemplate_) {
                found = path.empty() ? roots.front() : childByPath(roots.front(), path);
            } else {
                const auto slash = path.find('/');
                const std::string first = path.substr(0, slash);
                for (GameObject* r : roots)
                    if (r->name() == first) {
                        found = slash == std::string::npos ? r : childByPath(r, path.substr(slash + 1));
                        break;
                    }
            }
            if (!found) error = "no object at \"" + path + "\"";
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
            int index = -1;
            try {
                index = std::stoi(l.key());
            } catch (...) {
            }
            if (index < 0 || index > 31 || !l->is_string())
                throw LoadError(file, "", "layers." + l.key(), "expected an index 0 to 31 naming a text");
            c->layers_[static_cast<std::size_t>(index)] = l->get<std::string>();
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
        c->settings_ = *it;
    }
    if (!c->startScene_.empty() && !c->hasScene(c->startScene_))
        throw LoadError(file, "", "startScene", "\"" + c->startScene_ + "\" is not in the scene list");
    return c;
}

std::shared_ptr<Content> Content::loadFolder(const std::string& dir) {
    const fs::path root(dir);
    const fs::path projectFile = root / "project.json";
    if (!fs::exists(projectFile)) throw LoadError(projectFile.string(), "", "", "not found");
    auto c = fromProject(readJsonFile(projectFile), projectFile.string());
    c->folder_ = dir;
    std::map<std::string, json> templates;
    const fs::path tdir = root / "templates";
    if (fs::is_directory(tdir)) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(tdir))
            if (e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files) templates[f.stem().string()] = readJsonFile(f);
    }
    c->addTemplatesJson(templates);
    for (const auto& name : c->sceneNames_) {
        if (!fs::exists(root / "scenes" / (name + ".json")))
            throw LoadError((root / "scenes" / (name + ".json")).string(), "", "", "registered scene file not found");
    }
    return c;
}

void Content::addSceneJson(const std::string& name, json scene) {
    inlineScenes_[name] = std::move(scene);
    if (!hasScene(name)) sceneNames_.push_back(name);
}

void Content::addTemplatesJson(const std::map<std::string, json>& templates) {
    // All-or-nothing: build into a side table, then publish.
    std::vector<std::pair<std::string, std::unique_ptr<GameObject>>> built;
    std::vector<std::unique_ptr<SceneBuilderImpl>> builders;
    std::vector<std::unique_ptr<json>> docs;  // the builders point into these until fields are applied
    auto fileOf = [&](const std::string& name) {
        return folder_.empty() ? "template " + name : (fs::path(folder_) / "templates" / (name + ".json")).string();
    };
    // The builders keep pointers into the data until their fields are applied.
    std::vector<std::unique_ptr<json>> data;
    for (const auto& [name, j] : templates) {
        auto b = std::make_unique<SceneBuilderImpl>(*this, fileOf(name), true);
        json& withName = *data.emplace_back(std::make_unique<json>(j));
        if (withName.is_object() && !withName.contains("name")) withName["name"] = name;
        auto root = b->build(withName, "");
        built.emplace_back(name, std::move(root));
        builders.push_back(std::move(b));
    }
    // Templates may refer to each other: publish first, resolve second, withdraw on failure.
    for (auto& [name, root] : built) {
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
            builders[i++]->applyFields({templates_[name].get()});
        }
    } catch (...) {
        for (const auto& n : published) templates_.erase(n);
        throw;
    }
}

bool Content::hasScene(const std::string& name) const {
    return std::find(sceneNames_.begin(), sceneNames_.end(), name) != sceneNames_.end();
}

std::string Content::setting(const std::string& key, const std::string& fallback) const {
    auto it = settings_.find(key);
    if (it == settings_.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

int Content::layerIndex(const std::string& name) const {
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

GameObject* Content::findTemplate(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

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
    const json j = sceneJson(name, file);
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
        throw LoadError(file, "", "objects", "a scene holds an array \"objects\"");
    SceneBuilderImpl builder(*this, file, false);
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const auto& o : j["objects"]) roots.push_back(builder.build(o, ""));
    std::vector<GameObject*> raw;
    for (auto& r : roots) raw.push_back(r.get());
    builder.applyFields(raw);
    return roots;
}

void Content::validateScenes() const {
    for (const auto& name : sceneNames_) buildScene(name);
}

json Content::dump(const GameObject& root) const {
    auto writer = [&](const GameObject* o) -> json {
        if (!o) return nullptr;
        const GameObject* top = o;
        while (top->parent()) top = top->parent();
        if (top->isTemplate()) {
            for (const auto& [name, t] : templates_)
                if (t.get() == top) {
                    if (top == o) return json{{"template", name}};
                    std::string p = pathOf(o);
                    return json{{"ref", p.substr(top->name().size() + 1)}};
                }
        }
        return json{{"ref", pathOf(o)}};
    };
    std::function<json(const GameObject&)> one = [&](const GameObject& o) {
        json j = {{"name", o.name()}, {"active", o.activeSelf()}};
        if (!o.tag().empty()) j["tag"] = o.tag();
        if (o.layer() != 0) j["layer"] = layerName(o.layer()).empty() ? json(o.layer()) : json(layerName(o.layer()));
        json t = json::object();
        auto tf = Fields::dumper(t, writer);
        const_cast<Transform&>(o.transform()).fields(tf);
        j["transform"] = t;
        json comps = json::array();
        for (const auto& c : o.components()) {
            if (dynamic_cast<Transform*>(c.get())) continue;
            json cj = json::object();
            auto f = Fields::dumper(cj, writer);
            c->fields(f);
            cj["type"] = c->className();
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
