#pragma once

// The byte scrambler of packs and WebSocket frames: a substitution that depends on the position and on the scrambled
// byte before, keyed by the resource "a.game". A stream unscrambles only from the byte at which it was begun.
// All of this is safe from any thread.

#include <cstddef>
#include <cstdint>
#include <span>

/// Reads "a.game" unless that has been done; false while it is missing or damaged.
bool loadScrambleTables();

/// Whether the bytes have the size of "a.game" and its three tables are permutations.
bool checkScrambleTables(std::span<const uint8_t> file);

// These work in place and give the number of bytes done. Without tables they change nothing and give 0.

size_t scrambleBytes(std::span<uint8_t> bytes);
size_t unscrambleBytes(std::span<uint8_t> bytes);
/// For a stream of `count` bytes that begins at `start`; 0 when it does not lie within the bytes.
size_t unscrambleBytesAt(std::span<uint8_t> bytes, size_t count, size_t start);
