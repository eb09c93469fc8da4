/*
 * Encrypts and decrypts a message as one ring of 32-bit words, in which each word is changed by a
 * mix of its two neighbours, the round and the key. Encryption appends the length before mixing;
 * decryption undoes the rounds backwards and uses that length to cut off the padding and to check
 * the result.
 */
#include "platform/engine/base/Xxtea.h"

namespace ax {

namespace {

using Words = std::vector<uint32_t>;

constexpr uint32_t kRoundConstant = 0x9E3779B9;
constexpr size_t kKeyWords = 4;

Words toWords(std::span<const uint8_t> bytes)
{
    // Rounds up: 5 bytes take 2 words, and the unused high bytes stay 0.
    Words words((bytes.size() + 3) / 4);
    for (size_t i = 0; i < bytes.size(); ++i)
        words[i / 4] |= uint32_t{bytes[i]} << (i % 4 * 8);
    return words;
}

Data toBytes(const Words& words, size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(words[i / 4] >> (i % 4 * 8));
    return Data(std::move(bytes));
}

Words keyWords(std::string_view key)
{
    Words words = toWords(asBytes(key));
    words.resize(kKeyWords);
    return words;
}

uint32_t roundCount(const Words& words)
{
    // Short messages get more rounds: 2 words get 32, 53 or more get 6. The list must not be
    // empty, which both callers ensure.
    return static_cast<uint32_t>(6 + 52 / words.size());
}

/// What a round adds to word i; it depends only on the word's two neighbours in the ring.
uint32_t mix(const Words& words, size_t i, uint32_t round, const Words& key)
{
    const uint32_t sum = round * kRoundConstant;
    const uint32_t before = words[(i + words.size() - 1) % words.size()];
    const uint32_t after = words[(i + 1) % words.size()];
    return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^
           ((sum ^ after) + (key[(i ^ sum >> 2) % kKeyWords] ^ before));
}

} // namespace

Data xxteaEncrypt(std::span<const uint8_t> plain, std::string_view key)
{
    if (plain.empty())
        return {};
    Words words = toWords(plain);
    words.push_back(static_cast<uint32_t>(plain.size()));

    const Words schedule = keyWords(key);
    for (uint32_t round = 1; round <= roundCount(words); ++round) {
        // Words change in place, so each mix sees the previous word already changed, and the last
        // word sees the new first one.
        for (size_t i = 0; i < words.size(); ++i)
            words[i] += mix(words, i, round, schedule);
    }
    return toBytes(words, words.size() * 4);
}

Data xxteaDecrypt(std::span<const uint8_t> cipher, std::string_view key)
{
    Words words = toWords(cipher);
    if (words.size() < 2)
        return {};

    const Words schedule = keyWords(key);
    for (uint32_t round = roundCount(words); round > 0; --round) {
        // Exactly the reverse order, so that each mix sees the same neighbours as during
        // encryption and the subtraction cancels the addition.
        for (size_t i = words.size(); i-- > 0;)
            words[i] -= mix(words, i, round, schedule);
    }
    const size_t size = words.back();
    // A length of 5 needs 2 words, so it fits only a ring of 3. This also keeps toBytes from
    // reading past the end.
    return (size + 3) / 4 == words.size() - 1 ? toBytes(words, size) : Data();
}

} // namespace ax
