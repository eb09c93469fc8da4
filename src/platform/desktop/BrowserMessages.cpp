/*
 * Packs messages into bytes and cuts a received byte stream back into messages. Received bytes
 * gather in one buffer, and each read takes a whole message from its unread part or gives nothing
 * until the rest arrives. `start_` marks where that part begins.
 */
#include "platform/desktop/BrowserMessages.h"

namespace {

struct Header
{
    BrowserMessage kind;
    uint32_t size;
};

} // namespace

std::string encodeBrowserPacket(BrowserMessage kind, std::string_view body)
{
    const Header header{kind, static_cast<uint32_t>(body.size())};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(body);
    return bytes;
}

std::optional<BrowserPacket> BrowserPacketReader::next()
{
    const std::string_view waiting = std::string_view(buffer_).substr(start_);
    Header header;
    if (broken_ || waiting.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, waiting.data(), sizeof header);
    // Checked before waiting for the body, so an oversized announcement stops the reader at once.
    // A body of exactly the limit still passes.
    if (header.size > kLargestBody) {
        broken_ = true;
        return std::nullopt;
    }
    if (waiting.size() < sizeof header + header.size)
        return std::nullopt;

    BrowserPacket packet{header.kind, std::string(waiting.substr(sizeof header, header.size))};
    start_ += sizeof header + header.size;
    // Moving what is left to the front only now and then keeps a burst of small messages cheap.
    if (start_ == buffer_.size() || start_ > (size_t{1} << 20)) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    return packet;
}
