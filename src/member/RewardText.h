#pragma once

#include <string>

enum class TimedReward { Factor5x = 2, Change3 = 4, NoAds = 5 };

/// How long the reward still runs, in its largest unit, and how many uses are left: "3h+2 left".
std::string getRewardRemainText(TimedReward reward);
