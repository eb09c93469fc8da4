#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ax {

/// A block of bytes that it owns: a file, a reply, a decoded blob. Empty stands for "not there".
class Data
{
public:
    Data() = default;
    explicit Data(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    explicit Data(std::span<const uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}
    explicit Data(std::string_view text) : bytes_(text.begin(), text.end()) {}

    bool operator==(const Data&) const = default;

    const uint8_t* data() const { return bytes_.data(); }
    uint8_t* data() { return bytes_.data(); }
    size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    /// Also gives the memory back.
    void clear() { bytes_ = std::vector<uint8_t>(); }

    std::span<const uint8_t> bytes() const { return bytes_; }
    std::span<uint8_t> bytes() { return bytes_; }
    std::string_view text() const { return {reinterpret_cast<const char*>(data()), size()}; }

private:
    std::vector<uint8_t> bytes_;
};

inline std::span<const uint8_t> asBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace ax
