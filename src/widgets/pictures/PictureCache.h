#pragma once

#include "platform/engine/base/Data.h"

#include <string>

/// The downloaded pictures in the writable folder's "cache_ds". A file is named by the MD5 of its address and holds
/// the time of writing (seconds since 1970, 8 bytes, little-endian) followed by the bytes as they came.
class PictureCache
{
public:
    PictureCache() = delete;

    /// Empty unless there is a copy younger than the maximum age; an older one is deleted. With a negative age
    /// nothing is read or deleted.
    static ax::Data read(const std::string& url, int maxAgeSeconds);
    static void write(const std::string& url, std::span<const uint8_t> picture);
    static void remove(const std::string& url);
};
