#pragma once

// The XXTEA block cipher over a whole message, with the plain length kept in the last little-endian 32-bit word.
// The key is the first 16 bytes of the text, filled up with zeros.

#include "platform/engine/base/Data.h"

namespace ax {

/// Empty for an empty message.
Data xxteaEncrypt(std::span<const uint8_t> plain, std::string_view key);

/// Empty when the length that comes out does not fit the message, as with a wrong key.
Data xxteaDecrypt(std::span<const uint8_t> cipher, std::string_view key);

} // namespace ax
