#pragma once

// The rules' own Mersenne Twister. Nothing else draws from it, so a seed replays a game. Main thread only.

#include <cstdint>

void seedRandom(uint32_t seed);
uint32_t randomInt32();
/// 0 to 2^31 - 1.
int randomInt31();

// These two draw from the program's shared generator, not the rules' one.

/// Uniform over both ends and what lies between.
uint32_t randomRange(uint32_t from, uint32_t to);
/// One draw, halved: 0 to 2^31 - 1.
int randomNonNegative();
