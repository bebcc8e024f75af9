/*
 * Finds a free numbered file name by probing the folder from 0 upward on each call. Nothing is
 * created or reserved, so the name stays free only until some file takes it.
 */
#include "core/asset_database_helper.h"

#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "core/file_name.h"

namespace game {

std::string AssetDatabaseHelper::GetUniqueFileName(const std::filesystem::path& path, std::string_view name,
                                                   std::string_view extension, bool includeExtension) {
    RequirePlainFileName(name, "AssetDatabaseHelper");
    if (!extension.empty()) RequirePlainFileName(extension, "AssetDatabaseHelper");
    for (int64_t n = 0;; ++n) {
        char number[24];
        std::snprintf(number, sizeof number, "%03lld", static_cast<long long>(n));
        std::string candidate = std::string(name) + number;
        std::error_code error;
        // The extension is joined as given, so it must bring its own dot. With a000.png and
        // a001.png present, "a" and ".png" give a002.png. A folder that does not exist yields 000
        // at once.
        if (!std::filesystem::exists(path / (candidate + std::string(extension)), error))
            return includeExtension ? candidate + std::string(extension) : candidate;
    }
}

std::string AssetDatabaseHelper::SaveAsset(const engine::Object&, const std::filesystem::path&, std::string_view,
                                           std::string_view) {
    return "";
}

}  // namespace game
