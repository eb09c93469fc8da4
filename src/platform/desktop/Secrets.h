#pragma once

// Protects the user's secrets with AES-GCM, under a random key in a file of the writable folder that only the user can
// read. A sealed text is of no use on another computer or to another user.

#include <string>
#include <string_view>

/// As Base64. Empty for an empty secret, and when no key can be kept.
std::string sealSecret(std::string_view secret);
/// Empty for anything that was not sealed under this user's key.
std::string openSecret(std::string_view sealed);
