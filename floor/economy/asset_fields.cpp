/*
 * Reads colours, materials, [min, max] ranges and coin types from asset JSON, throwing
 * engine::AssetFieldError with the field's key on bad input. Colours pass through one parser,
 * whether they stand alone or sit inside a material description. Each reader assigns its output
 * only after its checks pass, so a refused field leaves the caller's value as it was.
 */
#include "floor/economy/asset_fields.h"

#include <string>
#include <vector>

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
    // Checked first because json.at would report a missing key with the JSON library's own
    // exception, which carries no asset field name.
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
        // Leaving the colour out is allowed, but one that is present must parse.
        if (description.contains("color")) material->SetColor(ParseColor(description, "color"));
        out = material;
    } catch (const engine::AssetFieldError& inner) {
        // Inner readers know only their own key, so the outer one is put in front: a bad "color"
        // under "lightResourceMaterial" is reported as "lightResourceMaterial.color".
        throw engine::AssetFieldError(std::string(key) + "." + inner.field(), inner.reason());
    }
}

void ReadAssetField(const nlohmann::ordered_json& json, std::string_view key, engine::Vector2& out) {
    std::vector<float> pair;
    engine::RequiredField(json, key, pair);
    if (pair.size() != 2) throw engine::AssetFieldError(std::string(key), "expected [min, max]");
    out = {pair[0], pair[1]};
}

void ReadAssetField(const nlohmann::ordered_json& json, std::string_view key, CoinType& out) {
    int32_t coin = 0;
    engine::RequiredField(json, key, coin);
    // The range is checked on the integer before the cast, and it relies on Gems being the highest
    // coin type: 2 passes, 3 and -1 throw.
    if (coin < 0 || coin > static_cast<int32_t>(CoinType::Gems))
        throw engine::AssetFieldError(std::string(key), std::to_string(coin) + " is not a coin type");
    out = static_cast<CoinType>(coin);
}

}  // namespace game
