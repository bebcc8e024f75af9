#pragma once
// Readable C++ type names ("game::IAdsManager") for the container's errors.

#include <string>
#include <typeinfo>

namespace engine::di {

std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine::di
