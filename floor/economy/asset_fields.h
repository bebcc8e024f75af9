#pragma once
// Readers for the asset fields that a record cannot hold: colours written as
// HTML colour text ("#FFD54F"), and materials described by name, shader and
// colour. They throw engine::AssetFieldError naming the field, which
// Resources::Load turns into an AssetError naming the file.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"
#include "engine/color.h"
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

}  // namespace game
