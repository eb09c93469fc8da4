#pragma once

#include "platform/engine/base/Data.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct DurationParts
{
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    bool operator==(const DurationParts&) const = default;
};

/// Services that every part of the game calls on. The first group is in the library `foundation_core`; the others
/// need `foundation`.
class Function
{
public:
    Function() = delete;

    // Clocks, dates and numbers as text; safe from any thread.

    static constexpr int64_t kNow = -1;

    /// Milliseconds since 1970.
    static int64_t clockMillis();
    /// Milliseconds from an arbitrary start, for measuring intervals.
    static int64_t nowMillis();
    /// Seconds since 1970.
    static int64_t nowSeconds();
    /// Local time by the rules of `strftime`; empty when the time has no date or the text is over 127 bytes long.
    static std::string formatTime(const std::string& format, int64_t time = kNow);
    /// Such as "2024-08-03 21:05:00".
    static std::string formatDateTime(int64_t time = kNow);
    static DurationParts splitSeconds(int64_t seconds);
    /// With the digits 0-9, a-z, A-Z. Throws `std::out_of_range` for a base outside 2 to 62.
    static std::string toBaseString(uint64_t base, uint64_t value);
    /// As a value in a query; it ends at a zero byte.
    static std::string urlEncode(std::string_view text);

    // Keys and the crypto envelope; after `init`, safe from any thread.

    /// Once at start-up, before the envelope, the profile or the cache is used. The home address keys `xorText`.
    static void init(std::string_view homeAddress, std::string_view iv, std::string_view key,
                     std::string_view checkText);
    /// `init` with the envelope's three settings of the `Configuration`.
    static void initFromConfiguration(std::string_view homeAddress);

    /// Empty for an empty payload, and when the keys are missing or too short.
    static std::string encrypt(std::string_view payload);
    /// Empty when the text is no envelope of ours.
    static std::string decrypt(std::string_view envelope);
    /// As `decrypt`, but it tells a refused envelope from an empty payload.
    static std::optional<std::string> decryptData(std::string_view body);

    static std::string xorText(std::string_view bytes);
    /// The key repeats; an empty one changes nothing.
    static std::string xorWithKey(std::string_view bytes, std::string_view key);
    /// XXTEA under the configured blob key; empty when that fails.
    static ax::Data decryptBlob(std::span<const uint8_t> blob);

    // The download cache; main thread only. A name that is not a plain file name is never stored and never found.

    static constexpr int kAnyAge = -1;

    static void putCacheFile(std::string_view name, std::string_view bytes);
    /// Empty when the entry is missing or older than `maxAge` seconds.
    static ax::Data getCacheFile(std::string_view name, int maxAge, bool removeIfExpired = false);
    static void removeCacheFile(std::string_view name);
    /// Removes the entries older than `maxAge` seconds, or all of them for -1.
    static void clearCache(int maxAge);

    // Look-ups at the configured addresses; main thread only. A failed one calls nothing, and without an address
    // no request is made. Every answer goes to the newest callback of its kind.

    using LookupCallback = std::function<void(const std::string&)>;

    static void getIP(LookupCallback callback = {});
    /// Reports two upper-case letters.
    static void getIPCountry(LookupCallback callback = {});
    /// Cancels the look-ups under way.
    static void releaseIPRequests();

private:
    static std::string cacheFolder();
};
