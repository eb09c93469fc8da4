/*
 * Scrambles and unscrambles bytes in place with tables read once from "a.game". Both directions
 * first make sure that the tables are loaded, then walk the bytes from the front, carrying the
 * last scrambled byte into the next key look-up. The tables are shared by all threads and are not
 * written again once `ready` is set.
 */
#include "foundation/core/Scrambler.h"

#include "platform/engine/base/FileUtils.h"

#include <array>
#include <atomic>
#include <bitset>
#include <cstring>
#include <mutex>

namespace {

using Table = std::array<uint8_t, 256>;

/// The layout of "a.game".
struct Tables
{
    Table forward;
    Table inverse;
    Table key;
    uint8_t seed;
    uint8_t unused[255];

    uint8_t keyAt(size_t position, uint8_t previous) const
    {
        // The quotient shifts the key by one for each 256 bytes: with the same previous byte,
        // position 0 looks up `seed + previous` and position 256 one entry further.
        return key[(position / key.size() + seed + position + previous) % key.size()];
    }
};
// The file is copied straight over the struct: 3 x 256 table bytes, the seed and 255 spare bytes
// make 1024.
static_assert(sizeof(Tables) == 1024);

constinit std::mutex loadMutex;
constinit std::atomic<bool> ready = false;
constinit Tables tables{};

bool isPermutation(const Table& table)
{
    std::bitset<256> seen;
    for (const uint8_t value : table)
        seen.set(value);
    // 256 entries can set all 256 bits only if no value occurs twice.
    return seen.all();
}

} // namespace

bool checkScrambleTables(std::span<const uint8_t> file)
{
    Tables candidate;
    if (file.size() != sizeof candidate)
        return false;
    std::memcpy(&candidate, file.data(), sizeof candidate);
    return isPermutation(candidate.forward) && isPermutation(candidate.inverse) && isPermutation(candidate.key);
}

bool loadScrambleTables()
{
    if (ready)
        return true;
    const std::scoped_lock lock(loadMutex);
    // Another thread may have finished the load while this one waited for the lock.
    if (ready)
        return true;

    const ax::Data file = ax::FileUtils::getInstance()->getDataFromFile("a.game");
    if (!checkScrambleTables(file.bytes()))
        return false;
    std::memcpy(&tables, file.data(), sizeof tables);
    // Set after the copy, because a thread that sees it true reads the tables without the lock.
    ready = true;
    return true;
}

size_t scrambleBytes(std::span<uint8_t> bytes)
{
    if (!loadScrambleTables())
        return 0;
    uint8_t previous = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        previous = bytes[i] = static_cast<uint8_t>(tables.keyAt(i, previous) + tables.forward[bytes[i]]);
    return bytes.size();
}

size_t unscrambleBytes(std::span<uint8_t> bytes)
{
    if (!loadScrambleTables())
        return 0;
    uint8_t previous = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t scrambled = bytes[i];
        // Subtracting modulo 256 takes off the key before the substitution is undone. The
        // scrambled byte was saved, since this line overwrites it and the next key needs it.
        bytes[i] = tables.inverse[static_cast<uint8_t>(scrambled - tables.keyAt(i, previous))];
        previous = scrambled;
    }
    return bytes.size();
}

size_t unscrambleBytesAt(std::span<uint8_t> bytes, size_t count, size_t start)
{
    // Compared by subtraction, as `start + count` could overflow.
    if (start > bytes.size() || count > bytes.size() - start)
        return 0;
    return unscrambleBytes(bytes.subspan(start, count));
}
