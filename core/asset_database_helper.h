#pragma once
// Unique file names for tools that write numbered files into a folder.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace game {

class AssetDatabaseHelper {
public:
    AssetDatabaseHelper() = delete;

    // name + the first free number n = 0, 1, 2, ... written with at least
    // three digits ("name000"), with or without `extension`. `name` and
    // `extension` must not hold folders or ".." (std::invalid_argument).
    static std::string GetUniqueFileName(const std::filesystem::path& path, std::string_view name,
                                         std::string_view extension, bool includeExtension);
    // Editor-only in the original tools; here it does nothing and answers "".
    static std::string SaveAsset(const engine::Object& asset, const std::filesystem::path& path,
                                 std::string_view name, std::string_view extension);
};

}  // namespace game
