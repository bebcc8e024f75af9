#pragma once
// The file helpers take a bare file name and put it inside their folder
// themselves; a name that could reach outside that folder is refused.

#include <string_view>

namespace game {

// Throws std::invalid_argument, naming `who`, unless `name` is a plain file
// name: not empty, no '/' or '\\', no "..", no NUL.
void RequirePlainFileName(std::string_view name, std::string_view who);
bool IsPlainFileName(std::string_view name);

}  // namespace game
