#pragma once

#include <cstdint>

/// Whom a leaderboard or a player card is about: members, known by their number, or offline players, known by their
/// device. The values go to the web server.
enum class PlayerPool : uint8_t { Offline = 0, Online = 1 };
