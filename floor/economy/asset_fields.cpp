#include "floor/economy/asset_fields.h"

#include <string>

#include "engine/assets/asset.h"

namespace game {

namespace {

engine::Color ParseColor(const nlohmann::ordered_json& json, std::string_view key) {
    std::string text;
    engine::RequiredField(json, key, text);
    engine::Color color;
    if (!engine::ParseHtmlString(text, color))
        throw engine::AssetFieldError(std::string(key), "\"" + text + "\" is not an HTML colour");
    return color;
}

}  // namespace

void RequiredColorField(const nlohmann::ordered_json& json, std::string_view key, engine::Color& out) {
    out = ParseColor(json, key);
}

void RequiredMaterialField(const nlohmann::ordered_json& json, std::string_view key,
                           engine::Ref<engine::Material>& out) {
    if (!json.is_object() || !json.contains(std::string(key)))
        throw engine::AssetFieldError(std::string(key), "the required field is missing");
    const auto& description = json.at(std::string(key));
    try {
        std::string name;
        std::string shader = "Standard";
        engine::RequiredField(description, "name", name);
        engine::OptionalField(description, "shader", shader);
        auto material = engine::Material::Create(shader);
        material->SetName(name);
        if (description.contains("color")) material->SetColor(ParseColor(description, "color"));
        out = material;
    } catch (const engine::AssetFieldError& inner) {
        throw engine::AssetFieldError(std::string(key) + "." + inner.field(), inner.reason());
    }
}

}  // namespace game
