/*
 * Picks the directory for the game's files and makes sure that it exists. The choice reads just
 * the flag and the environment and touches no disk; creating the directory is a separate step on
 * the resulting path.
 */
#include "engine/storage/data_directory.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/storage/key_value_store.h"

namespace engine {

namespace {
constexpr const char* kAppFolder = "frostworks";

std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives null and one set to nothing gives an empty string; both let the
    // caller try its next candidate.
    if (!value || !*value)
        return std::nullopt;
    std::filesystem::path path(value);
    // A relative base would put the saves wherever the game happened to be
    // started from, so it counts as unset.
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}
}  // namespace

std::filesystem::path ResolveDataDirectory(std::optional<std::string> flag) {
    if (flag) {
        if (flag->empty())
            throw std::invalid_argument("--data-dir needs a directory");
        return std::filesystem::path(*flag);
    }
    // With XDG_DATA_HOME=data and HOME=/home/u, the relative value is skipped and the result is
    // /home/u/.local/share/frostworks.
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME"))
        return *xdg / kAppFolder;
    if (auto home = AbsoluteFromEnvironment("HOME"))
        return *home / ".local" / "share" / kAppFolder;
    throw StoreError("no data directory: pass --data-dir, or set XDG_DATA_HOME or HOME");
}

void EnsureDirectory(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        throw StoreError("cannot create the data directory '" + path.string() + "': " + error.message());
    // This overload also returns false when the query itself fails, so that case throws too.
    if (!std::filesystem::is_directory(path, error))
        throw StoreError("the data directory '" + path.string() + "' is not a directory");
}

}  // namespace engine
