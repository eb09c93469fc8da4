/*
 * Turns the game's message records into text and back. A plain record has one list of its fields,
 * used by both its parse and its build, so the two directions cannot drift apart. Records with
 * lists of varying length are split into groups and entries by hand, with counts checked against
 * what the text holds and capped before anything is stored. They are read into a fresh record,
 * whereas a result is filled in place and may stay partly read.
 */
#include "rules/GameMsg.h"

#include "foundation/core/NumberText.h"
#include "rules/MsgFields.h"

namespace {

// The fields of each record, in the order in which they travel.
constexpr auto kHeaderFields = [](auto& m) { return std::tie(m.code, m.serial, m.userId); };
// The lists take the record by auto&, so one lambda gives writable references to parse and
// constant ones to build. Changing the order of a list changes the message format, and the other
// end has to change with it.
constexpr auto kByteFields = [](auto& m) { return std::tie(m.header, m.value); };
constexpr auto kBytePairFields = [](auto& m) { return std::tie(m.header, m.first, m.second); };
constexpr auto kUserValueFields = [](auto& m) { return std::tie(m.header, m.userId, m.value); };
// The state goes before the user id, the reverse of kUserValueFields, so the two records are not
// interchangeable.
constexpr auto kUserStateFields = [](auto& m) { return std::tie(m.header, m.state, m.userId); };
constexpr auto kActionFields = [](auto& m) { return std::tie(m.header, m.fromUser, m.kind, m.tiles); };
// Here each user gets a tile and a seat, while the dice record below carries winds and no tiles.
constexpr auto kSeatingFields = [](auto& m) { return std::tie(m.header, m.dice, m.tiles, m.userIds, m.seats, m.pace); };
constexpr auto kDiceFields = [](auto& m) { return std::tie(m.header, m.dice, m.userIds, m.winds, m.pace); };
constexpr auto kNewHandFields = [](auto& m) { return std::tie(m.header, m.dice, m.tiles); };
constexpr auto kJoinFields = [](auto& m) {
    return std::tie(m.header, m.hand, m.first, m.points, m.joinValue, m.nickname);
};
constexpr auto kPresetFields = [](auto& m) { return std::tie(m.header, m.tiles); };
constexpr auto kDealPlanFields = [](auto& m) { return std::tie(m.header, m.joinValues, m.meldCounts); };
// The result is cut into head and hand because the number of patterns travels between the two.
constexpr auto kResultHeadFields = [](auto& m) {
    return std::tie(m.header, m.seconds, m.baseStake, m.taiStake, m.text, m.winnerGain);
};
constexpr auto kResultHandFields = [](auto& m) { return std::tie(m.meldKinds, m.flowers, m.tiles); };
constexpr auto kResultRowFields = [](auto& m) { return std::tie(m.userId, m.role, m.amount, m.points, m.tai); };

// Upper limits for the number of choices that an incoming option may claim, whatever the text
// says.
constexpr uint8_t kMaxChowChoices = 3;
constexpr uint8_t kMaxKongChoices = 9;
/// An option's last tile may be left out.
constexpr size_t kMinOptionFields = 10;

} // namespace

MsgCode codeOf(std::string_view message)
{
    // The code is the first field and is written in hexadecimal, so it can be read from the whole
    // message before its record type is known. Negative numbers become code 0.
    return static_cast<MsgCode>(std::max(textToInt(message, 16), 0));
}

bool GameMsgHeader::parse(const std::string& text)
{
    // On a non-const record the list refers to the members themselves, so reading writes straight
    // into them.
    return wire::read(*this, text, kHeaderFields);
}

std::string GameMsgHeader::build() const
{
    // The header is also a message of its own, for codes that need no further fields.
    return wire::write(kHeaderFields(*this));
}

bool GameMsgByte::parse(const std::string& text)
{
    return wire::read(*this, text, kByteFields);
}

std::string GameMsgByte::build() const
{
    return wire::write(kByteFields(*this));
}

bool GameMsgBytePair::parse(const std::string& text)
{
    return wire::read(*this, text, kBytePairFields);
}

std::string GameMsgBytePair::build() const
{
    return wire::write(kBytePairFields(*this));
}

bool GameMsgUserValue::parse(const std::string& text)
{
    return wire::read(*this, text, kUserValueFields);
}

std::string GameMsgUserValue::build() const
{
    return wire::write(kUserValueFields(*this));
}

bool GameMsgUserState::parse(const std::string& text)
{
    return wire::read(*this, text, kUserStateFields);
}

std::string GameMsgUserState::build() const
{
    return wire::write(kUserStateFields(*this));
}

bool GameMsgAction::parse(const std::string& text)
{
    return wire::read(*this, text, kActionFields);
}

std::string GameMsgAction::build() const
{
    return wire::write(kActionFields(*this));
}

bool GameMsgSeating::parse(const std::string& text)
{
    return wire::read(*this, text, kSeatingFields);
}

std::string GameMsgSeating::build() const
{
    return wire::write(kSeatingFields(*this));
}

bool GameMsgDice::parse(const std::string& text)
{
    return wire::read(*this, text, kDiceFields);
}

std::string GameMsgDice::build() const
{
    return wire::write(kDiceFields(*this));
}

bool GameMsgNewHand::parse(const std::string& text)
{
    return wire::read(*this, text, kNewHandFields);
}

std::string GameMsgNewHand::build() const
{
    return wire::write(kNewHandFields(*this));
}

bool GameMsgJoin::parse(const std::string& text)
{
    return wire::read(*this, text, kJoinFields);
}

std::string GameMsgJoin::build() const
{
    return wire::write(kJoinFields(*this));
}

bool GameMsgPreset::parse(const std::string& text)
{
    return wire::read(*this, text, kPresetFields);
}

std::string GameMsgPreset::build() const
{
    return wire::write(kPresetFields(*this));
}

bool GameMsgDealPlan::parse(const std::string& text)
{
    return wire::read(*this, text, kDealPlanFields);
}

std::string GameMsgDealPlan::build() const
{
    return wire::write(kDealPlanFields(*this));
}

bool GameMsgClaimOptions::parse(const std::string& text)
{
    // The text has two groups: the head, ending with the number of options, and the options
    // themselves.
    return wire::replaceIf(*this, [&](GameMsgClaimOptions& fresh) {
        const auto groups = splitString(text, wire::kGroupSeparator);
        uint8_t count = 0;
        if (groups.size() < 2 || !wire::Reader(groups[0]).read(fresh.header, fresh.seconds, fresh.kinds.bits, count))
            return false;
        // The list is cut to kMaxOptions before it is filled, so a large count cannot make it grow
        // beyond that.
        fresh.options.resize(std::min<size_t>(count, kMaxOptions));
        // The uncut count is compared here: a message that announces 3 options and brings 2 is
        // refused. Options beyond the limit must be present too, though they are not kept.
        return splitString(groups[1], wire::kEntrySeparator).size() >= count &&
               wire::readEntries(groups[1], fresh.options, parseOption);
    });
}

bool GameMsgClaimOptions::parseOption(Option& option, const std::string& text)
{
    wire::Reader reader(text);
    // The number of fields is tested up front because the result of the read below is not used;
    // that read may come up short by the last tile, which then keeps its default.
    if (reader.remaining() < kMinOptionFields)
        return false;
    reader.read(option.kind, option.choiceCount, option.tiles);
    // Limits the count to what the kind allows: 12 choices become 3 for a chow and 9 for anything
    // else.
    option.choiceCount =
        std::min(option.choiceCount, option.kind == ActionKind::Chow ? kMaxChowChoices : kMaxKongChoices);
    return true;
}

std::string GameMsgClaimOptions::build() const
{
    // The same limit as in parse. The count written is that of the options really sent, so the
    // reader finds as many entries as it is told.
    const auto sent = wire::atMost(options, kMaxOptions);
    const auto buildOption = [](const Option& option) {
        return wire::write(option.kind, option.choiceCount, option.tiles);
    };
    return wire::write(header, seconds, kinds.bits, sent.size()) + wire::kGroupSeparator +
           wire::writeEntries(sent, buildOption);
}

bool GameMsgFlowers::parse(const std::string& text)
{
    return wire::replaceIf(*this, [&](GameMsgFlowers& fresh) {
        wire::Reader reader(text);
        uint32_t count = 0;
        // At least one word must follow the count, so a message without flowers is refused. The
        // server's draw sends this record only when there was a flower.
        if (!reader.read(fresh.header, count) || reader.remaining() == 0)
            return false;
        // Each word packs one exchange: the user id in the upper 16 bits, then the flower, then
        // its replacement in the lowest 8. 0x00052A11 gives user 5, flower 0x2A and replacement
        // 0x11.
        for (uint32_t word : reader.readList<uint32_t>(count, kMaxEntries))
            fresh.entries.push_back(
                {static_cast<uint16_t>(word >> 16), static_cast<Tile>(word >> 8), static_cast<Tile>(word)});
        return true;
    });
}

std::string GameMsgFlowers::build() const
{
    std::vector<uint32_t> words;
    // The reverse packing: user 5, flower 0x2A and replacement 0x11 become 0x00052A11. Each tile
    // must fit in 8 bits, or it would run into its neighbour.
    for (const Entry& entry : wire::atMost(entries, kMaxEntries))
        words.push_back(uint32_t{entry.userId} << 16 | entry.tile << 8 | entry.replacement);
    return wire::write(header, words.size(), words);
}

bool GameMsgWinHand::parse(const std::string& text)
{
    return wire::replaceIf(*this, [&](GameMsgWinHand& fresh) {
        // Three groups: the header with the number of wall tiles, the wall, and the players. All
        // three must be there, even if the wall is empty.
        const auto groups = splitString(text, wire::kGroupSeparator);
        uint8_t count = 0;
        if (groups.size() < 3 || !wire::Reader(groups[0]).read(fresh.header, count))
            return false;
        wire::Reader wall(groups[1]);
        // A wall shorter than announced makes the whole message fail; a longer one is read up to
        // the count, and never past kMaxWallTiles.
        if (wall.remaining() < count)
            return false;
        fresh.wallTiles = wall.readList<Tile>(count, kMaxWallTiles);
        return wire::readEntries(groups[2], fresh.players, parsePlayer);
    });
}

bool GameMsgWinHand::parsePlayer(Player& player, const std::string& text)
{
    wire::Reader reader(text);
    uint8_t count = 0;
    // The count belongs to the tiles, although the meld kinds stand between them. It is checked
    // against what is left after those kinds.
    if (!reader.read(player.userId, count, player.meldKinds) || reader.remaining() < count)
        return false;
    player.tiles = reader.readList<Tile>(count, kHandSlots);
    return true;
}

std::string GameMsgWinHand::build() const
{
    // Cut before the size is written, so the count and the list that follows agree.
    const auto wall = wire::atMost(wallTiles, kMaxWallTiles);
    return wire::write(header, wall.size()) + wire::kGroupSeparator + wire::write(wall) + wire::kGroupSeparator +
           wire::writeEntries(players, buildPlayer);
}

std::string GameMsgWinHand::buildPlayer(const Player& player)
{
    // The order must match parsePlayer: the number of tiles comes before the meld kinds, the tiles
    // last.
    return wire::write(player.userId, player.tiles.size(), player.meldKinds, player.tiles);
}

/// Unlike the other records, a result keeps what it could read: the result panel shows what it has.
bool GameMsgResult::parse(const std::string& message)
{
    *this = GameMsgResult{};
    const auto groups = splitString(message, wire::kGroupSeparator);
    // The patterns are those that are present, whatever their count says.
    wire::Reader reader(groups[0]);
    // Steps over the pattern count, which stands between head and hand. A failure is remembered
    // but does not stop the reading.
    bool complete = reader.read(kResultHeadFields(*this), wire::unused<1>, kResultHandFields(*this));
    // The sender fills unused places with zero words, and those are dropped. In the others the
    // high byte is the pattern and the low byte its tai, so 0x0508 is pattern 5 with 8 tai.
    for (uint16_t word : reader.readList<uint16_t>(kMaxPatterns, kMaxPatterns)) {
        if (word != 0)
            patterns.push_back({static_cast<Pattern>(word >> 8), static_cast<uint8_t>(word)});
    }
    // Without a second group there are no rows; the head is still kept and the result counts as
    // incomplete.
    const auto rows = groups.size() < 2 ? std::vector<std::string>{} : splitString(groups[1], wire::kEntrySeparator);
    complete = complete && rows.size() >= players.size();
    // parsePlayer stands to the left of the && so that each row is read even after an earlier one
    // has failed.
    for (size_t i = 0; i < std::min(rows.size(), players.size()); ++i)
        complete = parsePlayer(players[i], rows[i]) && complete;
    return complete;
}

bool GameMsgResult::parsePlayer(Player& player, const std::string& message)
{
    // Emptied first, so a row that breaks off leaves defaults in the fields it did not reach.
    player = {};
    return wire::Reader(message).read(kResultRowFields(player));
}

std::string GameMsgResult::build() const
{
    const auto sent = wire::atMost(patterns, kMaxPatterns);
    // The array has a fixed length and starts as zeros, so the message has the same number of
    // pattern words however many patterns there are.
    std::array<uint16_t, kMaxPatterns> words{};
    std::ranges::transform(sent, words.begin(), [](ScoreEntry entry) {
        return static_cast<uint16_t>(static_cast<int>(entry.pattern) << 8 | entry.tai);
    });
    // The count of patterns goes between head and hand, where parse skips one field; the pattern
    // words close the first group, and the player rows form the second.
    return wire::write(kResultHeadFields(*this), sent.size(), kResultHandFields(*this), words) + wire::kGroupSeparator +
           wire::writeEntries(players, [](const Player& row) { return wire::write(kResultRowFields(row)); });
}
