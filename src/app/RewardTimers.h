#pragma once

// The time left of the three timed rewards. The offline menu restarts them from the web server's reply.

#include "foundation/core/CryptTimer.h"

inline CryptTimer noAdsTimer{11};
/// While it runs, offline hands are played at five times the stakes.
inline CryptTimer factor5xTimer{12};
/// While it runs, swapping three tiles after the deal uses up none of the player's stock.
inline CryptTimer change3Timer{13};
