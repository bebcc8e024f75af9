#pragma once
// The MD5 digest, for the hashed texts of the utility library (device ids,
// file names). Not a security measure: MD5 is only a stable fingerprint.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    Md5();
    // Feeds more bytes; may be called any number of times before Final.
    void Update(std::span<const uint8_t> bytes);
    void Update(std::string_view text);
    // The digest of everything fed so far; the hasher starts over afterwards.
    Digest Final();

    // The digest of one buffer.
    static Digest ComputeHash(std::span<const uint8_t> bytes);
    static Digest ComputeHash(std::string_view text);

private:
    void Reset();
    void Transform(const uint8_t* block);

    std::array<uint32_t, 4> state{};
    std::array<uint8_t, 64> buffer{};
    uint64_t length = 0;  // bytes fed
};

}  // namespace game
