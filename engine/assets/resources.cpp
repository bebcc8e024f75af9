/*
 * Finds, reads and caches asset files, and builds game objects from registered templates. A path
 * is checked, placed under the asset root and read as JSON; loaded assets go into a cache owned by
 * the current engine. The root override and the templates are static instead, so they outlast a
 * single engine. A missing file or template is logged and gives an empty result, while a file that
 * can't be parsed throws an AssetError naming it.
 */
#include "engine/assets/resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/di/type_name.h"

#ifndef FROSTWORKS_ASSET_DIR
#define FROSTWORKS_ASSET_DIR "assets"
#endif

namespace engine {

namespace {

// Loaded assets live as long as the engine, so each test's fresh engine reads
// its assets anew and a Ref kept from an earlier engine reads empty.
struct AssetCache : FrameSystem {
    // The cache owns the assets; Cached and Store hand out plain pointers and references into it.
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
};

std::optional<std::filesystem::path>& ExplicitRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

// A static inside a function is created on first use, so templates can be registered even during
// static initialisation of other source files.
std::map<std::string, Resources::TemplateBuilder, std::less<>>& Templates() {
    static std::map<std::string, Resources::TemplateBuilder, std::less<>> templates;
    return templates;
}

AssetCache& Cache() { return Engine::Current().System<AssetCache>(); }

// A resource path is relative and stays inside the asset root.
void CheckPath(std::string_view path) {
    // The ".." test goes part by part: "a/../b" is refused even though it would end up inside the
    // root, while "a..b" is an ordinary name.
    if (path.empty()) throw std::invalid_argument("A resource path can't be empty.");
    std::filesystem::path p{std::string(path)};
    if (p.is_absolute()) throw std::invalid_argument("The resource path '" + std::string(path) + "' must be relative.");
    for (const auto& part : p)
        if (part == "..")
            throw std::invalid_argument("The resource path '" + std::string(path) + "' leaves the asset folder.");
}

// With JSON diagnostics on, the library's messages start with the pointer of
// the value at fault: "(/levels/2/price) type must be number, but is string".
void SplitPointer(std::string& reason, std::string& field) {
    if (reason.size() < 3 || reason[0] != '(' || reason[1] != '/') return;
    auto close = reason.find(") ");
    if (close == std::string::npos) return;
    // A field that is already known wins, but the pointer is still cut from the reason. The
    // example above gives the field "/levels/2/price".
    if (field.empty()) field = reason.substr(1, close - 1);
    reason.erase(0, close + 2);
}

// "key 'price' not found", the message of a missing key read with at().
std::string MissingKey(const std::string& reason) {
    const std::string head = "key '";
    const std::string tail = "' not found";
    // The size test keeps the subtraction below from wrapping around. For "key 'price' not found"
    // it is 21 - 5 - 11, the five letters of "price".
    if (reason.rfind(head, 0) != 0 || reason.size() < head.size() + tail.size()) return {};
    if (reason.compare(reason.size() - tail.size(), tail.size(), tail) != 0) return {};
    return reason.substr(head.size(), reason.size() - head.size() - tail.size());
}

}  // namespace

// An empty directory removes the override. The cache is cleared because the same path may now mean
// another file; this destroys the cached assets, so pointers to them must not be used afterwards.
void Resources::SetAssetRoot(std::filesystem::path directory) {
    if (directory.empty())
        ExplicitRoot().reset();
    else
        ExplicitRoot() = std::move(directory);
    if (Engine* engine = Engine::TryCurrent())
        if (AssetCache* cache = engine->FindSystem<AssetCache>()) cache->assets.clear();
}

// The explicit root comes first, then a non-empty environment variable, then the compiled-in
// default. It is worked out on each call, so a change counts from the next lookup.
std::filesystem::path Resources::AssetRoot() {
    if (ExplicitRoot()) return *ExplicitRoot();
    if (const char* fromEnvironment = std::getenv("FROSTWORKS_ASSET_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return FROSTWORKS_ASSET_DIR;
}

std::filesystem::path Resources::AssetFile(std::string_view path) {
    CheckPath(path);
    // The extension is appended, not replaced, so "level.one" becomes "level.one.json".
    return AssetRoot() / (std::string(path) + ".json");
}

Asset* Resources::Cached(std::string_view path) {
    auto& assets = Cache().assets;
    auto it = assets.find(path);
    return it == assets.end() ? nullptr : it->second.get();
}

// The asset must not be null. An asset already stored under this path is destroyed, and with it
// the target of earlier references.
Asset& Resources::Store(std::string_view path, std::unique_ptr<Asset> asset) {
    CheckPath(path);
    Asset& ref = *asset;
    auto& slot = Cache().assets[std::string(path)];
    slot = std::move(asset);
    return ref;
}

// "ui/icons/coin" gives "coin"; a path without a slash is returned whole.
std::string Resources::NameOf(std::string_view path) {
    auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void Resources::WrongType(std::string_view path, const std::type_info& wanted) {
    Log::Error("The asset '" + std::string(path) + "' is not a " + di::TypeName(wanted) + ".");
}

std::optional<nlohmann::ordered_json> Resources::ReadAssetJson(std::string_view path, std::filesystem::path& file) {
    // Set before the file is touched, so the caller can name the file in a later failure.
    file = AssetFile(path);
    // With an error code the check doesn't throw; a path that can't be examined counts as not
    // found.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        Log::Warning("The asset '" + std::string(path) + "' was not found: looked for '" + file.string() + "'.");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(file, {}, "the file can't be opened");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::ordered_json::parse(text.str());
    } catch (const nlohmann::ordered_json::exception& error) {
        throw AssetError(file, {}, detail::JsonReason(error));
    }
}

// Call this only from inside a catch block: the bare throw picks up the exception being handled,
// and without one it ends the program. The specific handlers must stay above std::exception, which
// would otherwise catch everything and lose the field. An AssetError passes unchanged and keeps
// the file it already names.
void Resources::ThrowReadFailure(const std::filesystem::path& file) {
    try {
        throw;
    } catch (const AssetError&) {
        throw;
    } catch (const AssetFieldError& error) {
        throw AssetError(file, error.field(), error.reason());
    } catch (const nlohmann::ordered_json::exception& error) {
        std::string reason = detail::JsonReason(error);
        std::string field = MissingKey(reason);
        SplitPointer(reason, field);
        throw AssetError(file, field, reason);
    } catch (const std::exception& error) {
        throw AssetError(file, {}, error.what());
    }
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    CheckPath(path);
    const std::filesystem::path base = AssetRoot() / std::string(path);
    std::string lookedFor;
    // The first match wins: "notes" is tried as "notes", "notes.txt" and "notes.json", so a path
    // may carry its own extension.
    for (const char* extension : {"", ".txt", ".json"}) {
        std::filesystem::path file = base;
        file += extension;
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored)) {
            std::ifstream in(file, std::ios::binary);
            if (!in) break;
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
        lookedFor += (lookedFor.empty() ? "'" : ", '") + file.string() + "'";
    }
    Log::Warning("The text asset '" + std::string(path) + "' was not found: looked for " + lookedFor + ".");
    return std::nullopt;
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    CheckPath(path);
    if (!builder) throw std::invalid_argument("The template '" + path + "' needs a builder.");
    // Registering a path again replaces the earlier builder.
    Templates()[std::move(path)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path) { return Templates().find(path) != Templates().end(); }

std::vector<std::string> Resources::TemplatePaths(std::string_view folder) {
    std::string prefix(folder);
    // The added slash keeps "ui" from matching "ui2/panel". An empty folder lists every template,
    // and deeper folders are included.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> found;
    for (const auto& [path, builder] : Templates())
        if (path.rfind(prefix, 0) == 0) found.push_back(path);
    return found;  // the map keeps them sorted
}

std::optional<Resources::TemplateBuilder> Resources::FindTemplate(std::string_view path) {
    auto it = Templates().find(path);
    if (it == Templates().end()) return std::nullopt;
    return it->second;
}

GameObject* Instantiate(std::string_view path, Transform* parent) {
    // A copy: the builder may register templates itself.
    auto builder = Resources::FindTemplate(path);
    if (!builder) {
        Log::Error("The template '" + std::string(path) + "' can't be instantiated: it is not registered.");
        return nullptr;
    }
    WakeBatch batch;
    return &(*builder)(parent);
}

GameObject* Instantiate(std::string_view path, Transform* parent, Vector3 position, Quaternion rotation) {
    // Opened before the inner call, so this batch spans both the building and the placing; the
    // inner one ends before the position is set.
    WakeBatch batch;
    GameObject* root = Instantiate(path, parent);
    if (root) root->transform().SetPositionAndRotation(position, rotation);
    return root;
}

}  // namespace engine
