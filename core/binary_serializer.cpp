/*
 * Turns values into tagged little-endian bytes and back. The Write and Read templates drive these
 * primitives: Writer appends to its vector, Reader moves a position forward over bytes it does not
 * own, so takes must mirror the puts in order.
 */
#include "core/binary_serializer.h"

#include <limits>

namespace game::binary {

void Writer::PutU32(uint32_t value) {
    // Low byte first whatever the machine's own order: 0x0102 becomes 02 01 00 00.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void Writer::PutU64(uint64_t value) {
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void Writer::PutCount(size_t count) {
    if (count > std::numeric_limits<uint32_t>::max())
        throw std::invalid_argument("BinarySerializer: a text or list longer than 4294967295 entries");
    PutU32(static_cast<uint32_t>(count));
}

void Writer::PutText(std::string_view text) {
    PutCount(text.size());
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void Reader::Corrupt(const std::string& why) { throw SerializationError("Corrupt serialised object: " + why + "."); }

uint8_t Reader::TakeByte() {
    if (position >= bytes.size()) Corrupt("the data ends early");
    return bytes[position++];
}

uint32_t Reader::TakeU32() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= uint32_t(TakeByte()) << (8 * i);
    return value;
}

uint64_t Reader::TakeU64() {
    uint64_t value = 0;
    // Widen before shifting: a byte would otherwise promote to int, too narrow for shifts of 32
    // and more.
    for (int i = 0; i < 8; ++i) value |= uint64_t(TakeByte()) << (8 * i);
    return value;
}

uint32_t Reader::TakeCount(size_t minBytesEach) {
    uint32_t count = TakeU32();
    // The 64-bit product cannot wrap, and position never passes the size, so the subtraction
    // cannot either. Five list elements of at least two bytes need 10 bytes left; with 9 the read
    // stops before the list reserves memory.
    if (uint64_t(count) * minBytesEach > bytes.size() - position) Corrupt("a count larger than the data");
    return count;
}

std::string Reader::TakeText() {
    // This check keeps the copy below within the data.
    uint32_t size = TakeCount(1);
    std::string text(reinterpret_cast<const char*>(bytes.data() + position), size);
    position += size;
    return text;
}

void Reader::ExpectTag(Tag tag, const char* what) {
    if (TakeByte() != static_cast<uint8_t>(tag)) Corrupt(std::string("expected ") + what + ", found another type");
}

void Reader::ExpectEnd() const {
    if (position != bytes.size()) Corrupt("bytes after the end of the object");
}

void WriteHeader(Writer& out) {
    for (char c : kMagic) out.PutByte(static_cast<uint8_t>(c));
    out.PutByte(kVersion);
}

void ReadHeader(Reader& in) {
    for (char c : kMagic)
        if (in.TakeByte() != static_cast<uint8_t>(c)) Reader::Corrupt("not a serialised-object file");
    uint8_t version = in.TakeByte();
    if (version != kVersion) Reader::Corrupt("format version " + std::to_string(version) + " is not known");
}

}  // namespace game::binary
