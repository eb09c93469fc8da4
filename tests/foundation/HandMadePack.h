#pragma once

// Packs put together byte by byte, so that tests can also make those that the tool never would.

#include "foundation/core/Scrambler.h"

#include <fmt/core.h>

#include <string>

inline std::string scrambled(std::string bytes)
{
    scrambleBytes({reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()});
    return bytes;
}

/// The index's entries are separated by "|" here.
inline std::string handMadePack(std::string index, std::string_view entries)
{
    for (char& c : index)
        c = c == '|' ? '\x01' : c;
    return fmt::format("label\x01{:x}\x01{}{}", index.size() + 1, scrambled(index + "9"), entries);
}

inline std::string packOfOne(std::string_view name, std::string_view entry)
{
    return handMadePack(fmt::format("{},{:x}", name, entry.size()), entry);
}
