// Hand after hand at the offline table on screen, the player's seat on auto-play, with what the game holds counted at
// the same point of each hand: the nodes of the scene graph, the textures and the resident memory. Once the first
// hands have brought out what is made on first use, the counts stay level. ZELOMAR_SOAK_SCREEN_HANDS sets how many
// hands a run plays; without it the run is short enough for the sanitized build.

#include "foundation/ProfileSqlite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/render/TextureCache.h"
#include "support/files/SoakSize.h"
#include "support/play/TableDriver.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <string>

using namespace testing;

namespace {

constexpr int kDefaultHands = 26;
/// The hands in which the table may still make what it makes once: backgrounds, characters, glyphs.
constexpr int kSettlingHands = 20;
constexpr int kFrameRate = 15;
/// Drawing costs a software renderer far more than the game's own work, so a frame in so many is drawn.
constexpr int kDrawEvery = 60;
/// Far longer than any hand takes, in game seconds.
constexpr float kLongestHand = 900;
constexpr float kBetweenHands = 120;
/// Pictures that first show in a rare hand, such as a result panel of a special win, which the cache then keeps.
constexpr size_t kLateFirstUses = 4;
/// What the allocator and the file pages may come and go by.
constexpr int64_t kResidentSlack = 16 << 20;
#ifdef __SANITIZE_ADDRESS__
/// The address sanitizer keeps freed memory in quarantine, so that the resident size only grows; its leak check at the
/// end judges the memory instead.
constexpr bool kJudgesResidentSize = false;
#else
constexpr bool kJudgesResidentSize = true;
#endif

/// The names of the nodes that a table shows, without their numbers, which tell apart the hands whose tables should
/// hold as many nodes: one shows the dealer's streak, another is the first of a session.
using Shown = std::set<std::string>;

std::string withoutDigits(std::string name)
{
    std::erase_if(name, [](char c) { return c >= '0' && c <= '9'; });
    return name;
}

struct Counts
{
    int64_t nodes = 0;
    Shown shown;
    int textures = 0;
    size_t cachedTextures = 0;
    int64_t residentBytes = 0;

    /// Labels' glyph pages, render targets and the like, which no cache keeps.
    int uncachedTextures() const { return textures - static_cast<int>(cachedTextures); }
};

void countNodes(const ax::Node* node, Counts& counts)
{
    if (!node)
        return;
    ++counts.nodes;
    counts.shown.insert(withoutDigits(node->getName()));
    for (const auto* children : {&node->getChildren(), &node->getProtectedChildren()}) {
        for (const ax::Node* child : *children)
            countNodes(child, counts);
    }
}

int64_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0;
    int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

Counts countNow(const Game& game)
{
    const ax::Director& director = game.director();
    Counts counts{.textures = ax::Texture2D::getAliveCount(),
                  .cachedTextures = director.getTextureCache()->getTextureCount(),
                  .residentBytes = residentBytes()};
    countNodes(director.getRunningScene(), counts);
    countNodes(director.getNotificationNode(), counts);
    return counts;
}

std::string describe(int hand, const Counts& counts)
{
    return fmt::format("hand {}: {} nodes, {} textures ({} cached), {:.1f} MB resident", hand, counts.nodes,
                       counts.textures, counts.cachedTextures, double(counts.residentBytes) / (1 << 20));
}

/// Plays to the end of the hand that is under way, and on until the table has been cleared for the next one and has
/// settled for a moment: the point at which each hand is counted.
void playHand(Game& game, Kivhall& table)
{
    const ax::Node& ocean = *table.getChildByName("ocean");
    game.waitUntil([&] { return table.getPendingAction() == WACTION::Result; }, kLongestHand);
    game.waitUntil([&] { return table.getPendingAction() != WACTION::Result; }, kBetweenHands);
    game.waitUntil([&] { return ocean.getChildrenCount() == 0; }, kBetweenHands);
    game.advance(1);
}

} // namespace

TEST(ScreenSoak, HandAfterHandLeavesTheCountsLevel)
{
    const int hands = soakSize("ZELOMAR_SOAK_SCREEN_HANDS", kDefaultHands);
    ASSERT_GT(hands, kSettlingHands) << "the counts are judged after hand " << kSettlingHands;
    const auto started = std::chrono::steady_clock::now();
    Game game;
    TableDriver player(game);
    // Enough never to go broke, which would end the table.
    Game::profile().setInt64("Games_Point", 1'000'000'000);
    player.startOffline({.seed = 5});
    game.click("autobutton");
    game.setFrameRate(kFrameRate);
    game.drawEvery(kDrawEvery);
    Kivhall& table = player.table();

    std::vector<Counts> byHand;
    for (int hand = 1; hand <= hands; ++hand) {
        ASSERT_NO_THROW(playHand(game, table)) << "in hand " << hand;
        ASSERT_EQ(&player.table(), &table) << "the table was left in hand " << hand;
        byHand.push_back(countNow(game));
        fmt::print("{}\n", describe(hand, byHand.back()));
    }
    // To be looked at: the table after many hands.
    game.screenshot("soak-table");

    const Counts& settled = byHand[kSettlingHands - 1];
    // A node left behind in every hand shows as a table that holds more nodes than one that showed the same before.
    std::map<Shown, int64_t> settledNodes;
    for (int hand = 1; hand <= kSettlingHands; ++hand)
        settledNodes.try_emplace(byHand[hand - 1].shown, byHand[hand - 1].nodes);
    int compared = 0;
    // A picture shown for the first time takes its memory once; the memory is level from there.
    const Counts* memoryBefore = &settled;
    for (int hand = kSettlingHands + 1; hand <= hands; ++hand) {
        const Counts& counts = byHand[hand - 1];
        SCOPED_TRACE(describe(hand, counts) + " after " + describe(kSettlingHands, settled));
        if (counts.cachedTextures > memoryBefore->cachedTextures)
            memoryBefore = &counts;
        if (const auto before = settledNodes.find(counts.shown); before != settledNodes.end()) {
            EXPECT_EQ(counts.nodes, before->second);
            ++compared;
        }
        EXPECT_EQ(counts.uncachedTextures(), settled.uncachedTextures());
        EXPECT_LE(counts.cachedTextures, settled.cachedTextures + kLateFirstUses);
        if (kJudgesResidentSize) {
            EXPECT_LE(counts.residentBytes, memoryBefore->residentBytes + kResidentSlack);
        }
    }
    // Most hands look like one of the first twenty.
    EXPECT_GE(compared * 2, hands - kSettlingHands);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print("{} hands in {:.0f} s, {} of those after hand {} compared with one that looked the same\n", hands,
               seconds, compared, kSettlingHands);
}
