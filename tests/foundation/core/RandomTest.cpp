#include "foundation/core/Random.h"

#include "foundation/core/CryptNum.h"

#include <gmock/gmock.h>

#include <set>

TEST(Random, ASeedReplaysThePublishedSequenceWhateverElseDraws)
{
    seedRandom(5489);
    EXPECT_EQ(randomInt32(), 3499211612u);
    const CryptNum drawsOffsets = randomRange(0, 9);
    [[maybe_unused]] const int drawsShared = randomNonNegative();
    EXPECT_EQ(randomInt31(), 581869302 / 2);
}

TEST(Random, ARangeIncludesBothEnds)
{
    std::set<uint32_t> drawn;
    for (int i = 0; i < 500; ++i)
        drawn.insert(randomRange(3, 5));
    EXPECT_THAT(drawn, testing::ElementsAre(3, 4, 5));
}
