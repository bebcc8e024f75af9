#pragma once
// Case changes for translated text that are right beyond ASCII: UTF-8 is
// decoded and mapped one code point at a time for Latin (ASCII, Latin-1,
// Latin Extended-A), Greek and Cyrillic letters. Bytes that are not valid
// UTF-8 are kept as they are.

#include <string>
#include <string_view>

namespace engine {

enum class CaseModifier {
    None,
    Upper,
    Lower,
    UpperFirst,  // only the first letter of the text
    Title,       // the first letter of each word up, the rest down
};

std::string ApplyCase(std::string_view text, CaseModifier modifier);

// The text with its first character, whatever it is, in upper case and the
// rest untouched: " hello" and "3 pigs" stay as they are, "élan" gives "Élan".
// UpperFirst instead looks past spaces, digits and punctuation for a letter.
std::string UpperFirstCharacter(std::string_view text);

// Single code point mappings; a code point without a case comes back as it is.
char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);
bool IsLetter(char32_t c);

}  // namespace engine
