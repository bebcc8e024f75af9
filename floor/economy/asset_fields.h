#pragma once
// Readers for the asset fields that a record cannot hold: colours written as
// HTML colour text ("#FFD54F"), and materials described by name, shader and
// colour. They throw engine::AssetFieldError naming the field, which
// Resources::Load turns into an AssetError naming the file.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/coin_type.h"
#include "engine/assets/asset.h"
#include "engine/color.h"
#include "engine/math.h"
#include "engine/core/object.h"
#include "engine/json/json.h"
#include "engine/render/material.h"

namespace game {

void RequiredColorField(const nlohmann::ordered_json& json, std::string_view key, engine::Color& out);
// {"name": "LightResource", "shader": "Standard", "color": "#FFFFFF"}: a new
// material of the current engine; "shader" and "color" may be left out.
void RequiredMaterialField(const nlohmann::ordered_json& json, std::string_view key, engine::Ref<engine::Material>& out);

// A required field holding a record (a price, a list of coin types) inside
// an asset that is read by hand.
template <class T>
void RequiredRecordField(const nlohmann::ordered_json& json, std::string_view key, T& out) {
    const std::string name(key);
    if (!json.is_object() || !json.contains(name)) throw engine::AssetFieldError(name, "the required field is missing");
    engine::json::ReadContext context;
    context.path = name;
    if (!engine::json::ReadJsonValue(json.at(name), out, context)) throw engine::AssetFieldError(context.path, context.error);
}

// One field of an asset read by its declaration: through the engine's
// field reader, or the reader of its kind. Overloads for other kinds are
// found beside their types.
template <class T>
void ReadAssetField(const nlohmann::ordered_json& json, std::string_view key, T& out) {
    engine::RequiredField(json, key, out);
}
inline void ReadAssetField(const nlohmann::ordered_json& json, std::string_view key, engine::Color& out) {
    RequiredColorField(json, key, out);
}
inline void ReadAssetField(const nlohmann::ordered_json& json, std::string_view key,
                           engine::Ref<engine::Material>& out) {
    RequiredMaterialField(json, key, out);
}
// A range written [min, max].
void ReadAssetField(const nlohmann::ordered_json& json, std::string_view key, engine::Vector2& out);
// One of the three coin types.
void ReadAssetField(const nlohmann::ordered_json& json, std::string_view key, CoinType& out);

// Reads every field that FROSTWORKS_DECLARED_FIELDS lists for the asset, each
// required: a missing or mistyped one throws engine::AssetFieldError naming
// it.
template <class T>
void ReadDeclaredFields(const nlohmann::ordered_json& json, T& out) {
    FrostworksVisitDeclared(out, [&json](const char* name, auto& field) { ReadAssetField(json, name, field); });
}

}  // namespace game
