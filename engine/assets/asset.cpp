/*
 * Builds the texts of the asset errors and the key paths inside them, so that a failure deep in a
 * JSON file reads as one sentence with file, field and reason.
 */
#include "engine/assets/asset.h"

namespace engine {

namespace {

std::string AssetErrorText(const std::filesystem::path& file, const std::string& field, const std::string& reason) {
    std::string text = "The asset file '" + file.string() + "' can't be read: ";
    if (!field.empty()) text += "field '" + field + "': ";
    return text + reason;
}

}  // namespace

// The base class is initialised first, so the message is composed before the arguments are moved
// into the members.
AssetError::AssetError(std::filesystem::path file, std::string field, std::string reason)
    : std::runtime_error(AssetErrorText(file, field, reason)),
      assetFile(std::move(file)),
      fieldPath(std::move(field)),
      why(std::move(reason)) {}

AssetFieldError::AssetFieldError(std::string field, std::string reason)
    : std::runtime_error(field.empty() ? reason : "field '" + field + "': " + reason),
      fieldPath(std::move(field)),
      why(std::move(reason)) {}

namespace detail {

std::string JsonReason(const std::exception& error) {
    std::string text = error.what();
    // "[json.exception.type_error.302] type must be number, but is string"
    if (text.rfind("[json.exception.", 0) == 0) {
        auto close = text.find("] ");
        if (close != std::string::npos) text.erase(0, close + 2);
    }
    return text;
}

// An index attaches directly and a key with a dot: "levels" with "[2]" gives "levels[2]", "shop"
// with "price" gives "shop.price".
std::string JoinFieldPath(std::string_view key, const std::string& inner) {
    std::string path(key);
    if (inner.empty()) return path;
    if (inner.front() != '[') path += '.';
    return path + inner;
}

}  // namespace detail

}  // namespace engine
