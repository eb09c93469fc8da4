/*
 * Turns a reward's timer and its stored use count into one short text. The public function pairs
 * each reward with its own timer and profile key, and the helpers do the formatting, so a new
 * reward needs a case there.
 */
#include "member/RewardText.h"

#include "app/RewardTimers.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"

namespace {

std::string largestUnitText(int seconds)
{
    const DurationParts left = Function::splitSeconds(seconds);
    // The first unit above zero wins and the rest is dropped: 3 hours and 59 minutes read as 3
    // hours.
    if (left.days > 0)
        return localized("time_d", left.days);
    if (left.hours > 0)
        return localized("time_h", left.hours);
    return left.minutes > 0 ? localized("time_m", left.minutes) : localized("time_s", left.seconds);
}

std::string remainText(const CryptTimer& timer, std::string_view countKey)
{
    const int seconds = timer.remaining();
    const std::string count = localized("remaincount", ProfileSqlite::getInstance()->getInt64(countKey));
    // Once the time has run out, the count stands alone, without the plus sign.
    return seconds > 0 ? largestUnitText(seconds) + "+" + count : count;
}

} // namespace

std::string getRewardRemainText(TimedReward reward)
{
    switch (reward) {
    case TimedReward::Factor5x:
        return remainText(factor5xTimer, "Games_Factor5x");
    case TimedReward::Change3:
        return remainText(change3Timer, "Games_Change3");
    case TimedReward::NoAds:
        return remainText(noAdsTimer, "Games_NoAds");
    }
    return {};
}
