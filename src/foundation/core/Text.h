#pragma once

// Splitting, comparing and converting texts. Letter case concerns A to Z only, so UTF-8 passes through unharmed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int kNoLimit = -1;

/// The parts between whole occurrences of the delimiter, empty ones included. The text behind the last part that
/// the limit allows is dropped. An empty delimiter gives no parts.
std::vector<std::string> splitString(std::string_view text, std::string_view delimiter, int limit = kNoLimit);

/// The non-empty runs between any of the delimiter characters, as views into the text.
std::vector<std::string_view> splitStringView(std::string_view text, std::string_view delimiters, int limit = kNoLimit);

/// What was put in is not searched again.
void replaceAll(std::string& text, std::string_view search, std::string_view replacement);

/// Takes white space and the separators of game messages off both ends.
void trimString(std::string& text);

/// -1, 0 or 1. Shorter texts come first, so the order is not alphabetical.
int compareNoCase(std::string_view a, std::string_view b);
/// Alphabetical; a null text comes first.
int strcmpNoCase(const char* a, const char* b);

std::string toLowerCopy(std::string_view text);
std::string toUpperCopy(std::string_view text);

std::string intToString(int number);
std::string toStringInt64(long long number);
/// The C text, which may be null, and then the text; for keys such as "card_num_" and a number.
std::string prependString(const char* prefix, std::string_view text);

/// "-1234567" becomes "-1,234,567".
std::string formatThousands(std::string_view digits, std::string_view separator = ",");
std::string formatThousands(int64_t number);
std::string formatUnsignedWithCommas(uint64_t number);

/// Two lower-case hexadecimal digits for each byte.
std::string toHex(std::string_view bytes);

/// Swaps % \ ' " < > [ ] for their full-width look-alikes, as is done to what players type before it is sent.
std::string replaceReservedCharacters(std::string text);
