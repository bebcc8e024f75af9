/*
 * Holds the part of the singletons that does not depend on the managed type: raising the quit flag
 * and building the names for log lines.
 */
#include "core/singleton.h"

#include "engine/di/type_name.h"

namespace game {

void SingletonBase::OnApplicationQuit() { Quitting = true; }

std::string SingletonBase::LogPrefix(const std::string& typeName) { return "[Singleton<" + typeName + ">] "; }

std::string SingletonBase::ShortTypeName(const std::type_info& type) {
    std::string name = engine::di::TypeName(type);
    // "game::ColorManager" reads "ColorManager"; template arguments keep theirs.
    const size_t bracket = name.find('<');
    // Searching backwards from the bracket skips the arguments: "game::Pool<game::Item>" gives
    // "Pool<game::Item>".
    const size_t colons = name.rfind("::", bracket == std::string::npos ? std::string::npos : bracket);
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace game
