/*
 * Joins, enciphers and encodes a payload, and takes it apart again in the reverse order. All
 * envelopes share one separator, so `restoreSeparator` must run before anything is sealed, opened
 * or checked with `canCarry`.
 */
#include "foundation/core/Envelope.h"

#include "foundation/core/Function.h"
#include "foundation/core/Random.h"
#include "foundation/core/Text.h"
#include "platform/engine/base/Base64.h"

#include <fmt/core.h>

#include <array>
#include <cstring>

namespace {

constexpr int kNonceBase = 36;

// Every byte is held raised by one, so that the separator cannot be read off the program file. A fourth byte that is
// not zero says that it has not been restored yet.
constinit std::array<signed char, 4> separatorField = {0x1D, 0x1E, 0x1F, 0x01};

} // namespace

Envelope::Envelope(std::string_view iv, std::string_view key, std::string_view checkText) : checkText_(checkText)
{
    cipher_.setKeys(iv, key);
}

std::string_view Envelope::separator()
{
    const auto* bytes = reinterpret_cast<const char*>(separatorField.data());
    // The length is bounded because no zero byte ends the field before it is restored.
    return {bytes, strnlen(bytes, separatorField.size())};
}

void Envelope::restoreSeparator()
{
    if (separatorField.back() == 0)
        return;
    for (signed char& byte : separatorField) {
        // The last byte falls from 1 to 0, which ends the text and makes later calls return at
        // once.
        if (byte > 0)
            --byte;
    }
}

bool Envelope::canCarry(std::string_view payload)
{
    return payload.find('\0') == std::string_view::npos && payload.find(separator()) == std::string_view::npos;
}

std::string Envelope::seal(std::string_view payload) const
{
    if (payload.empty())
        return {};
    // The nonce stands first, and CBC chains each block to the one before, so equal payloads
    // usually seal to different texts.
    const std::string nonce = Function::toBaseString(kNonceBase, randomRange(0, INT32_MAX));
    const auto sealed = cipher_.encrypt(fmt::format("{1}{0}{2}{0}{3}", separator(), nonce, payload, checkText_));
    return sealed ? ax::base64Encode(ax::asBytes(*sealed)) : std::string();
}

std::optional<std::string> Envelope::open(std::string_view text) const
{
    const auto padded = cipher_.decrypt(ax::base64Decode(text).text());
    if (!padded)
        return std::nullopt;
    // Reading as a C string cuts the zero padding off the check text; a zero byte in the payload
    // would cut there instead.
    auto parts = splitString(padded->c_str(), separator());
    // A separator within the payload would make more than three parts, which is refused here.
    if (parts.size() != 3 || !parts[2].starts_with(checkText_))
        return std::nullopt;
    return std::move(parts[1]);
}
