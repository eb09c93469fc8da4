/*
 * Answers the leaderboard call with ten ranked rows and the caller's own row, and the player-card
 * call with one player's details and six statistics. Both handlers read the constant table
 * kPlayers and keep no state, so the same request gets the same reply. The figures are not stored:
 * valueOf computes them from a board kind and a place, and the card reuses it with places made
 * from the player's level. The id in a board row is what the card call looks up, so both have to
 * choose between member id and device in the same way.
 */
#include "standin/Leaderboards.h"

#include "standin/WebApi.h"

#include <fmt/format.h>

#include <array>

namespace standin {

namespace {

// Decides which id stands for a player. The board call sends it as "mode", the card call as
// "type", a field that holds the board's kind in the other call.
enum Pool { Offline = 0, Online = 1 };

struct Player
{
    uint32_t memberId;
    /// An offline player is known by the device that plays.
    const char* device;
    const char* name;
    int icon;
    int level;
    const char* since;
};

// Listed best first: the index is the place, and board sends index + 1 as the rank. The levels
// fall from row to row, which keeps the level board in order as well.
constexpr std::array<Player, 10> kPlayers{{
    {2001, "d41c7a90e2b3", "Lin Mei", 3, 18, "2023-02-11"},
    {2002, "7f03b2c8aa61", "阿福", 7, 16, "2022-11-30"},
    {2003, "c2e9014bd7f5", "Old Wang", 1, 15, "2021-06-05"},
    {2004, "5ab6e3f0c198", "小雨", 9, 14, "2024-01-19"},
    {2005, "e8d2a7714c03", "Chen Jia-hao", 5, 12, "2023-08-22"},
    {2006, "0b9f6ce25da7", "牌桌阿姨", 2, 11, "2022-04-14"},
    {2007, "93c1d8a4f26e", "Lucky Seven", 10, 9, "2024-07-07"},
    {2008, "6e4a0f3b91dc", "茶館老闆", 4, 8, "2020-12-01"},
    {2009, "a71f5d2e0c84", "Harbour Breeze", 6, 6, "2025-03-15"},
    {2010, "f2b8c9e1307a", "一條龍", 8, 4, "2025-10-02"},
}};

/// What the board of a kind counts for the player in that place; week and month boards repeat the four kinds.
std::string valueOf(int kind, size_t place)
{
    // Signed, so that the arithmetic below is not done in size_t.
    const auto step = static_cast<int>(place);
    // Kinds that differ by 20 share a case: 11, 31 and 51 all count points, and place 2 gets
    // 2'480'000 - 2 * 173'000 = 2'134'000 on each.
    switch (kind % 20) {
    case 11:
        return fmt::format("{} pts", 2'480'000 - step * 173'000);
    case 12:
        return fmt::format("{} self-draws", 412 - step * 31);
    case 13:
        return fmt::format("{} wins", 1'260 - step * 87);
    case 14:
        return fmt::format("{} tai", 36 - step * 2);
    case 15:
        return fmt::format("{:.1f}%", 31.4 - step * 1.3);
    case 16:
        return fmt::format("{} hands", 9'850 - step * 640);
    case 17:
        return fmt::format("{} in a row", 12 - step / 2);
    case 18:
        return fmt::format("{:.1f}% dealt in", 6.2 + step * 0.4);
    case 19:
        return fmt::format("{} coins", 58'000 - step * 4'700);
    case 0:
        // This case indexes the table, so place must be below 10.
        return fmt::format("Level {}", kPlayers[place].level);
    case 1:
        return fmt::format("{} times", 9 - step / 2);
    default:
        return fmt::format("{} times", 4 - step / 3);
    }
}

std::string board(const ApiCall& call)
{
    const bool online = call.number("mode") == Online;
    const int kind = static_cast<int>(call.number("type"));
    std::string rows;
    for (size_t place = 0; place < kPlayers.size(); ++place) {
        const Player& player = kPlayers[place];
        const std::string id = online ? std::to_string(player.memberId) : player.device;
        rows += fmt::format(R"(<record userid="{}" rank="{}" icon="{}" level="{}">{}{}</record>)", id, place + 1,
                            player.icon, player.level, xmlElement("name", player.name),
                            xmlElement("data", valueOf(kind, place)));
    }
    // The caller's rank lies beyond the table, so the value is computed for the last place, index
    // 9: on the points board, rank 23 comes with 2'480'000 - 9 * 173'000 = 923'000 pts. Place 23
    // itself would read past kPlayers on the level board and make the wins negative, 1'260 - 23 *
    // 87 = -741.
    constexpr size_t kOwnPlace = 23;
    rows += fmt::format(R"(<self rank="{}">{}</self>)", kOwnPlace,
                        xmlEscaped(valueOf(kind, std::min(kOwnPlace, kPlayers.size() - 1))));
    return resultXml(rows);
}

// Finds the player by the id that belongs to the chosen pool. A member id sent with the offline
// pool matches no device and ends in the refusal after the loop.
std::string card(const ApiCall& call)
{
    const bool online = call.number("type") == Online;
    const std::string key = call.text("id");
    for (const Player& player : kPlayers) {
        if (key != (online ? std::to_string(player.memberId) : player.device))
            continue;
        std::string records = fmt::format(R"(<info icon="{}" rank="{}" time="{}">{}</info>)", player.icon, player.level,
                                          player.since, xmlEscaped(player.name));
        // The remainders turn the level into a place from 0 to 7, so the figures vary between
        // players yet stay the same from call to call. Level 18 gives 18 % 7 = 4, thus 9'850 - 4 *
        // 640 = 7'290 hands, and 18 % 5 = 3, thus 1'260 - 3 * 87 = 999 wins.
        const std::pair<std::string, std::string> lines[] = {
            {call.translated("總局數", "总局数", "Hands played"), valueOf(16, player.level % 7)},
            {call.translated("胡牌", "胡牌", "Wins"), valueOf(13, player.level % 5)},
            {call.translated("自摸", "自摸", "Self-draws"), valueOf(12, player.level % 4)},
            {call.translated("最大台數", "最大台数", "Biggest hand"), valueOf(14, player.level % 6)},
            {call.translated("胡牌率", "胡牌率", "Win rate"), valueOf(15, player.level % 3)},
            {call.translated("最長連莊", "最长连庄", "Longest dealer run"), valueOf(17, player.level % 8)},
        };
        for (const auto& [name, value] : lines)
            records += fmt::format(R"(<record name="{}">{}</record>)", xmlEscaped(name), xmlEscaped(value));
        return resultXml(records);
    }
    return refusalXml(call.translated("查無此玩家。", "查无此玩家。", "There is no such player."));
}

} // namespace

void serveLeaderboards(WebApi& api)
{
    api.answer("U26", board);
    api.answer("U24", card);
}

} // namespace standin
