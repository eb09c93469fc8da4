#pragma once

#include <optional>
#include <string>
#include <string_view>

/// AES-128 in CBC mode with zero padding. The first 16 bytes of key and IV count; with fewer, everything fails.
class AesHelper
{
public:
    void setKeys(std::string_view iv, std::string_view key);

    /// Whole blocks get no further block of padding.
    std::optional<std::string> encrypt(std::string_view plain) const;
    /// The result keeps its padding. Nothing comes of anything but one or more whole blocks.
    std::optional<std::string> decrypt(std::string_view cipher) const;

private:
    enum class Direction { Decrypt = 0, Encrypt = 1 };

    std::optional<std::string> run(Direction direction, std::string blocks) const;

    std::string iv_;
    std::string key_;
};
