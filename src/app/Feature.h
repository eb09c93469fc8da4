#pragma once

#include <cstdint>

/// What the server can switch off, each by its bit of `App::functionMask`.
enum class Feature : uint64_t {
    AccountLogin = 1 << 0,
    FacebookLogin = 1 << 1,
    GoogleLogin = 1 << 2,
    AppleLogin = 1 << 3,
    CodeLogin = 1 << 4,
    Payment = 1 << 5,
    OfflineLeaderboards = 1 << 9,
    Registration = 1 << 10,
    OfflineTable = 1 << 12,
    PictureUpload = 1 << 13,
    TileSwap = 1 << 15,
};
