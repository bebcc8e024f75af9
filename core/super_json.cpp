/*
 * Writes and reads a form of JSON whose leaf values are all text: a bare 5 is read as "5" and
 * written back quoted. Writing recurses through the dictionary and list helpers. Reading is a
 * single scan in Parse, which calls itself for nested objects, keeps open lists on a stack and
 * gathers characters in a Buffer until a delimiter shows where they belong. Dictionaries hold keys
 * and values in two parallel vectors, so insertion order is kept and lookups are linear.
 */
#include "core/super_json.h"

#include <optional>

#include "core/tavolin_utils.h"

namespace game {

namespace {

using Dictionary = SuperJson::Dictionary;
using List = SuperJson::List;
using Value = SuperJson::Value;

// --- Writer ---------------------------------------------------------------

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // character below.
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0x0F];
                } else {
                    out += c;
                }
        }
    }
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    AppendEscaped(out, text);
    out += '"';
}

// Declared ahead because AppendElement and these two call one another.
std::string DictionaryToJson(const Dictionary& dic);
std::string ListToJson(const List& list);

// An element of an array: objects as objects, everything else quoted.
void AppendElement(std::string& out, const Value& value) {
    // Inside a list a dictionary is written as an object even when it has a key "0"; only
    // DictionaryToJson applies the array rule.
    if (value.IsDictionary()) out += DictionaryToJson(value.AsDictionary());
    else if (value.IsList()) out += ListToJson(value.AsList());
    else AppendQuoted(out, value.Text());
}

// A dictionary keyed "0", "1", ... is how callers hand over an array; its
// keys are not written.
std::string DictionaryListToJson(const Dictionary& dic) {
    std::string out = "[";
    // Elements follow insertion order, not the numbers in the keys: "1" added before "0" is
    // written first.
    for (size_t i = 0; i < dic.size(); ++i) {
        if (i > 0) out += ',';
        AppendElement(out, dic.ValueAt(i));
    }
    return out + "]";
}

std::string ListToJson(const List& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        AppendElement(out, list[i]);
    }
    return out + "]";
}

std::string DictionaryToJson(const Dictionary& dic) {
    std::string body;
    for (size_t i = 0; i < dic.size(); ++i) {
        // Each entry writes at least its quotes and colon, so an empty body means that this is the
        // first one.
        if (!body.empty()) body += ',';
        AppendQuoted(body, dic.KeyAt(i));
        body += ':';
        const Value& value = dic.ValueAt(i);
        if (value.IsText()) {
            AppendQuoted(body, value.Text());
        } else if (value.IsList()) {
            body += ListToJson(value.AsList());
        } else if (value.AsDictionary().Contains("0")) {
            // The key "0" alone decides: {"0": "a", "x": "b"} as a value is written as ["a","b"].
            // The outermost dictionary is never tested and stays an object.
            body += DictionaryListToJson(value.AsDictionary());
        } else {
            body += DictionaryToJson(value.AsDictionary());
        }
    }
    return "{" + body + "}";
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    const char* kSpace = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// --- Reader -----------------------------------------------------------------

// What the scanner has collected for the current key or value. White space
// outside quotes is trimmed; what stood inside quotes is kept exactly, so a
// text with spaces or escaped line breaks at its ends survives.
struct Buffer {
    std::string text;
    // npos means that no quote has closed since the last Clear, and Raw then trims instead of
    // cutting.
    size_t quotedEnd = std::string::npos;  // where the last closed quote ended

    bool Empty() const { return text.empty(); }
    void Clear() {
        text.clear();
        quotedEnd = std::string::npos;
    }
    void OpenQuote() {
        // Drops blanks between a delimiter and the opening quote, which would otherwise become
        // part of the text. Anything else before the quote stays in front of it.
        if (Trim(text).empty()) text.clear();
    }
    void CloseQuote() { quotedEnd = text.size(); }
    // The raw text: the quoted part when there was one, else the trimmed text.
    std::string Raw() const {
        // Whatever follows the closing quote is cut off: "a" followed by a blank and x yields just
        // a.
        if (quotedEnd != std::string::npos) return text.substr(0, quotedEnd);
        return std::string(Trim(text));
    }
    std::string Take(bool decode) {
        // The copy is made before Clear wipes both fields, leaving the buffer ready for the next
        // key or value.
        std::string raw = Raw();
        Clear();
        return decode ? SuperJson::DecodeString(raw) : raw;
    }
};

}  // namespace

// --- Dictionary and Value ------------------------------------------------------

bool SuperJson::Dictionary::Contains(std::string_view key) const { return Find(key) != nullptr; }

void SuperJson::Dictionary::Add(std::string key, Value value) {
    // Thrown before either vector changes, so keys and values stay paired by index.
    if (Contains(key)) throw std::invalid_argument("SuperJson: the key '" + key + "' is already present.");
    keyList.push_back(std::move(key));
    valueList.push_back(std::move(value));
}

// Replacing a value keeps the key's place in the order; a new key goes to the end.
void SuperJson::Dictionary::Set(std::string key, Value value) {
    for (size_t i = 0; i < keyList.size(); ++i) {
        if (keyList[i] == key) {
            valueList[i] = std::move(value);
            return;
        }
    }
    keyList.push_back(std::move(key));
    valueList.push_back(std::move(value));
}

// The pointer leads into valueList, so adding an entry may invalidate it.
const SuperJson::Value* SuperJson::Dictionary::Find(std::string_view key) const {
    for (size_t i = 0; i < keyList.size(); ++i)
        if (keyList[i] == key) return &valueList[i];
    return nullptr;
}

const SuperJson::Value& SuperJson::Dictionary::at(std::string_view key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("SuperJson: no key '" + std::string(key) + "'.");
}

const SuperJson::Value& SuperJson::Dictionary::ValueAt(size_t index) const { return valueList.at(index); }

bool operator==(const SuperJson::Dictionary& a, const SuperJson::Dictionary& b) {
    // Order counts: the same pairs added in a different order compare unequal.
    return a.keyList == b.keyList && a.valueList == b.valueList;
}

const std::string& SuperJson::Value::Text() const {
    if (const auto* text = std::get_if<std::string>(&data)) return *text;
    throw std::invalid_argument("SuperJson: the value is not a text.");
}

const SuperJson::List& SuperJson::Value::AsList() const {
    if (const auto* list = std::get_if<List>(&data)) return *list;
    throw std::invalid_argument("SuperJson: the value is not a list.");
}

const SuperJson::Dictionary& SuperJson::Value::AsDictionary() const {
    if (const auto* dictionary = std::get_if<Dictionary>(&data)) return *dictionary;
    throw std::invalid_argument("SuperJson: the value is not a dictionary.");
}

void SuperJson::Misfit(const std::string& key, const char* wanted) {
    throw std::invalid_argument("GetObject: the field '" + key + "' needs " + wanted + ".");
}

// --- Writer and reader ------------------------------------------------------------------

std::string SuperJson::ToJson(const Dictionary& dic) {
    // An empty dictionary becomes empty text, which JsonToDictionary reads back as empty. A nested
    // one is still written as {}.
    if (dic.empty()) return "";
    return DictionaryToJson(dic);
}

SuperJson::Dictionary SuperJson::GetDictionaryFromJson(std::string_view json) { return JsonToDictionary(json); }

SuperJson::Dictionary SuperJson::JsonToDictionary(std::string_view json) {
    // Required by ParseJSON but not used here, so text after the outermost closing brace is
    // ignored.
    size_t end = 0;
    return ParseJSON(json, 0, end);
}

SuperJson::Dictionary SuperJson::ParseJSON(std::string_view json, size_t start, size_t& end) {
    return Parse(json, start, end, 0);
}

// On normal return `end` is the index of this object's closing brace, which lets the calling level
// resume after it. A start at or past the end of the text gives an empty dictionary. `depth`
// counts the objects and lists already open around this one.
SuperJson::Dictionary SuperJson::Parse(std::string_view json, size_t start, size_t& end, int depth) {
    Dictionary result;
    end = start;
    if (start >= json.size()) return result;
    if (json[start] != '{')
        throw std::invalid_argument("SuperJson: the text at " + std::to_string(start) + " does not begin with '{'.");

    Buffer buffer;
    std::optional<std::string> key;
    // The lists open at this point, outermost first: an element goes into the
    // innermost one, and a list that closes inside another becomes its element.
    std::vector<List> lists;
    int arrayCounter = 0;
    bool inQuotes = false;
    bool escaped = false;

    // Objects and lists count alike: values nested deeper than this would
    // exhaust the stack of whoever copies, compares or frees them.
    const auto checkDepth = [&] {
        if (depth + static_cast<int>(lists.size()) > kMaxDepth)
            throw std::invalid_argument("SuperJson: values nested deeper than " + std::to_string(kMaxDepth) + ".");
    };
    const auto addToResult = [&](Value value) {
        // Only lists come through here. One without a key gets a made-up name, so {[1],[2]} yields
        // "array0" and "array1"; the numbering starts anew in each object.
        if (!key) key = "array" + std::to_string(arrayCounter++);
        result.Add(std::move(*key), std::move(value));
        key.reset();
    };
    checkDepth();

    for (size_t pos = start; pos < json.size(); ++pos) {
        char c = json[pos];
        if (escaped) {
            // An escaped character is text, whatever it is.
            buffer.text += c;
            escaped = false;
            continue;
        }
        if (c == '\\') {
            // The backslash stays in the buffer with the character after it, because decoding
            // happens later in Take. Handling this before the quote test keeps an escaped quote
            // from ending the text.
            buffer.text += c;
            escaped = true;
            continue;
        }
        if (c == '"') {
            inQuotes = !inQuotes;
            if (inQuotes) {
                buffer.OpenQuote();
            } else {
                buffer.CloseQuote();
                // A quoted element is stored as soon as its quote closes. That keeps an empty ""
                // in the list, which the emptiness tests at ',' and ']' would skip, and leaves the
                // buffer empty so that those do not add the element twice.
                if (!lists.empty()) lists.back().push_back(Value(buffer.Take(true)));
            }
            continue;
        }
        if (inQuotes) {
            buffer.text += c;
            continue;
        }
        switch (c) {
            case ',':
                // After a nested object or a list the key is already used up, so the comma adds
                // nothing. With a key still waiting, even an empty value is stored, as empty text.
                if (key && lists.empty()) {
                    result.Add(std::move(*key), Value(buffer.Take(true)));
                    key.reset();
                } else if (!lists.empty() && !buffer.Raw().empty()) {
                    lists.back().push_back(Value(buffer.Take(false)));
                }
                buffer.Clear();
                break;
            case ':':
                key = buffer.Take(true);
                break;
            case '[':
                // Opened before the check so that the new list itself counts towards the depth.
                lists.emplace_back();
                checkDepth();
                buffer.Clear();
                break;
            case ']': {
                if (lists.empty())
                    throw std::invalid_argument("SuperJson: ']' without '[' at " + std::to_string(pos) + ".");
                // The last bare element has no comma after it: in [1,2] the 2 is stored here.
                if (!buffer.Raw().empty()) lists.back().push_back(Value(buffer.Take(false)));
                buffer.Clear();
                // Moved out first, since pop_back destroys the element it removes.
                List closed = std::move(lists.back());
                lists.pop_back();
                if (!lists.empty())
                    lists.back().emplace_back(std::move(closed));
                else
                    addToResult(Value(std::move(closed)));
                break;
            }
            case '{': {
                if (pos == start) break;  // this object's own brace
                size_t nestedEnd = pos;
                // The lists open here count as levels too: an object inside two lists of the
                // outermost object starts at depth 0 + 1 + 2 = 3.
                Dictionary nested = Parse(json, pos, nestedEnd, depth + 1 + static_cast<int>(lists.size()));
                if (!lists.empty()) {
                    lists.back().push_back(Value(std::move(nested)));
                } else if (key) {
                    result.Add(std::move(*key), Value(std::move(nested)));
                    key.reset();
                } else {
                    throw std::invalid_argument("SuperJson: an object without a key at " + std::to_string(pos) + ".");
                }
                buffer.Clear();
                // Lands on the nested object's closing brace, and the loop's own step moves past
                // it. Otherwise the nested content would be scanned again as part of this object.
                pos = nestedEnd;
                break;
            }
            case '}':
                end = pos;
                if (key) {
                    if (lists.empty()) {
                        // The last pair has no comma after it, so its value is still in the
                        // buffer.
                        result.Add(std::move(*key), Value(buffer.Take(true)));
                    } else {
                        // Lists left open fold into the outermost one.
                        if (!buffer.Raw().empty()) lists.back().push_back(Value(buffer.Take(false)));
                        // For {"a":[[1} the inner list takes "1", is moved into the outer one, and
                        // "a" receives [["1"]].
                        while (lists.size() > 1) {
                            List inner = std::move(lists.back());
                            lists.pop_back();
                            lists.back().emplace_back(std::move(inner));
                        }
                        result.Add(std::move(*key), Value(std::move(lists.front())));
                    }
                }
                return result;
            default:
                buffer.text += c;
        }
    }
    // Text that runs out before the closing brace does not throw: completed entries are returned,
    // while a waiting key or open list is dropped. The early return for start >= size() rules out
    // empty text, so the subtraction cannot wrap.
    end = json.size() - 1;
    return result;
}

std::string SuperJson::DecodeString(std::string_view text) { return TavolinUtils::DecodeString(text); }

// Produces text for people, not JSON: nothing is quoted or escaped, so JsonToDictionary is not its
// inverse. An empty dictionary shows the fixed phrase at any level.
std::string SuperJson::ReadDic(const Dictionary& dic) {
    if (dic.empty()) return "Dic vacio!";
    std::string out = "{";
    // A lambda with a deduced type cannot name itself, so it receives itself as an argument to
    // descend into nested lists.
    auto valueText = [](const Value& value, auto& self) -> std::string {
        if (value.IsText()) return value.Text();
        if (value.IsDictionary()) return ReadDic(value.AsDictionary());
        std::string items = "[";
        for (size_t i = 0; i < value.AsList().size(); ++i) {
            if (i > 0) items += ", ";
            items += self(value.AsList()[i], self);
        }
        return items + "]";
    };
    for (size_t i = 0; i < dic.size(); ++i) {
        if (i > 0) out += ", ";
        out += dic.KeyAt(i) + ": " + valueText(dic.ValueAt(i), valueText);
    }
    return out + "}";
}

}  // namespace game
