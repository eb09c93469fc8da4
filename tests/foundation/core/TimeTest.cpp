#include "foundation/core/CryptTimer.h"
#include "foundation/core/Function.h"
#include "platform/engine/base/Clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(CryptTimer, CountsDownWhateverTheServersClockSays)
{
    ax::Clock::freeze();
    for (const int offset : {0, 3600, -3600}) {
        CryptTimer timer(12);
        serverTimeOffset = offset;
        EXPECT_EQ(timer.remaining(), 0);
        timer.restart(60);
        ax::Clock::advance(10s);
        EXPECT_EQ(timer.remaining(), 50);
        timer.restart(-5);
        ax::Clock::advance(2s);
        EXPECT_EQ(timer.remaining(), -2);
    }
    serverTimeOffset = 0;
    ax::Clock::thaw();
}

TEST(Time, FormatsDatesBeyond32Bits)
{
    EXPECT_EQ(Function::formatTime("%Y-%m", 4'294'967'296), "2106-02");
    EXPECT_EQ(Function::formatDateTime(INT64_MAX), "");
}

TEST(Time, SplitsSecondsTowardsZero)
{
    EXPECT_EQ(Function::splitSeconds(86400 + 2 * 3600 + 3 * 60 + 4), (DurationParts{1, 2, 3, 4}));
    EXPECT_EQ(Function::splitSeconds(-61), (DurationParts{0, 0, -1, -1}));
}
