#pragma once
// Float values that one renderer lays over its materials' own, by property
// name, without copying or changing the materials.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { floats[std::string(name)] = value; }
    // The value set under `name`, if any.
    std::optional<float> GetFloat(std::string_view name) const {
        auto found = floats.find(std::string(name));
        if (found == floats.end()) return std::nullopt;
        return found->second;
    }
    bool isEmpty() const { return floats.empty(); }
    void Clear() { floats.clear(); }

private:
    std::map<std::string, float> floats;
};

}  // namespace engine
