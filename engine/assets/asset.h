#pragma once
// Configuration assets: plain C++ structs deriving from Asset, read from the
// JSON files under the asset root by Resources::Load. An asset file that is
// not JSON, misses a required field or holds a value of the wrong type stops
// the start with an AssetError that names the file, the field and the reason.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"

namespace engine {

class Asset : public Object {
public:
    const std::string& name() const { return assetName; }
    void SetName(std::string value) { assetName = std::move(value); }
    std::string GetName() const override { return assetName; }

private:
    std::string assetName;
};

class AssetError : public std::runtime_error {
public:
    // `field` is a key path ("levels[2].price"), empty when the failure is
    // not about one field (the text is not JSON).
    AssetError(std::filesystem::path file, std::string field, std::string reason);

    const std::filesystem::path& file() const { return assetFile; }
    const std::string& field() const { return fieldPath; }
    const std::string& reason() const { return why; }

private:
    std::filesystem::path assetFile;
    std::string fieldPath;
    std::string why;
};

// Thrown by the field helpers below while an asset is read; Resources::Load
// adds the file and turns it into an AssetError.
class AssetFieldError : public std::runtime_error {
public:
    AssetFieldError(std::string field, std::string reason);

    const std::string& field() const { return fieldPath; }
    const std::string& reason() const { return why; }

private:
    std::string fieldPath;
    std::string why;
};

namespace detail {
// The text of a JSON library error without its "[json.exception...] " prefix.
std::string JsonReason(const std::exception& error);
std::string JoinFieldPath(std::string_view key, const std::string& inner);
}  // namespace detail

// Reads a required key of an asset's JSON object into `out`. Plain
// nlohmann reads do not say which key held a value of the wrong type, so a
// hand-written from_json goes through these to have the field named.
template <class T>
void RequiredField(const nlohmann::ordered_json& json, std::string_view key, T& out) {
    if (!json.is_object()) throw AssetFieldError({}, "expected an object, found " + std::string(json.type_name()));
    auto it = json.find(std::string(key));
    if (it == json.end()) throw AssetFieldError(std::string(key), "the required field is missing");
    try {
        it->get_to(out);
    } catch (const AssetFieldError& inner) {
        throw AssetFieldError(detail::JoinFieldPath(key, inner.field()), inner.reason());
    } catch (const nlohmann::ordered_json::exception& error) {
        throw AssetFieldError(std::string(key), detail::JsonReason(error));
    }
}

// The same for a key that may be absent: `out` then keeps its value.
template <class T>
void OptionalField(const nlohmann::ordered_json& json, std::string_view key, T& out) {
    if (json.is_object() && json.find(std::string(key)) == json.end()) return;
    RequiredField(json, key, out);
}

}  // namespace engine
