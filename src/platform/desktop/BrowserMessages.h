#pragma once

// What the game and the browser program zelomar-web say to each other over their socket. A message is its kind and
// the size of its body, both as 32-bit numbers of this machine, then the body. Both ends run on the same machine.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

enum class BrowserMessage : uint32_t {
    // From the game

    /// Width and height of the page in pixels.
    Resize = 1,
    /// A byte that asks to clear the cache first, then the address.
    LoadUrl = 2,
    LoadHtml = 3,
    /// Red, green, blue and alpha bytes of what lies behind the page.
    Background = 4,
    /// x and y in the page's pixels; the pointer moves there, and the button goes down or up there.
    PointerMove = 5,
    PointerDown = 6,
    PointerUp = 7,
    /// Two floats, notches to the right and down.
    Scroll = 8,
    /// The key's symbol, a byte for its press (1) or release (0), and a byte that holds Control (1).
    Key = 9,
    /// Typed text in UTF-8.
    Text = 10,
    /// A byte: whether the page has the keyboard.
    Focus = 11,
    /// The number of a navigation that the browser asked about, and a byte that allows it.
    Decision = 12,
    /// The last frame has been taken; the next may come.
    FrameTaken = 13,
    /// A text for the page's script, which hears it as a "message" event of `window.external`.
    PostToPage = 14,

    // From the browser

    /// The browser is ready for pages.
    Ready = 100,
    /// Width, height, then its rows from the top, in premultiplied RGBA.
    Frame = 101,
    /// The navigation's number and its address: the browser waits for a `Decision`.
    Navigating = 102,
    Finished = 103,
    Failed = 104,
    /// What the page's script has posted.
    Script = 105,
    /// A page asks for a new window for that address.
    NewWindow = 106,
};

/// The symbols of the keys that are not text, as X names them; a letter held with Control is its small letter.
namespace BrowserKey {
constexpr uint32_t kBackSpace = 0xff08;
constexpr uint32_t kTab = 0xff09;
constexpr uint32_t kReturn = 0xff0d;
constexpr uint32_t kEscape = 0xff1b;
constexpr uint32_t kHome = 0xff50;
constexpr uint32_t kLeft = 0xff51;
constexpr uint32_t kUp = 0xff52;
constexpr uint32_t kRight = 0xff53;
constexpr uint32_t kDown = 0xff54;
constexpr uint32_t kPageUp = 0xff55;
constexpr uint32_t kPageDown = 0xff56;
constexpr uint32_t kEnd = 0xff57;
constexpr uint32_t kInsert = 0xff63;
constexpr uint32_t kDelete = 0xffff;
} // namespace BrowserKey

struct BrowserPacket
{
    BrowserMessage kind;
    std::string body;
};

/// The bytes of one message.
std::string encodeBrowserPacket(BrowserMessage kind, std::string_view body = {});

/// Appends numbers to a message's body.
class BrowserBody
{
public:
    template <class T>
    requires std::is_arithmetic_v<T> BrowserBody& add(T value)
    {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    BrowserBody& add(std::string_view text)
    {
        bytes_.append(text);
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// Reads a message's body from its start; what runs short reads as nothing.
class BrowserBodyReader
{
public:
    explicit BrowserBodyReader(std::string_view body) : rest_(body) {}

    template <class T>
    requires std::is_arithmetic_v<T> std::optional<T> take()
    {
        if (rest_.size() < sizeof(T))
            return std::nullopt;
        T value;
        std::memcpy(&value, rest_.data(), sizeof value);
        rest_.remove_prefix(sizeof value);
        return value;
    }
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

/// Cuts a stream of bytes into messages. A message larger than the limit ends the stream as broken.
class BrowserPacketReader
{
public:
    static constexpr size_t kLargestBody = size_t{64} << 20;

    void append(std::string_view bytes) { buffer_.append(bytes); }
    /// The next whole message, if one has arrived.
    std::optional<BrowserPacket> next();
    bool isBroken() const { return broken_; }

private:
    std::string buffer_;
    size_t start_ = 0;
    bool broken_ = false;
};
