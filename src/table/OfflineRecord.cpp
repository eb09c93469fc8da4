#include "table/OfflineRecord.h"

#include "app/RewardTimers.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "foundation/core/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace OfflineRecord {

namespace {

constexpr int64_t kOwnStartPoints = 10000;
constexpr int64_t kComputerStartPoints = 100000;
constexpr int kBonusFactor = 5;
constexpr int kBestHandCount = 5;
/// Stands in the sort of the best hands for a place that holds none.
constexpr std::string_view kEmptyPlace = "99";
/// Every field of a best hand but its time has two digits.
constexpr int kLargestField = 99;
constexpr size_t kHistoryEntryLength = 9;
constexpr size_t kHistoryLength = 100 * kHistoryEntryLength;

struct StakeSetting
{
    std::string_view key;
    int standard;
    int lowest;
    int highest;
};

constexpr StakeSetting kBaseStake{"GameDi", 100, 50, 10000};
constexpr StakeSetting kTaiStake{"GameTai", 50, 25, 5000};

ProfileSqlite& profile()
{
    return *ProfileSqlite::getInstance();
}

std::string numbered(std::string_view key, int number)
{
    return fmt::format("{}{}", key, number);
}

int readStake(const StakeSetting& setting)
{
    const int stake = profile().getInt(setting.key, setting.standard);
    return stake < setting.lowest || stake > setting.highest ? setting.lowest : stake;
}

bool takeBonus()
{
    if (factor5xTimer.remaining() > 0)
        return true;
    const int64_t hands = profile().getInt64("Games_Factor5x");
    if (hands > 0)
        profile().setInt64("Games_Factor5x", hands - 1);
    return hands > 0;
}

/// The counters of one kind of hand: with a swap or without.
class Counters
{
public:
    explicit Counters(const Hand& hand) : suffix_(hand.swapUsed ? "C" : "") {}

    int64_t get(const std::string& key) const { return profile().getInt64(key + suffix_); }
    void set(const std::string& key, int64_t value) const { profile().setInt64(key + suffix_, value); }
    void add(const std::string& key, int64_t amount = 1) const { set(key, get(key) + amount); }

private:
    std::string suffix_;
};

void countHand(const Hand& hand)
{
    const Counters counters(hand);
    profile().setBool("Games_Dirty", true);
    counters.add("Games_TotalRound");
    counters.set("Games_LastUpdate", Function::nowSeconds());
    counters.set("Games_TotalTime", std::max<int64_t>(counters.get("Games_TotalTime"), 0) + hand.seconds);
}

void countOutcome(const Counters& counters, const GameMsgResult::Player& own)
{
    if (isWinner(own.role)) {
        counters.add(own.role == ResultRole::SelfDrawn ? "Games_Zhimo" : "Games_Hu");
        counters.add("Games_WinTai", own.tai);
        counters.add("Games_WinPoint", own.amount);
    } else if (isPayer(own.role)) {
        counters.add(own.role == ResultRole::PaysSelfDraw ? "Games_Lose" : "Games_Gun");
        counters.add("Games_LoseTai", own.tai);
        counters.set("Games_LosePoint", std::abs(counters.get("Games_LosePoint")) + own.amount);
    }
}

/// 86 characters: the tai, the time in ten hexadecimal digits, then the meld kinds, the flowers and the tiles.
std::string describeHand(const GameMsgResult& result, int tai)
{
    const auto twoDigits = [](int field) { return fmt::format("{:02}", std::min(field, kLargestField)); };
    std::string text = twoDigits(tai) + fmt::format("{:010x}", Function::nowSeconds());
    for (const MeldKind kind : result.meldKinds)
        text += twoDigits(static_cast<int>(kind));
    for (const Tile flower : result.flowers)
        text += twoDigits(flower);
    // The record holds the hand from its first tile, and an empty place at its end for the empty slot before it.
    for (const Tile tile : std::span(result.tiles).subspan(kFirstHandSlot))
        text += twoDigits(plainTile(tile));
    for (size_t slot = 0; slot < kFirstHandSlot; ++slot)
        text += twoDigits(Tiles::None);
    return text;
}

/// An exchange sort, which decides the order of equal hands and so the one that drops out.
void sortByFallingTai(std::vector<std::string>& hands)
{
    const auto tai = [](std::string_view hand) { return textToInt(hand.substr(0, 2)); };
    for (size_t i = 0; i < hands.size(); ++i) {
        for (size_t j = i + 1; j < hands.size(); ++j) {
            if (tai(hands[i]) < tai(hands[j]))
                hands[i].swap(hands[j]);
        }
    }
}

// The new hand and the stored ones fill six places, the empty ones holding a placeholder that counts as 99 tai. The
// placeholders take part in the sort, and so move hands of equal tai about.
void addBestHand(std::string hand)
{
    std::vector<std::string> hands{std::move(hand)};
    const int stored = profile().getInt("Games_CardCount");
    for (int place = 1; place <= stored && static_cast<int>(hands.size()) <= kBestHandCount; ++place) {
        if (std::string text = profile().getString(numbered("Games_Card", place)); !text.empty())
            hands.push_back(std::move(text));
    }
    hands.resize(kBestHandCount + 1, std::string(kEmptyPlace));
    sortByFallingTai(hands);

    int kept = 0;
    for (const std::string& text : hands) {
        if (text != kEmptyPlace && kept < kBestHandCount)
            profile().setString(numbered("Games_Card", ++kept), text);
    }
    profile().setInt("Games_CardCount", kept);
}

void addToHistory(int64_t points)
{
    std::string history = profile().getString("Games_History") + fmt::format("{:08x},", static_cast<uint32_t>(points));
    while (history.size() > kHistoryLength)
        history.erase(0, kHistoryEntryLength);
    profile().setString("Games_History", history);
}

} // namespace

int64_t ownPoints()
{
    return profile().getInt64("Games_Point", kOwnStartPoints);
}

void setOwnPoints(int64_t points)
{
    profile().setInt64("Games_Point", points);
}

int ownBankruptcies()
{
    return profile().getInt("Games_Bankrupt");
}

int64_t computerPoints(int roleId)
{
    return profile().getInt64(numbered("Games_Point", roleId), kComputerStartPoints);
}

int computerBankruptcies(int roleId)
{
    return profile().getInt(numbered("Games_Bankrupt", roleId));
}

bool settleComputer(int roleId, int32_t change)
{
    const int64_t points = computerPoints(roleId) + change;
    const bool bankrupt = points <= 0;
    if (bankrupt)
        profile().setInt(numbered("Games_Bankrupt", roleId), computerBankruptcies(roleId) + 1);
    profile().setInt64(numbered("Games_Point", roleId), bankrupt ? kComputerStartPoints : points);
    return bankrupt;
}

void countTable()
{
    profile().setInt64("Games_Play", profile().getInt64("Games_Play") + 1);
    if (profile().getInt64("Games_CreateTime") < 1)
        profile().setInt64("Games_CreateTime", Function::nowSeconds());
}

Stakes takeStakes()
{
    const int factor = takeBonus() ? kBonusFactor : 1;
    return {readStake(kBaseStake) * factor, readStake(kTaiStake) * factor};
}

void addDrawnHand(const Hand& hand)
{
    const ProfileSqlite::WriteGroup whole(profile());
    Counters(hand).add("Games_GameOver");
    countHand(hand);
}

void addResult(const Hand& hand, const GameMsgResult& result, const GameMsgResult::Player& own, int64_t points)
{
    // Half a hand's record would count it without its outcome, or without its entry in the history.
    const ProfileSqlite::WriteGroup whole(profile());
    countHand(hand);
    countOutcome(Counters(hand), own);
    if (isWinner(own.role))
        addBestHand(describeHand(result, own.tai));
    addToHistory(points);
}

} // namespace OfflineRecord
