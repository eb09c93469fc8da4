#pragma once

// What the contact sheets of both kinds of character share.

#include "support/journey/Journey.h"

inline const std::vector<std::string> kMoods = {"Normal",  "Happy", "Cry",  "Angry", "Surprise",
                                                "Nervous", "Pride", "Wait", "Tap"};

inline void addFelt(Journey& game)
{
    game.scene()->setBackgroundColor({0x0F, 0x5A, 0x45, 0xFF}, -1);
}
