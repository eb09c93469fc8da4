/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, working out the exact
 * sizes itself.
 */
#include "platform/engine/base/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace ax {

std::string base64Encode(std::span<const uint8_t> bytes)
{
    // Five bytes give (5 + 2) / 3 * 4 = 8 characters.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

Data base64Decode(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    digits.erase(digits.find_last_not_of('=') + 1);
    // A single digit left over holds six bits, too few for a byte.
    if (digits.size() % 4 == 1 || digits.find_first_of("=-") != std::string::npos)
        return {};

    // OpenSSL takes whole groups only and counts the padding as bytes.
    const size_t size = digits.size() * 3 / 4;
    // For example, "QUI" has size 2; it is padded to "QUI=", decoded to three bytes and cut back
    // to two.
    digits.resize((digits.size() + 3) / 4 * 4, '=');
    std::vector<uint8_t> bytes(digits.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), asBytes(digits).data(), static_cast<int>(digits.size())) < 0)
        return {};
    bytes.resize(size);
    return Data(std::move(bytes));
}

} // namespace ax
