#pragma once

// Base64 in the standard alphabet, padded, on one line.

#include "platform/engine/base/Data.h"

#include <string>

namespace ax {

std::string base64Encode(std::span<const uint8_t> bytes);

/// White space is passed over and padding may be missing; any other damage gives empty data.
Data base64Decode(std::string_view text);

} // namespace ax
