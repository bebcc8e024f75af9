#pragma once
// The game's resources: configuration assets read from JSON under the asset
// root and cached per engine, text assets, and object templates. A template
// is a C++ builder registered under a resource path ("UI/Panels/PanelShop",
// "ExtraResources", "Characters/...") that builds an object tree under a
// parent; Instantiate runs it and wakes the tree once it is complete.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/json/json.h"

namespace engine {

class Resources {
public:
    using TemplateBuilder = std::function<GameObject&(Transform* parent)>;

    // The configuration asset at `<asset root>/<path>.json` ("Currencies",
    // "Levels/Level1"), read through the ADL `from_json(const ordered_json&, T&)`
    // and kept for the engine's lifetime: every call gives the same object.
    // A missing file gives an empty Ref and a warning naming the file looked
    // for; a file that can't be read throws AssetError. An asset type with a
    // `void CheckLoaded() const` has it run after the read: it refuses values
    // that fit their fields' types but not the game (a coin type 5) by
    // throwing AssetFieldError, and the load fails naming the file too.
    template <class T>
    static Ref<T> Load(std::string_view path);

    // Puts an asset made in code into the cache under `path`, replacing
    // what was there (handles to the old one read empty from then on).
    template <class T>
    static Ref<T> Register(std::string_view path, std::unique_ptr<T> asset);

    // The text of `<asset root>/<path>`, trying the path as given, then with
    // ".txt" and ".json"; nullopt and a warning when none exists.
    static std::optional<std::string> LoadText(std::string_view path);

    // Where the assets are read from: the last SetAssetRoot, else the
    // environment variable FROSTWORKS_ASSET_DIR, else the repository's assets/.
    // Setting it drops the current engine's cached assets; an empty path
    // goes back to the default.
    static void SetAssetRoot(std::filesystem::path directory);
    static std::filesystem::path AssetRoot();
    // The file a configuration asset's path names.
    static std::filesystem::path AssetFile(std::string_view path);

    // Templates are code, registered once at start-up for the whole process;
    // registering a path again replaces its builder.
    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    static bool HasTemplate(std::string_view path);
    // The registered template paths under a folder ("Characters"), sorted.
    static std::vector<std::string> TemplatePaths(std::string_view folder);
    static std::optional<TemplateBuilder> FindTemplate(std::string_view path);

private:
    static Asset* Cached(std::string_view path);
    static Asset& Store(std::string_view path, std::unique_ptr<Asset> asset);
    // The parsed file; nullopt (after the warning) when it does not exist.
    static std::optional<nlohmann::ordered_json> ReadAssetJson(std::string_view path, std::filesystem::path& file);
    // Called inside a catch block: turns what the reader threw into an AssetError.
    [[noreturn]] static void ThrowReadFailure(const std::filesystem::path& file);
    static std::string NameOf(std::string_view path);
    static void WrongType(std::string_view path, const std::type_info& wanted);
};

// Builds the template at `path` under `parent` (a root of the active scene
// when null) and wakes the new tree, parent to child, once it is complete.
// Nullptr and a logged error when no such template is registered.
GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
// The same, placing the new root at a world position and rotation before it wakes.
GameObject* Instantiate(std::string_view path, Transform* parent, Vector3 position, Quaternion rotation);

template <class T>
Ref<T> Resources::Load(std::string_view path) {
    static_assert(std::is_base_of_v<Asset, T>, "a configuration asset derives from engine::Asset");
    static_assert(std::is_default_constructible_v<T>, "a configuration asset is made empty and then read");
    if (Asset* cached = Cached(path)) {
        T* typed = dynamic_cast<T*>(cached);
        if (!typed) WrongType(path, typeid(T));
        return Ref<T>(typed);
    }
    std::filesystem::path file;
    auto json = ReadAssetJson(path, file);
    if (!json) return {};
    auto asset = std::make_unique<T>();
    if constexpr (json::Record<T>) {
        // Records read in place: absent keys keep the struct's defaults, and a
        // wrong value names its field.
        json::ReadContext context;
        if (!json::ReadJsonValue(*json, *asset, context)) throw AssetError(file, context.path, context.error);
    } else {
        try {
            json->get_to(*asset);
        } catch (...) {
            ThrowReadFailure(file);
        }
    }
    if constexpr (requires(const T& loaded) { loaded.CheckLoaded(); }) {
        try {
            std::as_const(*asset).CheckLoaded();
        } catch (const AssetFieldError& error) {
            throw AssetError(file, error.field(), error.reason());
        }
    }
    asset->SetName(NameOf(path));
    return Ref<T>(static_cast<T*>(&Store(path, std::move(asset))));
}

template <class T>
Ref<T> Resources::Register(std::string_view path, std::unique_ptr<T> asset) {
    static_assert(std::is_base_of_v<Asset, T>, "a configuration asset derives from engine::Asset");
    if (!asset) throw std::invalid_argument("Resources::Register needs an asset for '" + std::string(path) + "'.");
    if (asset->name().empty()) asset->SetName(NameOf(path));
    return Ref<T>(static_cast<T*>(&Store(path, std::move(asset))));
}

}  // namespace engine
