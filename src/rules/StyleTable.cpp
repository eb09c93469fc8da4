/*
 * Fills the global table of scoring patterns from a fixed list of house rules. Each row goes
 * through the same setter that can change a single pattern later, and lands at the index of its
 * pattern number. Until the filling has run, each entry is disabled, worth 0 and nameless, so it
 * must come before any scoring that reads the table.
 */
#include "rules/StyleTable.h"

#include "rules/CKivCore.h"

namespace {

struct HouseRule
{
    Pattern pattern;
    int tai;
    const char* name;
};

using enum Pattern;

// Rows are stored by pattern, so their order is free; a pattern listed twice would keep the later
// row, and one left out would stay disabled. The 1 of the dealer streaks is a factor, not the
// final worth: for a streak of 3, streakTai makes it 2 * 1 * (3 - 1) + 1 = 5.
constexpr HouseRule kHouseRules[] = {
    {ConcealedSelfDraw, 3, "門清一摸三"},
    {Concealed, 1, "門清"},
    {SelfDraw, 1, "自摸"},
    {Ready, 1, "立直"},
    {TwinChows, 1, "門前一盃口"},
    {DoubleTwinChows, 2, "門前二盃口"},
    {AllSimples, 1, "斷么九"},
    {DoubleEast, 2, "東風東"},
    {East, 1, "東風"},
    {DoubleSouth, 2, "南風南"},
    {South, 1, "南風"},
    {DoubleWest, 2, "西風西"},
    {West, 1, "西風"},
    {DoubleNorth, 2, "北風北"},
    {North, 1, "北風"},
    {FourSeasons, 2, "春夏秋冬"},
    {FourPlants, 2, "梅蘭菊竹"},
    {SpringAndPlum, 2, "春花梅花"},
    {Spring, 1, "春花"},
    {Plum, 1, "梅花"},
    {SummerAndOrchid, 2, "夏花蘭花"},
    {Summer, 1, "夏花"},
    {Orchid, 1, "蘭花"},
    {AutumnAndChrysanthemum, 2, "秋花菊花"},
    {Autumn, 1, "秋花"},
    {Chrysanthemum, 1, "菊花"},
    {WinterAndBamboo, 2, "冬花竹花"},
    {Winter, 1, "冬花"},
    {Bamboo, 1, "竹花"},
    {AfterKong, 1, "槓上開花"},
    {RobbedKong, 1, "搶槓"},
    {AllClaimed, 1, "全求人"},
    {LastDraw, 1, "海底摸月"},
    {LastDiscard, 1, "河底撈魚"},
    {AllChows, 2, "平胡"},
    {TerminalsAndHonours, 4, "混老頭"},
    {AllTerminals, 8, "清老頭"},
    {MixedOutside, 2, "混全帶么"},
    {PureOutside, 4, "純全帶么"},
    {ConcealedStraight, 2, "門清一條龍"},
    {Straight, 1, "一條龍"},
    {ConcealedTripleChow, 2, "門清三色同順"},
    {TripleChow, 1, "三色同順"},
    {ThreeConcealedPongs, 2, "三暗刻"},
    {FourConcealedPongs, 6, "四暗刻"},
    {FiveConcealedPongs, 8, "五暗刻"},
    {ThreeKongs, 2, "三槓子"},
    {FourKongs, 6, "四槓子"},
    {AllPongs, 4, "碰碰胡"},
    {TriplePong, 2, "三色同刻"},
    {HalfFlush, 4, "混一色"},
    {GreenDragon, 1, "青發"},
    {RedDragon, 1, "紅中"},
    {WhiteDragon, 1, "白板"},
    {LittleDragons, 6, "小三元"},
    {BigDragons, 8, "大三元"},
    {LittleWinds, 6, "小四喜"},
    {BigWinds, 8, "大四喜"},
    {FullFlush, 6, "清一色"},
    {AllHonours, 8, "字一色"},
    {Heavenly, 8, "天胡"},
    {Earthly, 8, "地胡"},
    {Human, 8, "人胡"},
    {ThirteenOrphans, 8, "國士無雙"},
    {Dealer, 1, "莊家"},
    {DealerPays, 1, "莊家@"},
    {MiddleWait, 1, "中洞"},
    {EdgeWait, 1, "邊張"},
    {EightPairs, 6, "八對子"},
    {SingleWait, 1, "單吊"},
    {EightFlowers, 8, "八仙過海"},
    {RobbedFlower, 8, "七槍一"},
    {NoPattern, 0, "無任何牌型"},
    {DealerStreak, 1, "連莊"},
    {DealerStreakPays, 1, "連莊"},
};

} // namespace

// Takes its type from the declaration in the header, so the length is set in one place.
decltype(styleTable) styleTable;

// Running it again puts the listed values back over changes made since.
void CKivCore::initStyleTable()
{
    for (const HouseRule& rule : kHouseRules)
        setStyle(rule.pattern, rule.tai, rule.name);
}

// Replaces the whole entry and enables it, even at 0 tai. A number beyond the table makes at()
// throw, whereas styleOf reads without a check.
void CKivCore::setStyle(Pattern pattern, int tai, const std::string& name)
{
    styleTable.at(static_cast<size_t>(pattern)) = {true, tai, name};
}
