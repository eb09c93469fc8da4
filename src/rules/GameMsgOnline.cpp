/*
 * Turns the records of an online table into message texts and back. Each flat record has one
 * lambda that ties its fields in travel order; `parse` hands it to `wire::read` and `build` to
 * `wire::write`, so both directions share a single order. The lambdas take `auto&`, which gives
 * writable references in `parse` and const ones in `build`. The messages for players and seats
 * consist of groups, which are split first and then filled into a fresh record by the static entry
 * parsers.
 */
#include "rules/GameMsgOnline.h"

#include "rules/MsgFields.h"

namespace {

// The fields of each record, in the order in which they travel.
constexpr auto kLeaveFields = [](auto& m) { return std::tie(m.code, m.clean); };
constexpr auto kTextsFields = [](auto& m) { return std::tie(m.code, m.id, m.first, m.second); };
constexpr auto kAmountFields = [](auto& m) { return std::tie(m.code, m.amount); };
constexpr auto kNoticeFields = [](auto& m) { return std::tie(m.code, m.type, m.title, m.text); };
// From here on, records begin with their header, whose own first field is the code. So `codeOf`
// finds the code in the same place as in the records above, which have no header.
constexpr auto kMasterFields = [](auto& m) { return std::tie(m.header, m.uploadRoleId); };
constexpr auto kChatFields = [](auto& m) { return std::tie(m.header, m.line); };
constexpr auto kKickFields = [](auto& m) { return std::tie(m.header, m.flag, m.reason); };
constexpr auto kUserListFields = [](auto& m) { return std::tie(m.header, m.userIds); };
constexpr auto kBalanceFields = [](auto& m) { return std::tie(m.header, m.amount, m.count); };
constexpr auto kReadyFields = [](auto& m) { return std::tie(m.header, m.userIds, m.flags); };
constexpr auto kUserJoinFields = [](auto& m) {
    return std::tie(m.header, m.computerId, m.newMasterId, wire::unused<1>);
};
// The unused fields hold places that the game does not read. Without them the nickname would be
// taken from a place too early, and `build` would write it there.
constexpr auto kUserRejoinFields = [](auto& m) {
    return std::tie(m.header, m.uploadRoleId, m.computerId, m.points, m.roleId, m.level, wire::unused<8>, m.nickname);
};
constexpr auto kPlayersHeadFields = [](auto& m) { return std::tie(m.header, wire::unused<1>, m.escapePoints); };
constexpr auto kPlayerFields = [](auto& m) {
    return std::tie(wire::unused<1>, m.userId, m.uploadRoleId, m.points, m.master, m.position, m.roleId, m.level,
                    wire::unused<6>, m.nickname);
};
constexpr auto kSeatsHeadFields = [](auto& m) {
    return std::tie(m.header, m.roundCode, m.wallFront, m.wallBack, m.escapePoints, m.dice);
};
// Carries the same `TablePlayer` as `kPlayerFields`, but `uploadRoleId` comes before `userId`
// here, and the seat's own fields lie between those of the player, so neither list can stand in
// for the other. `p` refers into the record itself, which keeps the tied references valid after
// the lambda returns.
constexpr auto kSeatFields = [](auto& m) {
    auto& p = m.player;
    return std::tie(p.uploadRoleId, p.userId, p.points, m.listening, m.diceValue, p.position, m.dealerStreak, p.master,
                    wire::unused<1>, p.roleId, p.level, wire::unused<7>, p.nickname);
};

// The three lengths go in the order tiles, flowers, kinds, but the lists follow in reverse: kinds,
// flowers, tiles. With one pong, two flowers and 16 tiles the lengths are 16, 2, 1, followed by 1
// kind, 2 flowers and 16 tiles. `parseHand` relies on exactly this order. `hand.count` is separate
// from the tile length, because hidden tiles count as held but are not sent.
std::string buildHand(const GameMsgSeats::Hand& hand)
{
    return wire::write(hand.userId, hand.meldEnd, hand.count, hand.tiles.size(), hand.flowers.size(), hand.kinds.size(),
                       hand.kinds, hand.flowers, hand.tiles);
}

} // namespace

bool GameMsgLeave::parse(const std::string& text)
{
    return wire::read(*this, text, kLeaveFields);
}

std::string GameMsgLeave::build() const
{
    return wire::write(kLeaveFields(*this));
}

bool GameMsgTexts::parse(const std::string& text)
{
    return wire::read(*this, text, kTextsFields);
}

std::string GameMsgTexts::build() const
{
    return wire::write(kTextsFields(*this));
}

bool GameMsgAmount::parse(const std::string& text)
{
    return wire::read(*this, text, kAmountFields);
}

std::string GameMsgAmount::build() const
{
    return wire::write(kAmountFields(*this));
}

bool GameMsgNotice::parse(const std::string& message)
{
    if (!wire::read(*this, message, kNoticeFields))
        return false;
    // Trimmed only after a successful read, since a failed one has to leave the old title and text
    // untouched.
    trimString(title);
    trimString(text);
    return true;
}

std::string GameMsgNotice::build() const
{
    return wire::write(kNoticeFields(*this));
}

bool GameMsgMaster::parse(const std::string& text)
{
    return wire::read(*this, text, kMasterFields);
}

std::string GameMsgMaster::build() const
{
    return wire::write(kMasterFields(*this));
}

bool GameMsgChat::parse(const std::string& text)
{
    return wire::read(*this, text, kChatFields);
}

std::string GameMsgChat::build() const
{
    return wire::write(kChatFields(*this));
}

bool GameMsgKick::parse(const std::string& text)
{
    return wire::read(*this, text, kKickFields);
}

std::string GameMsgKick::build() const
{
    return wire::write(kKickFields(*this));
}

bool GameMsgUserList::parse(const std::string& text)
{
    return wire::read(*this, text, kUserListFields);
}

std::string GameMsgUserList::build() const
{
    return wire::write(kUserListFields(*this));
}

bool GameMsgBalance::parse(const std::string& text)
{
    return wire::read(*this, text, kBalanceFields);
}

std::string GameMsgBalance::build() const
{
    return wire::write(kBalanceFields(*this));
}

bool GameMsgReady::parse(const std::string& text)
{
    return wire::read(*this, text, kReadyFields);
}

std::string GameMsgReady::build() const
{
    return wire::write(kReadyFields(*this));
}

bool GameMsgUserJoin::parse(const std::string& text)
{
    return wire::read(*this, text, kUserJoinFields);
}

std::string GameMsgUserJoin::build() const
{
    return wire::write(kUserJoinFields(*this));
}

bool GameMsgUserRejoin::parse(const std::string& text)
{
    return wire::read(*this, text, kUserRejoinFields);
}

std::string GameMsgUserRejoin::build() const
{
    return wire::write(kUserRejoinFields(*this));
}

bool GameMsgPlayers::parse(const std::string& text)
{
    // Fills a fresh record, which replaces this one only when the lambda returns true. A bad
    // player entry therefore cannot leave the new header beside the old players.
    return wire::replaceIf(*this, [&](GameMsgPlayers& fresh) {
        const auto groups = splitString(text, wire::kGroupSeparator);
        // The group count is tested first because the tests after it index `groups`; `&&` stops at
        // the first failure.
        return groups.size() >= 2 && wire::Reader(groups[0]).read(kPlayersHeadFields(fresh)) &&
               wire::readEntries(groups[1], fresh.players, parsePlayer);
    });
}

bool GameMsgPlayers::parsePlayer(TablePlayer& player, const std::string& text)
{
    return wire::read(player, text, kPlayerFields);
}

std::string GameMsgPlayers::build() const
{
    return wire::write(kPlayersHeadFields(*this)) + wire::kGroupSeparator +
           wire::writeEntries(players, [](const TablePlayer& player) { return wire::write(kPlayerFields(player)); });
}

// Expects four groups in fixed order: table state, discards, hands, seats. Further groups are
// ignored. Each step writes to `fresh`, so returning false at any point drops what was read before
// it.
bool GameMsgSeats::parse(const std::string& text)
{
    return wire::replaceIf(*this, [&](GameMsgSeats& fresh) {
        const auto groups = splitString(text, wire::kGroupSeparator);
        if (groups.size() < 4 || !wire::Reader(groups[0]).read(kSeatsHeadFields(fresh)))
            return false;
        // Gives no result to test: trouble in the discards alone does not reject the message,
        // unlike trouble in the head, the hands or the seats.
        parseBytes(fresh.discards, groups[1]);
        return wire::readEntries(groups[2], fresh.hands, parseHand) &&
               wire::readEntries(groups[3], fresh.seats, parseSeat);
    });
}

void GameMsgSeats::parseBytes(std::vector<Tile>& bytes, const std::string& text)
{
    wire::Reader reader(text);
    uint8_t count = 0;
    reader.read(count);
    // A byte can announce up to 255 discards, but the list is cut to `kMaxDiscards`, 150.
    bytes = reader.readList<Tile>(count, kMaxDiscards);
}

bool GameMsgSeats::parseHand(Hand& hand, const std::string& text)
{
    wire::Reader reader(text);
    uint8_t tileCount = 0;
    uint8_t flowerCount = 0;
    uint8_t kindCount = 0;
    // All three lengths must be known before the first list is read, as nothing else marks where
    // one list ends and the next begins.
    if (!reader.read(hand.userId, hand.meldEnd, hand.count, tileCount, flowerCount, kindCount))
        return false;
    // The lists are read in the order `buildHand` writes them, not in the order of their lengths.
    // Each has its own limit, so a large length in the message cannot make a list outgrow the
    // hand.
    hand.kinds = reader.readList<MeldKind>(kindCount, kMaxMelds);
    hand.flowers = reader.readList<Tile>(flowerCount, kFlowerCount);
    hand.tiles = reader.readList<Tile>(tileCount, kHandSlots);
    return true;
}

bool GameMsgSeats::parseSeat(Seat& seat, const std::string& text)
{
    return wire::read(seat, text, kSeatFields);
}

std::string GameMsgSeats::build() const
{
    // Cut once and used for both the length and the list, so the two agree: with 160 discards, the
    // text says 150 and holds 150. It also keeps the length within the byte that `parseBytes`
    // reads.
    const auto pile = wire::atMost(discards, kMaxDiscards);
    return wire::write(kSeatsHeadFields(*this)) + wire::kGroupSeparator + wire::write(pile.size(), pile) +
           wire::kGroupSeparator + wire::writeEntries(hands, buildHand) + wire::kGroupSeparator +
           wire::writeEntries(seats, [](const Seat& seat) { return wire::write(kSeatFields(seat)); });
}
