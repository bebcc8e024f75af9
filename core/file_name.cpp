/*
 * Checks file names by scanning them for forbidden characters, without touching the disk.
 */
#include "core/file_name.h"

#include <stdexcept>
#include <string>

namespace game {

bool IsPlainFileName(std::string_view name) {
    // The length 3 keeps the NUL in the searched set. "a..b" is refused too, since ".." counts
    // anywhere in the name.
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

void RequirePlainFileName(std::string_view name, std::string_view who) {
    if (!IsPlainFileName(name))
        throw std::invalid_argument(std::string(who) + ": '" + std::string(name) +
                                    "' is not a plain file name (no folders, no '..').");
}

}  // namespace game
