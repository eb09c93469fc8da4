#pragma once

#include "foundation/core/AesHelper.h"

/// The wrapping of profile values, cached replies, request fields and replies, which the web server shares:
/// Base64 of the enciphered "nonce, separator, payload, separator, check text". Safe from any thread.
class Envelope
{
public:
    /// Joins the three parts. It is right once `restoreSeparator` has run.
    static std::string_view separator();
    /// Turns the separator from the form in which the program holds it into the one in use; only the first call
    /// changes it.
    static void restoreSeparator();

    /// Without keys; it seals and opens nothing.
    Envelope() = default;
    Envelope(std::string_view iv, std::string_view key, std::string_view checkText);

    /// Whether a payload can be read back: it holds neither a zero byte nor the separator.
    static bool canCarry(std::string_view payload);

    /// Empty for an empty payload, and without keys.
    std::string seal(std::string_view payload) const;
    /// Nothing unless the text is an envelope made with the same keys and check text.
    std::optional<std::string> open(std::string_view text) const;

private:
    AesHelper cipher_;
    std::string checkText_;
};
