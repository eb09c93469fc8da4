#include "foundation/core/Envelope.h"

#include "foundation/core/Function.h"
#include "foundation/core/Random.h"
#include "foundation/core/Text.h"
#include "platform/engine/base/Base64.h"

#include <fmt/core.h>

namespace {

constexpr int kNonceBase = 36;

} // namespace

Envelope::Envelope(std::string_view iv, std::string_view key, std::string_view checkText) : checkText_(checkText)
{
    cipher_.setKeys(iv, key);
}

bool Envelope::canCarry(std::string_view payload)
{
    return payload.find('\0') == std::string_view::npos && payload.find(kSeparator) == std::string_view::npos;
}

std::string Envelope::seal(std::string_view payload) const
{
    if (payload.empty())
        return {};
    const std::string nonce = Function::toBaseString(kNonceBase, randomRange(0, INT32_MAX));
    const auto sealed = cipher_.encrypt(fmt::format("{1}{0}{2}{0}{3}", kSeparator, nonce, payload, checkText_));
    return sealed ? ax::base64Encode(ax::asBytes(*sealed)) : std::string();
}

std::optional<std::string> Envelope::open(std::string_view text) const
{
    const auto padded = cipher_.decrypt(ax::base64Decode(text).text());
    if (!padded)
        return std::nullopt;
    auto parts = splitString(padded->c_str(), kSeparator);
    if (parts.size() != 3 || !parts[2].starts_with(checkText_))
        return std::nullopt;
    return std::move(parts[1]);
}
