#pragma once

// The frame around a game message on the WebSocket: four random hexadecimal digits and the tag "MW" in front,
// the whole scrambled and written in Base64.

#include <string>
#include <string_view>

enum class FrameFault { None, Undecodable, Untagged };

struct UnwrappedFrame
{
    FrameFault fault = FrameFault::None;
    std::string payload;
};

std::string wrapFrame(std::string_view payload);
UnwrappedFrame unwrapFrame(std::string_view frame);
