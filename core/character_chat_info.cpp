#include "core/character_chat_info.h"

#include <cstdio>

#include "engine/i18n/localization.h"
#include "engine/random.h"

namespace game {

namespace {

constexpr std::string_view kVariantMarker = "XX";

// At least two digits: the terms are numbered 01, 02 ... 10, 11.
std::string VariantNumber(int32_t number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(number));
    return text;
}

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::string CharacterChatInfo::CharacterChat::chat() const {
    std::string term = chatId;
    if (randomLenght >= 1) {
        // Range's upper end is exclusive; the variants are 1..randomLenght.
        const int32_t variant = engine::Random::Range(1, randomLenght + 1);
        ReplaceAll(term, kVariantMarker, VariantNumber(variant));
    }
    if (you) term = "You" + term;
    return engine::Localization::Translate(term);
}

}  // namespace game
