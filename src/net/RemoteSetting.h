#pragma once

#include <cstdint>
#include <string>

class ProfileSqlite;

/// A value that the server wants kept in the profile, under any key.
struct RemoteSetting
{
    /// Any other number changes nothing.
    enum class Type : uint8_t { Remove = 0, Bool, Char, Int, Long, Int64, Float, Double, Text, None = 255 };

    Type type = Type::None;
    std::string name;
    std::string value;

    void storeIn(ProfileSqlite& profile) const;
};
