/*
 * Changes the case of UTF-8 text by decoding one code point, mapping it and encoding the result.
 * ApplyCase walks the whole text and uses IsLetter to find where words begin, while
 * UpperFirstCharacter touches just the front. Bytes that don't decode, and code points the mapping
 * leaves alone, are copied from the source. The mappings are fixed offsets and a small table, one
 * code point to one, and don't depend on locale.
 */
#include "engine/i18n/text_case.h"

namespace engine {

namespace {

// When `valid` is false, `codePoint` is a raw byte and `length` is 1. Copy such a byte as it
// stands: passing 0xFF to Encode would write the two bytes of U+00FF.
struct Decoded {
    char32_t codePoint;
    size_t length;
    bool valid;
};

// One code point from the front of `text`; an invalid, overlong, surrogate
// or cut-off sequence reads as its single first byte, marked invalid.
Decoded DecodeOne(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unchecked, so `text` must not be empty; both callers make sure of that.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};
    size_t length = 0;
    char32_t cp = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII. They end
    // in the last branch, as do stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        // Also against overlong forms: a second byte below 0x90 would give a value that fits in
        // three bytes.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return {lead, 1, false};
    }
    // Must come before the loop, which reads `length` bytes without checking the end.
    if (text.size() < length) return {lead, 1, false};
    for (size_t i = 1; i < length; ++i) {
        const unsigned char b = byte(i);
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        // Only the lead byte is given up, so decoding resumes at the byte after it and a valid
        // character there is not lost.
        if (b < min || b > max) return {lead, 1, false};
        // Each continuation byte adds six bits. For C3 A9 the lead leaves 3, and 3 << 6 | 0x29 is
        // 0xE9, "é".
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, length, true};
}

// Does not check for surrogates or values past U+10FFFF; it relies on getting mapped results of
// validly decoded code points. U+0178 gives C5 B8.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }
bool IsOdd(char32_t c) { return (c & 1) != 0; }

// Blocks where capital and small letters alternate; `upperIsEven` tells
// which of each pair is the capital.
struct PairRange {
    // Both ends are part of the range.
    char32_t first, last;
    bool upperIsEven;
};
// The gaps are deliberate in effect: U+0130, U+0131, U+0178, U+017F, U+04C0 and U+04CF don't pair
// with a neighbour and have their own lines in the mappings, and U+0138 and U+0149 come back
// unchanged. Joining ranges across a gap would map these wrongly.
constexpr PairRange kPairRanges[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true},  {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
    {0x0179, 0x017E, false}, {0x0460, 0x0481, true},  {0x048A, 0x04BF, true},  {0x04C1, 0x04CE, false},
    {0x04D0, 0x052F, true},
};

// Apostrophes keep a word together ("l'été", "don't").
bool IsApostrophe(char32_t c) { return c == U'\'' || c == 0x2019; }

bool IsDigit(char32_t c) { return In(c, U'0', U'9'); }

}  // namespace

// A letter whose capital would take more than one code point stays as it is: "ß" (U+00DF) falls
// through to the end.
char32_t ToUpper(char32_t c) {
    if (In(c, U'a', U'z')) return c - 0x20;
    if (c < 0x80) return c;
    // U+00F7 is the division sign; the offset would turn it into the multiplication sign, U+00D7.
    if (In(c, 0x00E0, 0x00FE) && c != 0x00F7) return c - 0x20;
    if (c == 0x00FF) return 0x0178;
    if (c == 0x0131) return U'I';
    if (c == 0x017F) return U'S';
    // Parity tells which of the pair `c` is. U+0101 is odd in a range with even capitals, so it is
    // small and becomes U+0100; U+013A is even in a range with odd capitals and becomes U+0139.
    for (const auto& r : kPairRanges)
        if (In(c, r.first, r.last)) return IsOdd(c) == r.upperIsEven ? c - 1 : c;
    // Final sigma, U+03C2, shares its capital with U+03C3; the plain offset would give U+03A2,
    // which is unassigned.
    if (In(c, 0x03B1, 0x03CB)) return c == 0x03C2 ? 0x03A3 : c - 0x20;
    if (c == 0x03AC) return 0x0386;
    if (In(c, 0x03AD, 0x03AF)) return c - 0x25;
    if (c == 0x03CC) return 0x038C;
    if (In(c, 0x03CD, 0x03CE)) return c - 0x3F;
    if (In(c, 0x0430, 0x044F)) return c - 0x20;
    if (In(c, 0x0450, 0x045F)) return c - 0x50;
    if (c == 0x04CF) return 0x04C0;
    return c;
}

// Not an exact inverse of ToUpper: U+0131 goes up to "I" and comes down as "i". Capital sigma
// becomes U+03C3 even at the end of a word.
char32_t ToLower(char32_t c) {
    if (In(c, U'A', U'Z')) return c + 0x20;
    if (c < 0x80) return c;
    if (In(c, 0x00C0, 0x00DE) && c != 0x00D7) return c + 0x20;
    if (c == 0x0130) return U'i';
    if (c == 0x0178) return 0x00FF;
    for (const auto& r : kPairRanges)
        if (In(c, r.first, r.last)) return IsOdd(c) == r.upperIsEven ? c : c + 1;
    if (In(c, 0x0391, 0x03AB) && c != 0x03A2) return c + 0x20;
    if (c == 0x0386) return 0x03AC;
    if (In(c, 0x0388, 0x038A)) return c + 0x25;
    if (c == 0x038C) return 0x03CC;
    if (In(c, 0x038E, 0x038F)) return c + 0x3F;
    if (In(c, 0x0410, 0x042F)) return c + 0x20;
    if (In(c, 0x0400, 0x040F)) return c + 0x50;
    if (c == 0x04C0) return 0x04CF;
    return c;
}

// A coarse test for finding words. Combining accents count as letters, so an "e" followed by
// U+0301 doesn't break a word in two.
bool IsLetter(char32_t c) {
    if (c < 0x80) return In(c, U'a', U'z') || In(c, U'A', U'Z');
    if (c < 0xC0) return c == 0x00AA || c == 0x00B5 || c == 0x00BA;
    if (c == 0x00D7 || c == 0x00F7) return false;
    // Punctuation, symbols and emoji of the later blocks; everything else
    // past Latin-1 is taken as part of a word.
    if (In(c, 0x2000, 0x2BFF) || In(c, 0x3000, 0x303F) || In(c, 0xFE10, 0xFE6F) || In(c, 0xFF00, 0xFF20) ||
        In(c, 0x1F000, 0x1FAFF))
        return false;
    if (c == 0x037E || c == 0x0387 || In(c, 0x0374, 0x0375) || In(c, 0x0384, 0x0385)) return false;
    return true;
}

std::string UpperFirstCharacter(std::string_view text) {
    if (text.empty()) return {};
    const Decoded first = DecodeOne(text);
    const char32_t mapped = first.valid ? ToUpper(first.codePoint) : first.codePoint;
    if (!first.valid || mapped == first.codePoint) return std::string(text);
    std::string out;
    out.reserve(text.size() + 1);
    Encode(mapped, out);
    out += text.substr(first.length);
    return out;
}

std::string ApplyCase(std::string_view text, CaseModifier modifier) {
    if (modifier == CaseModifier::None) return std::string(text);
    std::string out;
    out.reserve(text.size());
    bool firstLetterDone = false;  // UpperFirst
    bool inWord = false;           // Title: the previous code point continues a word
    char32_t previous = 0;
    size_t i = 0;
    while (i < text.size()) {
        const Decoded d = DecodeOne(text.substr(i));
        const std::string_view original = text.substr(i, d.length);
        i += d.length;
        // An invalid byte ends the word, so in Title the next letter is raised.
        if (!d.valid) {
            out += original;
            inWord = false;
            previous = 0;
            continue;
        }
        const char32_t c = d.codePoint;
        char32_t mapped = c;
        switch (modifier) {
            case CaseModifier::Upper: mapped = ToUpper(c); break;
            case CaseModifier::Lower: mapped = ToLower(c); break;
            case CaseModifier::UpperFirst:
                // The first letter uses up the change even if it has no capital: in "日本 abc" the
                // "a" stays small.
                if (!firstLetterDone && IsLetter(c)) {
                    firstLetterDone = true;
                    mapped = ToUpper(c);
                }
                break;
            case CaseModifier::Title:
                // "don't 3RD" becomes "Don't 3rd": the apostrophe and the digit both keep the word
                // going, so the letters after them are lowered.
                if (IsLetter(c)) mapped = inWord ? ToLower(c) : ToUpper(c);
                break;
            case CaseModifier::None: break;
        }
        // Worked out from the source character, after the mapping has used the old value. An
        // apostrophe counts only after a letter or digit, so the opening quote of "'hello'" still
        // lets the "h" be raised.
        inWord = IsLetter(c) || IsDigit(c) || (IsApostrophe(c) && (IsLetter(previous) || IsDigit(previous)));
        previous = c;
        if (mapped == c)
            out += original;
        else
            Encode(mapped, out);
    }
    return out;
}

}  // namespace engine
