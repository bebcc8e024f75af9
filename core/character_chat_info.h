#pragma once
// The lines that a character says in the visitor and tutorial panels.
// Callers pick a line by its index in `chats`: the visitor panel by fixed
// indices and by a prize's chatId, the tutorial panel by its step.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/json/json.h"

namespace game {

class CharacterChatInfo : public engine::Asset {
public:
    struct CharacterChat {
        // A term of the localisation service; "XX" in it stands for the
        // number of a variant when the line has several.
        std::string chatId;
        // The sprite of the speaking character, by name.
        std::string character;
        // How many numbered variants the term has; 0 or less means none.
        int32_t randomLenght = 0;
        // The term has a variant that begins with "You".
        bool you = false;

        // The line's text in the current language. A line with variants draws
        // one from the global generator at each read, so two reads of one
        // line may differ.
        std::string chat() const;
    };

    std::vector<CharacterChat> chats;
};

FROSTWORKS_RECORD(CharacterChatInfo::CharacterChat, chatId, character, randomLenght, you)
FROSTWORKS_RECORD(CharacterChatInfo, chats)

}  // namespace game
