/*
 * Fills a skin from JSON by walking each record's declared fields, the type of a field choosing
 * how it is read. from_json starts a SkinReader, whose Read and ReadAll call each other down
 * through nested records and lists. Font and sprite names met on the way go to FontNamed and
 * SpriteNamed, which give one shared object per name. A field error is rethrown on its way out
 * with the outer names put in front, so it ends up carrying the path to the field.
 */
#include "ui/widgets/flexible_ui_data.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <utility>

#include "floor/economy/asset_fields.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Reads the skin's declared fields, each optional: fonts and sprites by
// name through the skin, colours from their text, lists entry by entry with
// the entry's position in a failing field's name.
struct SkinReader {
    // The skin being filled, which also owns the fonts and sprites made during the read.
    FlexibleUIData& data;

    template <class T>
    void Read(const Json& json, std::string_view key, T& out) const {
        // Returning before anything is written is what keeps the default. A field present as null
        // does not count as absent and goes on to the reader for its type.
        if (json.is_object() && !json.contains(std::string(key))) return;
        if constexpr (std::is_same_v<T, engine::Ref<engine::Font>>) {
            std::string fontName;
            engine::RequiredField(json, key, fontName);
            out = data.FontNamed(fontName);
        } else if constexpr (std::is_same_v<T, engine::Ref<engine::Sprite>>) {
            std::string spriteName;
            engine::RequiredField(json, key, spriteName);
            out = data.SpriteNamed(spriteName);
        } else if constexpr (std::is_same_v<T, engine::Color>) {
            RequiredColorField(json, key, out);
        } else if constexpr (engine::json::IsVector<T>::value) {
            const Json& list = json.at(std::string(key));
            if (!list.is_array()) throw engine::AssetFieldError(std::string(key), "expected a list");
            // Entries gather in a local list, so `out` changes only once the whole list has been
            // read, and then it is replaced, not added to.
            T entries;
            for (size_t i = 0; i < list.size(); ++i) {
                typename T::value_type entry{};
                const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
                try {
                    // An entry is read as the only field of an object of its own.
                    Read(Json{{"entry", list[i]}}, "entry", entry);
                } catch (const engine::AssetFieldError& error) {
                    // Cuts the five letters of "entry" so that the list position takes their
                    // place: "entry.fontSize" from the third text style becomes
                    // "flexibleUIText[2].fontSize". The min keeps substr in range for a shorter
                    // name.
                    const std::string inner = error.field().substr(std::min<size_t>(error.field().size(), 5));
                    throw engine::AssetFieldError(at + inner, error.reason());
                }
                entries.push_back(std::move(entry));
            }
            out = std::move(entries);
        } else if constexpr (requires { FrostworksVisitDeclared(out, [](const char*, auto&) {}); }) {
            const Json& object = json.at(std::string(key));
            try {
                ReadAll(object, out);
            } catch (const engine::AssetFieldError& error) {
                const std::string& inner = error.field();
                // A dot goes only before a field name. An empty inner name, from a value that is
                // not an object, leaves the key alone.
                const char* joint = inner.empty() || inner.front() == '[' ? "" : ".";
                throw engine::AssetFieldError(std::string(key) + joint + inner, error.reason());
            }
        } else {
            // Enumerations are stored as their integers, like every record of the game.
            engine::RequiredField(json, key, out);
        }
    }

    template <class T>
    void ReadAll(const Json& json, T& out) const {
        // The name is left empty here because the handlers in Read put the outer key in front.
        if (!json.is_object()) throw engine::AssetFieldError({}, "expected an object");
        FrostworksVisitDeclared(out, [&](const char* name, auto& field) { Read(json, name, field); });
    }
};

// Indexed by the value of TEXT_TYPES, so both must keep the same order: Body is 2 and takes the
// third name.
constexpr std::array<const char*, 18> kTextTypeNames = {
    "None",  "Head",          "Body",           "Title",           "Button",          "Bold",
    "Black", "ClassyText",    "SuperBold",      "ButtonGreenWork", "ButtonRedWork",   "ButtonYellowWork",
    "ButtonBlueWork", "ButtonPurpleWork", "Numbers", "ButtonPinkWork", "CondensedText", "MagneticText",
};
constexpr std::array<const char*, 3> kButtonTypeNames = {"None", "Rectangle", "Round"};

}  // namespace

engine::Ref<engine::Font> FlexibleUIData::FontNamed(std::string_view fontName) {
    if (fontName.empty()) return {};
    for (const auto& font : fonts)
        if (font->name() == fontName) return engine::Ref<engine::Font>(font.get());
    // Each font sits behind its own pointer, so growing the list does not move it and references
    // given out earlier stay valid.
    fonts.push_back(std::make_unique<engine::Font>(std::string(fontName)));
    return engine::Ref<engine::Font>(fonts.back().get());
}

engine::Ref<engine::Sprite> FlexibleUIData::SpriteNamed(std::string_view spriteName) {
    if (spriteName.empty()) return {};
    for (const auto& sprite : sprites)
        if (sprite->name() == spriteName) return engine::Ref<engine::Sprite>(sprite.get());
    // White, so that the image's own colour is the colour on screen.
    sprites.push_back(std::make_unique<engine::Sprite>(std::string(spriteName), engine::Color::White()));
    return engine::Ref<engine::Sprite>(sprites.back().get());
}

std::string FlexibleUIData::NameOf(TEXT_TYPES type) {
    // A negative value turns into a huge index here, so it falls outside the table like one past
    // the end and is written as its number: 20 gives "20".
    const auto index = static_cast<size_t>(type);
    return index < kTextTypeNames.size() ? kTextTypeNames[index] : std::to_string(static_cast<int32_t>(type));
}

std::string FlexibleUIData::NameOf(BUTTON_TYPES type) {
    const auto index = static_cast<size_t>(type);
    return index < kButtonTypeNames.size() ? kButtonTypeNames[index] : std::to_string(static_cast<int32_t>(type));
}

void from_json(const Json& json, FlexibleUIData& data) { SkinReader{data}.ReadAll(json, data); }

}  // namespace game
