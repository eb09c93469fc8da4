/*
 * Splits a message into hexadecimal numbers and texts by position, and joins them again in the
 * same form.
 */
#include "rules/MsgFields.h"

#include <charconv>
#include <cstdlib>
#include <utility>

namespace wire {

const std::string& Reader::nextPiece()
{
    static const std::string missing;
    // The position advances even past the end, which is how `read` notices a missing field.
    const size_t index = next_++;
    return index < pieces_.size() ? pieces_[index] : missing;
}

uint64_t Reader::nextNumber()
{
    const uint64_t number = std::strtoull(nextPiece().c_str(), nullptr, 16);
    return width_ == Width::Bits32 ? std::min<uint64_t>(number, UINT32_MAX) : number;
}

void Writer::beginField()
{
    if (std::exchange(started_, true))
        text_ += kFieldSeparator;
}

void Writer::putNumber(uint64_t number)
{
    beginField();
    char digits[16];
    text_.append(digits, std::to_chars(std::begin(digits), std::end(digits), number, 16).ptr);
}

void Writer::put(const std::string& text)
{
    // An empty text still begins a field, so those after it keep their places.
    beginField();
    for (char byte : text) {
        if (byte < kFieldSeparator[0] || byte > kGroupSeparator[0])
            text_ += byte;
    }
}

} // namespace wire
