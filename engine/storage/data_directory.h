#pragma once
// Where the store, the analytics log and the notification schedule live.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The store's file name inside the data directory.
inline constexpr const char* kPrefsFileName = "prefs.sqlite";

// `--data-dir` when given, else $XDG_DATA_HOME/frostworks, else
// $HOME/.local/share/frostworks. An empty flag throws std::invalid_argument;
// no flag and no usable XDG_DATA_HOME or HOME throws StoreError.
std::filesystem::path ResolveDataDirectory(std::optional<std::string> flag);

// Creates the directory and its parents when missing; throws StoreError
// naming the path and the reason when it cannot, or when the path is
// something other than a directory.
void EnsureDirectory(const std::filesystem::path& path);

}  // namespace engine
