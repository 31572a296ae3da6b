#pragma once
// Project data: layers, tags, scene registry and settings; component types; templates; scene files.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Fields.h"
#include "platform/GameObject.h"

namespace platform {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static void add(const std::string& typeName, Factory factory);
    template <typename T>
    static void add() {
        add(T::kClassName, [] { return std::make_unique<T>(); });
    }
    static std::unique_ptr<Component> create(const std::string& typeName);
    static bool has(const std::string& typeName);
};

class Content {
public:
    Content();
    ~Content();

    // Reads project.json, every template and the scene registry from a content folder. Throws LoadError.
    static std::shared_ptr<Content> loadFolder(const std::string& dir);
    // Project data given in code (tests); scenes and templates are added with the calls below.
    static std::shared_ptr<Content> fromProject(const nlohmann::json& project, const std::string& file = "project.json");

    // The text of a data file, as the folder reader takes it: not JSON, or nested deeper than any
    // scene may be, throws LoadError.
    static nlohmann::json parseJson(std::string_view text, const std::string& file);

    void addSceneJson(const std::string& name, nlohmann::json scene);
    // Adds templates and resolves their references. Throws LoadError.
    void addTemplatesJson(const std::map<std::string, nlohmann::json>& templates);

    const std::string& folder() const { return folder_; }
    const std::string& startScene() const { return startScene_; }
    const std::vector<std::string>& sceneNames() const { return sceneNames_; }
    bool hasScene(const std::string& name) const;
    const nlohmann::json& settings() const { return settings_; }
    // A text setting, or `fallback` when absent.
    std::string setting(const std::string& key, const std::string& fallback = "") const;

    int layerIndex(const std::string& name) const;
    std::string layerName(int index) const;
    bool isTag(const std::string& tag) const;

    GameObject* findTemplate(const std::string& name) const;
    const std::map<std::string, std::unique_ptr<GameObject>>& templates() const { return templates_; }

    // Builds the scene's object trees, not yet registered or woken. Throws LoadError.
    std::vector<std::unique_ptr<GameObject>> buildScene(const std::string& name) const;
    // Builds every registered scene once and throws the first error.
    void validateScenes() const;

    // What a content folder holds of a kind of name (the atlases' sprites, the audio clips): the
    // names under `qualifier` (a sprite's atlas), none when the folder cannot tell. The services
    // register theirs; scenes are the project's own.
    using NameList = std::function<std::optional<std::vector<std::string>>(const std::string& folder,
                                                                            const std::string& qualifier)>;
    static void addNameList(Fields::Named kind, NameList list);
    // What is wrong with a name that scene data gives (empty when this content holds it). Only
    // content read from a folder answers; content given in code holds every name.
    std::string nameError(Fields::Named kind, const std::string& name, const std::string& qualifier) const;

    // Scene data for one object tree (the dump of the fields visit).
    nlohmann::json dump(const GameObject& root) const;

    // Test hooks for the scene registry's answers.
    std::function<bool(const std::string&)> canLoadOverride;
    std::function<float(const std::string&)> progressOverride;

private:
    nlohmann::json sceneJson(const std::string& name, std::string& file) const;

    std::string folder_;
    std::string startScene_;
    std::vector<std::string> sceneNames_;
    std::map<std::string, nlohmann::json> inlineScenes_;
    nlohmann::json settings_ = nlohmann::json::object();
    std::array<std::string, 32> layers_;
    std::vector<std::string> tags_;
    std::map<std::string, std::unique_ptr<GameObject>> templates_;
    // The registered lists' answers, read once per kind and qualifier.
    mutable std::map<std::pair<Fields::Named, std::string>, std::optional<std::vector<std::string>>> names_;
};

}  // namespace platform
