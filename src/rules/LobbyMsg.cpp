/*
 * Converts the lobby's messages between records and text. Field lists built with `std::tie` serve
 * both `parse` and `build`, and the shorter lists for table terms and players are spliced into
 * longer ones, so a change to one of them alters every message that contains it. `LobbyMsgInfo` is
 * the one message made of groups: its rules come first, then lists of stakes, players and
 * sessions, whose entries go through the helper functions. The flat messages are read with
 * `wire::Width::Bits32`.
 */
#include "rules/LobbyMsg.h"

#include "rules/MsgFields.h"

namespace {

// The rules, the stakes, the players and the sessions, in this order.
constexpr size_t kInfoGroups = 4;

// The fields of each record, in the order in which they travel.
constexpr auto kTermsFields = [](auto& t) { return std::tie(t.di, t.tai, t.speed, t.rounds); };
// Used for an entry in the player list and, behind a code, for the whole of `LobbyMsgPlayer`; both
// change together.
constexpr auto kPlayerEntryFields = [](auto& p) {
    return std::tie(p.userNumber, p.memberId, p.roleId, p.level, p.nickname);
};
// `std::tuple_cat` joins tuples of references into one, so reading still writes straight into
// `terms`. `secondsOpen` is left out on purpose: whatever is listed here is required, and that
// field is optional.
constexpr auto kSessionEntryFields = [](auto& s) {
    return std::tuple_cat(std::tie(s.number), kTermsFields(s.terms),
                          std::tie(s.type, wire::unused<1>, s.closed, s.ipWarning, s.seats, s.password, s.note));
};
constexpr auto kRulesFields = [](auto& m) {
    return std::tie(m.code, m.idleMinutes, m.tableCount, m.points, m.noteAllowed, m.passwordAllowed, m.randomOnly,
                    m.speedAllowed, m.roundsAllowed, m.diFactor, m.taiFactor, m.defaultSpeed, m.defaultRounds,
                    m.firstStakes, wire::unused<1>);
};
constexpr auto kNumberFields = [](auto& m) { return std::tie(m.code, m.number); };
constexpr auto kCreateFields = [](auto& m) {
    return std::tuple_cat(std::tie(m.code, m.preferredNumber), kTermsFields(m.terms), std::tie(m.password, m.note));
};
constexpr auto kSessionAddFields = [](auto& m) {
    return std::tuple_cat(std::tie(m.code, m.number), kTermsFields(m.terms),
                          std::tie(m.creator, m.type, wire::unused<1>));
};
constexpr auto kPlayerFields = [](auto& m) { return std::tuple_cat(std::tie(m.code), kPlayerEntryFields(m.player)); };
constexpr auto kSeatFields = [](auto& m) { return std::tie(m.code, m.number, m.userNumber, m.ipWarning); };
constexpr auto kSettingsFields = [](auto& m) {
    return std::tuple_cat(std::tie(m.code, m.number, m.type), kTermsFields(m.terms));
};
constexpr auto kStateFields = [](auto& m) { return std::tie(m.code, m.number, m.state); };
// The note comes before the password here, while `kCreateFields` and `kSessionEntryFields` have
// the password first.
constexpr auto kSeatedFields = [](auto& m) {
    return std::tuple_cat(std::tie(m.code, m.number, m.points, m.type), kTermsFields(m.terms),
                          std::tie(m.master, m.note, m.password));
};
constexpr auto kErrorFields = [](auto& m) { return std::tie(m.code, m.error, wire::unused<1>, m.points); };
// Does not use `kTermsFields`, because the stakes stand apart from speed and rounds in this
// message.
constexpr auto kSessionInfoFields = [](auto& m) {
    return std::tie(m.code, m.sessionId, m.joinable, m.base, m.tai, m.progress, m.wind, m.count, wire::unused<1>,
                    m.ipWarning, m.speed, m.rounds, m.tableKind, m.locked, m.time, m.note);
};

/// Both stakes travel as one number, the base stake in its high half.
bool parseStakes(LobbyMsgInfo::Stakes& stakes, const std::string& text)
{
    // The one reader here without `wire::Width::Bits32`, as the base stake lies above the low 32
    // bits.
    uint64_t both = 0;
    wire::Reader(text).read(both);
    // The shift yields the base stake, and the cast drops the high half to leave the other.
    // Hexadecimal 6400000014 gives 64 and 14, which is `di` 100 and `tai` 20.
    stakes = {static_cast<uint32_t>(both >> 32), static_cast<uint32_t>(both)};
    return true;
}

std::string buildStakes(const LobbyMsgInfo::Stakes& stakes)
{
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined in C++. The
    // shift binds tighter than `|`, so `tai` lands in the empty low half.
    return wire::write(uint64_t{stakes.di} << 32 | stakes.tai);
}

bool parsePlayer(LobbyPlayer& player, const std::string& text)
{
    return wire::read(player, text, kPlayerEntryFields, wire::Width::Bits32);
}

std::string buildPlayer(const LobbyPlayer& player)
{
    return wire::write(kPlayerEntryFields(player));
}

bool parseSession(ListedSession& session, const std::string& text)
{
    wire::Reader reader(text, wire::Width::Bits32);
    // The result is kept before the optional field is tried, so an entry without `secondsOpen`
    // still counts as complete. Both reads use the same reader, the second going on where the
    // first stopped.
    const bool complete = reader.read(kSessionEntryFields(session));
    reader.read(session.secondsOpen); // Servers may leave it out.
    return complete;
}

std::string buildSession(const ListedSession& session)
{
    return wire::write(kSessionEntryFields(session), session.secondsOpen);
}

// Collects the entries that `parseEntry` accepts and skips the others, so one incomplete player or
// session does not cost the rest of the list. `parseStakes` accepts any text, so stakes are not
// skipped. `Entry` is deduced from the function passed in.
template <class Entry>
std::vector<Entry> parseList(const std::string& group, bool (*parseEntry)(Entry&, const std::string&))
{
    std::vector<Entry> list;
    for (const std::string& text : splitString(group, wire::kEntrySeparator)) {
        if (Entry entry; parseEntry(entry, text))
            list.push_back(std::move(entry));
    }
    return list;
}

} // namespace

bool LobbyMsgInfo::parse(const std::string& message)
{
    const std::vector<std::string> groups = splitString(message, wire::kGroupSeparator);
    // The only two ways to fail, both tested before a list is assigned. The size test comes first
    // because `groups[0]` to `groups[3]` are used without further checks.
    if (groups.size() < kInfoGroups || !wire::read(*this, groups[0], kRulesFields, wire::Width::Bits32))
        return false;
    // Each list is replaced as a whole, not added to, so parsing a second message does not pile up
    // entries from the first.
    stakes = parseList(groups[1], parseStakes);
    players = parseList(groups[2], parsePlayer);
    sessions = parseList(groups[3], parseSession);
    return true;
}

std::string LobbyMsgInfo::build() const
{
    // The groups must follow in the order in which `parse` indexes them. An empty list still gets
    // its separator, which keeps the later groups in their places.
    return wire::write(kRulesFields(*this)) + wire::kGroupSeparator + wire::writeEntries(stakes, buildStakes) +
           wire::kGroupSeparator + wire::writeEntries(players, buildPlayer) + wire::kGroupSeparator +
           wire::writeEntries(sessions, buildSession);
}

bool LobbyMsgNumber::parse(const std::string& message)
{
    return wire::read(*this, message, kNumberFields, wire::Width::Bits32);
}

std::string LobbyMsgNumber::build() const
{
    return wire::write(kNumberFields(*this));
}

bool LobbyMsgCreate::parse(const std::string& message)
{
    return wire::read(*this, message, kCreateFields, wire::Width::Bits32);
}

std::string LobbyMsgCreate::build() const
{
    return wire::write(kCreateFields(*this));
}

bool LobbyMsgSessionAdd::parse(const std::string& message)
{
    return wire::read(*this, message, kSessionAddFields, wire::Width::Bits32);
}

std::string LobbyMsgSessionAdd::build() const
{
    return wire::write(kSessionAddFields(*this));
}

bool LobbyMsgPlayer::parse(const std::string& message)
{
    return wire::read(*this, message, kPlayerFields, wire::Width::Bits32);
}

std::string LobbyMsgPlayer::build() const
{
    return wire::write(kPlayerFields(*this));
}

bool LobbyMsgSeat::parse(const std::string& message)
{
    return wire::read(*this, message, kSeatFields, wire::Width::Bits32);
}

std::string LobbyMsgSeat::build() const
{
    return wire::write(kSeatFields(*this));
}

bool LobbyMsgSettings::parse(const std::string& message)
{
    return wire::read(*this, message, kSettingsFields, wire::Width::Bits32);
}

std::string LobbyMsgSettings::build() const
{
    return wire::write(kSettingsFields(*this));
}

bool LobbyMsgState::parse(const std::string& message)
{
    return wire::read(*this, message, kStateFields, wire::Width::Bits32);
}

std::string LobbyMsgState::build() const
{
    return wire::write(kStateFields(*this));
}

// The width applies to reading only; `build` takes none, here as in the other flat messages. A
// message cut off before the password is refused, since everything in `kSeatedFields` is required.
bool LobbyMsgSeated::parse(const std::string& message)
{
    return wire::read(*this, message, kSeatedFields, wire::Width::Bits32);
}

std::string LobbyMsgSeated::build() const
{
    return wire::write(kSeatedFields(*this));
}

bool LobbyMsgError::parse(const std::string& message)
{
    return wire::read(*this, message, kErrorFields, wire::Width::Bits32);
}

std::string LobbyMsgError::build() const
{
    return wire::write(kErrorFields(*this));
}

bool LobbySessionInfo::parse(const std::string& message)
{
    return wire::read(*this, message, kSessionInfoFields, wire::Width::Bits32);
}

std::string LobbySessionInfo::build() const
{
    return wire::write(kSessionInfoFields(*this));
}
