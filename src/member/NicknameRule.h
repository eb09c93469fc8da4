#pragma once

// How a nickname or an account name is cleaned, and how long it may be. A Chinese character counts as one, as any
// other.

#include <string>
#include <string_view>

/// From 4 to 12 characters.
bool isNicknameLength(std::string_view name);
/// Blanks off both ends, no separator of the game's messages anywhere, and reserved characters replaced.
std::string cleanNickname(std::string text);
