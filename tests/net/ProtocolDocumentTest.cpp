// Holds the message tables of docs/protocol.md to the records that write and read the messages: every message that the
// game sends or reads has a row there with its code, and its fields in the order in which the record writes them; and
// every message of its examples has the fields of its row, and is read by its record.

#include "foundation/core/Text.h"
#include "rules/GameMsgOnline.h"
#include "rules/LobbyMsg.h"
#include "rules/LoginMsg.h"
#include "rules/MsgFields.h"
#include "rules/Seating.h"
#include "rules/TableState.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// DOCS_DIR has to be a string literal from the build, since it is joined to the file name at
// compile time.
constexpr char kDocument[] = DOCS_DIR "/protocol.md";
// Compared with whole lines, so a table whose heading differs by one space is not read.
constexpr std::string_view kTableHead = "| hex | dec | from | fields |";
// More than one byte long in UTF-8, so the code that skips it uses size() and not 1.
constexpr std::string_view kTimes = "×";
constexpr std::string_view kGroupJoint = " // ";

/// A row of one of the document's message tables.
struct Row
{
    std::string hex;
    std::string dec;
    std::string from;
    std::string fields;
};

/// A message as the game writes it, and the record that reads it.
struct Sample
{
    std::string from;
    std::string text;
    std::function<bool(const std::string&)> parses;
};

// Removes the marks wherever they stand, so that a quoted "note" in the fields column and a code
// in backticks compare as bare words.
std::string unquoted(std::string text)
{
    std::erase(text, '`');
    std::erase(text, '"');
    return text;
}

std::vector<Row> readMessageTables()
{
    // If the file cannot be opened, getline fails at once and the list stays empty; the samples
    // then find no rows, which the first test below reports.
    std::ifstream file(kDocument);
    std::vector<Row> rows;
    bool inTable = false;
    for (std::string line; std::getline(file, line);) {
        if (line == kTableHead) {
            inTable = true;
        } else if (!line.starts_with('|')) {
            // A line without a leading bar ends the table, so tables under other headings are
            // passed over until kTableHead comes again.
            inTable = false;
        } else if (inTable && !line.starts_with("|---")) {
            // Drops the two characters at each end, the bar with its space, before splitting: "|
            // 65 | 101 | server | code |" becomes the cells 65, 101, server and code.
            const std::vector<std::string> cells = splitString(line.substr(2, line.size() - 4), " | ");
            if (cells.size() == 4)
                rows.push_back({unquoted(cells[0]), cells[1], cells[2], cells[3]});
            else
                ADD_FAILURE() << "A row without four cells: " << line;
        }
    }
    return rows;
}

/// A message of one of the document's examples, with its separators; the sender is empty where the example does not
/// name it.
struct Example
{
    std::string from;
    std::string message;
};

/// The messages of the blocks that follow the paragraphs beginning "**An example**", but those that the block shortens
/// with "...". A line of such a block holds a message, after "server" or "client" where the block names the sender, and
/// a note after it.
std::vector<Example> readExamples()
{
    std::ifstream file(kDocument);
    std::vector<Example> examples;
    // awaited is set by the paragraph and lasts until the next fence, so text may stand between
    // the two, but one paragraph opens one block only.
    bool awaited = false;
    bool inBlock = false;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("**An example**")) {
            awaited = true;
        } else if (line.starts_with("```")) {
            // The opening fence finds awaited true and inBlock false, which gives true. At the
            // closing fence awaited is already false, which gives false; so do both fences of a
            // block that no example paragraph announced.
            inBlock = awaited && !inBlock;
            awaited = false;
        } else if (inBlock) {
            std::istringstream words(line);
            Example example;
            // Reading by words leaves out the note, which follows white space. A message in an
            // example therefore has to be written without spaces.
            words >> example.message;
            if (example.message == "server" || example.message == "client") {
                example.from = example.message;
                words >> example.message;
            }
            if (example.message.find("...") != std::string::npos)
                continue;
            // The document prints the separators as visible signs; compare() and the records need
            // the control bytes. shown() turns them back for failure texts.
            std::ranges::replace(example.message, '|', '\x01');
            std::ranges::replace(example.message, '^', '\x02');
            std::ranges::replace(example.message, '#', '\x03');
            examples.push_back(example);
        }
    }
    return examples;
}

// The notation of the fields column: "a, b" are fields joined by 01, "header" is code, serial and user, "x×4" four
// fields and "x×n" as many as the field n says; " // " joins groups, and "{...}×4" is a group of entries joined by 02.

struct Item
{
    // For "tile×n" the name is "tile", the width 1 and times "n". The times stay text, because the
    // value of n is known only once a message has been read up to that field.
    std::string name;
    size_t width = 1;
    /// A number of times, or the field that gives it, or "any" for a group of entries.
    std::string times = "1";
};

// For "{user, level}×2" entries is true, times is "2" and the items describe a single entry. A
// plain group has times "1", and its items describe all its fields.
struct Group
{
    bool entries = false;
    std::string times;
    std::vector<Item> items;
};

using Shape = std::vector<Group>;

std::vector<Item> readItems(const std::string& text)
{
    std::vector<Item> items;
    for (std::string piece : splitString(text, ", ")) {
        Item item;
        // The part after the sign is copied before the piece is cut back to its name; in the other
        // order it would be lost.
        if (const size_t mark = piece.find(kTimes); mark != std::string::npos) {
            item.times = piece.substr(mark + kTimes.size());
            piece.resize(mark);
        }
        item.name = unquoted(piece);
        // The header is one word in the document but three fields in a message.
        item.width = item.name == "header" ? 3 : 1;
        items.push_back(item);
    }
    return items;
}

Shape readShape(const std::string& fields)
{
    Shape shape;
    for (const std::string& text : splitString(fields, kGroupJoint)) {
        // Finds where the entry's items end. In "{user, level}×2" the brace is at index 12, so the
        // eleven characters after the opening brace are the items, and what follows the sign, "2",
        // is the number of entries. A text without both braces and the sign is read as a plain
        // group.
        const size_t close = text.rfind("}" + std::string(kTimes));
        if (text.starts_with('{') && close != std::string::npos)
            shape.push_back({true, text.substr(close + 1 + kTimes.size()), readItems(text.substr(1, close - 1))});
        else
            shape.push_back({false, "1", readItems(text)});
    }
    return shape;
}

using Counts = std::map<std::string, uint64_t>;

// Empty text is refused, so timesOf() passes at least one decimal digit to stoull.
bool isNumber(const std::string& text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Resolves a repetition in three ways: "any" gives no value and leaves the choice to the caller,
// digits give their number, and other text names a field whose value must be in counts already. A
// row that uses a count before the field that holds it therefore throws, and compare() turns that
// into its answer.
std::optional<uint64_t> timesOf(const std::string& times, const Counts& counts)
{
    if (times == "any")
        return std::nullopt;
    if (isNumber(times))
        return std::stoull(times);
    const auto found = counts.find(times);
    if (found == counts.end())
        throw std::invalid_argument(fmt::format("no field {} before it", times));
    return found->second;
}

/// Walks the fields of one group or entry, noting the single numbers by name; empty when they fit.
std::string compareRow(const std::vector<Item>& items, const std::vector<std::string>& fields, Counts& counts)
{
    size_t at = 0;
    for (const Item& item : items) {
        // The header takes 3 × 1 fields, and "tile×n" takes as many as the n just read. An "any"
        // on a single item takes none, as it is meant for groups of entries.
        const size_t length = item.width * timesOf(item.times, counts).value_or(0);
        // Checked before the fields are read, so the index below stays inside the row.
        if (at + length > fields.size())
            return fmt::format("too few fields at '{}'", item.name);
        // Values are hexadecimal, so "a" is noted as 10. For "header, n, tile×n" and bc4|0|0|2|b|c
        // the header moves at to 3, n notes 2 and moves it to 4, and the two tiles bring it to 6,
        // the size of the row. A later single field of the same name replaces the earlier value.
        if (length == 1)
            counts[item.name] = std::strtoull(fields[at].c_str(), nullptr, 16);
        at += length;
    }
    return at == fields.size() ? "" : fmt::format("{} fields more than the document gives", fields.size() - at);
}

/// Empty when the message has the shape that the fields column gives, else what differs.
std::string compare(const std::string& fields, const std::string& message)
{
    const Shape shape = readShape(fields);
    const std::vector<std::string> groups = splitString(message, wire::kGroupSeparator);
    // Settled first, so that the loop below can use one index for both lists.
    if (groups.size() != shape.size())
        return fmt::format("{} groups where the document gives {}", groups.size(), shape.size());
    // Shared by the groups in turn, so a count in the first group can give the number of entries
    // in the second.
    Counts counts;
    try {
        for (size_t index = 0; index < shape.size(); ++index) {
            const Group& group = shape[index];
            const std::string& text = groups[index];
            if (!group.entries) {
                // An empty group stands for no fields, not for one empty field; so "tile×n" alone
                // in a group fits it when n is 0.
                const std::vector<std::string> row =
                    text.empty() ? std::vector<std::string>{} : splitString(text, wire::kFieldSeparator);
                if (std::string fault = compareRow(group.items, row, counts); !fault.empty())
                    return fmt::format("group {}: {}", index + 1, fault);
                continue;
            }
            // Likewise, nothing after the group separator means no entries, so "1#" fits "code //
            // {user, level}×any".
            const std::vector<std::string> entries =
                text.empty() ? std::vector<std::string>{} : splitString(text, wire::kEntrySeparator);
            // timesOf() gives no value for "any", and the number of entries is then left
            // unchecked.
            if (const auto times = timesOf(group.times, counts); times && entries.size() != *times)
                return fmt::format("group {}: {} entries where the document gives {}", index + 1, entries.size(),
                                   *times);
            for (const std::string& entry : entries) {
                // A copy for each entry lets it use the counts before the group as well as its
                // own, as in "{m, tile×m}", without passing its m on to the next entry or to a
                // later group.
                Counts inEntry = counts;
                if (std::string fault = compareRow(group.items, splitString(entry, wire::kFieldSeparator), inEntry);
                    !fault.empty())
                    return fmt::format("group {}, an entry: {}", index + 1, fault);
            }
        }
    } catch (const std::invalid_argument& fault) {
        return fault.what();
    }
    return {};
}

/// A message of the shape that the fields column gives: counts of 2, two entries where any number may come, numbers 1
/// and texts "x".
std::string messageOf(const Row& row)
{
    const Shape shape = readShape(row.fields);
    // Collected from the whole row before anything is written, because a field has to hold 2 at
    // its own place, ahead of the group or item that it counts.
    std::set<std::string> countNames;
    const auto noteCount = [&](const std::string& times) {
        if (!isNumber(times) && times != "any")
            countNames.insert(times);
    };
    for (const Group& group : shape) {
        noteCount(group.times);
        for (const Item& item : group.items)
            noteCount(item.times);
    }
    Counts counts;
    const auto fieldsOf = [&](const std::vector<Item>& items, Counts& known) {
        std::vector<std::string> fields;
        for (const Item& item : items) {
            // An item marked "any" is written twice here, while compareRow() takes none for it;
            // the mark belongs to groups.
            const uint64_t times = timesOf(item.times, known).value_or(2);
            for (uint64_t copy = 0; copy < times; ++copy) {
                // The header is written as the row's code and two more fields, for serial and
                // user. With the code bc4, "header, n, tile×n" becomes bc4, 1, 1, 2, 1, 1. An item
                // named 0 keeps its 0, as in "0×2".
                if (item.name == "code" || item.name == "header")
                    fields.push_back(row.hex);
                if (item.name == "header")
                    fields.insert(fields.end(), {"1", "1"});
                else if (item.name != "code")
                    fields.push_back(countNames.contains(item.name) ? "2" : item.name == "0" ? "0" : "1");
            }
            // Noted after the field is written, so later items and groups find the same 2 that
            // stands in the message.
            if (countNames.contains(item.name))
                known[item.name] = 2;
        }
        return fmt::format("{}", fmt::join(fields, wire::kFieldSeparator));
    };
    std::vector<std::string> groups;
    for (const Group& group : shape) {
        if (!group.entries) {
            groups.push_back(fieldsOf(group.items, counts));
            continue;
        }
        std::vector<std::string> entries;
        // Two entries where the row says "any". Each gets its own copy of the counts, in step with
        // how compare() reads them.
        for (uint64_t entry = 0; entry < timesOf(group.times, counts).value_or(2); ++entry) {
            Counts inEntry = counts;
            entries.push_back(fieldsOf(group.items, inEntry));
        }
        groups.push_back(fmt::format("{}", fmt::join(entries, wire::kEntrySeparator)));
    }
    return fmt::format("{}", fmt::join(groups, wire::kGroupSeparator));
}

// Takes the text from the record's own build() and keeps a reader of the same type. The reader
// parses into a new Record each time, so nothing from the sample can hide a field that parse()
// does not find.
template <class Record>
Sample sample(std::string from, const Record& record)
{
    return {std::move(from), record.build(), [](const std::string& text) { return Record().parse(text); }};
}

/// A message that the game tells by its code alone.
Sample bare(std::string from, std::string text)
{
    // There is no record to read such a message, so its reader accepts everything; its fields are
    // still held to the row by compare().
    return {std::move(from), std::move(text), [](const std::string&) { return true; }};
}

// For messages that are a header and nothing more; the numbers are a serial and a user, and
// compare() does not look at their values.
Sample headerOnly(std::string from, MsgCode code)
{
    return sample(std::move(from), GameMsgHeader{code, 0x1234, 0x11});
}

// A header with one more field, written as 19 in hexadecimal.
Sample byteSample(std::string from, MsgCode code)
{
    return sample(std::move(from), GameMsgByte{{code, 0x1234, 0x11}, 0x19});
}

// Serves for each seat in the samples that follow. That four seats hold the same user is no
// matter, since compare() looks at a value only where its field counts others.
const TablePlayer kPlayer{.userId = 0x11,
                          .uploadRoleId = 1001,
                          .points = 30000,
                          .master = 1,
                          .position = 2,
                          .roleId = 3,
                          .level = 4,
                          .nickname = "Lin"};

// One record may write several messages, as LoginMsgValue does for the prompt, the challenge and
// the redirect. Each code needs a sample of its own, because samples are matched to rows by code
// and sender. The sender "both" matches only a row that says "both".
std::vector<Sample> loginSamples()
{
    return {
        sample("server", LoginMsgValue{MsgCode::LoginPrompt, 0x1234}),
        sample("client", LoginMsgRequest{.memberId = 1001,
                                         .prompt = 0x1234,
                                         .osCode = 3,
                                         .loginKey = "key",
                                         .deviceId = "device",
                                         .version = "1.0",
                                         .edition = "Morwick",
                                         .country = "TW"}),
        sample("server", LoginMsgValue{MsgCode::Challenge, 6699}),
        sample("client", LoginMsgAnswer{.answer = handshakeAnswer("knock-%d", 6699)}),
        sample("server", LoginMsgOk{.memberId = 1001, .userNumber = 0x11, .points = 50000}),
        sample("server", LoginMsgFail{.error = LoginError::ServerFull, .text = "Full."}),
        sample("server", LoginMsgValue{MsgCode::LoginRedirect, 2}),
        bare("both", wire::write(MsgCode::AliveCheck)),
        bare("both", wire::write(MsgCode::AliveProbe)),
    };
}

std::vector<Sample> lobbySamples()
{
    const SessionTerms terms{.di = 100, .tai = 50, .speed = 1, .rounds = 2};
    const ListedSession table{
        .number = 3, .terms = terms, .seats = {0x11, 0, 0x12, 0}, .note = "tea", .secondsOpen = 90};
    LobbyMsgInfo info{.idleMinutes = 5, .tableCount = 8, .points = 50000, .diFactor = 10, .taiFactor = 20};
    // The lists are filled on purpose: with an empty list, compare() would meet no entry and could
    // not check the fields that the row gives for one.
    info.stakes = {{100, 50}, {200, 100}};
    info.players = {{0x11, 1001, 3, 4, "Lin"}};
    info.sessions = {table, table};
    return {
        bare("client", wire::write(MsgCode::EnterLobby)),
        sample("server", info),
        sample("server", LobbyMsgSessionAdd{.number = 3, .terms = terms, .creator = 0x11, .type = 2}),
        sample("server", LobbyMsgNumber{MsgCode::SessionRemoved, 3}),
        sample("server", LobbyMsgPlayer{.player = {0x11, 1001, 3, 4, "Lin"}}),
        sample("server", LobbyMsgNumber{MsgCode::LobbyPlayerRemoved, 0x11}),
        sample("server", LobbyMsgSeat{MsgCode::SeatTaken, 3, 0x11, 1}),
        sample("server", LobbyMsgSeat{MsgCode::SeatFreed, 3, 0x11, 0}),
        sample("server", GameMsgTexts{MsgCode::SessionTexts, 3, "1234", "tea"}),
        sample("server", LobbyMsgSettings{.number = 3, .type = 1, .terms = terms}),
        sample("server", LobbyMsgNumber{MsgCode::SessionOpened, 3}),
        sample("server", LobbyMsgState{.number = 3, .state = LobbyMsgState::kClosed}),
        sample("server", GameMsgNotice{.type = 1, .title = "News", .text = "<p>tea</p>"}),
        sample("server", GameMsgAmount{MsgCode::OwnPoints, 50000}),
        bare("server", wire::write(MsgCode::TableClosed)),
        sample("client", LobbyMsgCreate{.preferredNumber = 3, .terms = terms, .password = "1234", .note = "tea"}),
        sample("client", LobbyMsgNumber{MsgCode::JoinSession, 3}),
        bare("client", wire::write(MsgCode::JoinAny)),
        sample("client", LobbyMsgNumber{MsgCode::SessionInfo, 3}),
        sample("server",
               LobbySessionInfo{
                   .sessionId = 3, .joinable = 1, .base = 100, .tai = 50, .wind = 23, .time = "01:30", .note = "tea"}),
        sample("server", LobbyMsgSeated{.number = 3, .points = 50000, .type = 1, .terms = terms, .master = 1}),
        sample("server", LobbyMsgError{.error = SessionError::Full, .points = 50000}),
    };
}

GameMsgSeats seatsSample()
{
    GameMsgSeats seats{.header = {MsgCode::TableState, 0, 0x11}, .roundCode = 11, .dice = {1, 2, 3}};
    seats.discards = {25, 0, 31};
    // Fills the four seats alike, as the row describes a shape and not a possible deal.
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        seats.hands[seat] = {.userId = kPlayer.userId,
                             .meldEnd = 4,
                             .count = 16,
                             .kinds = {MeldKind::Pong},
                             .flowers = {61, 62},
                             .tiles = {11, 11, 11, 25, 26}};
        seats.seats[seat] = {.player = kPlayer, .listening = 1, .diceValue = 2};
    }
    return seats;
}

std::vector<Sample> handSamples()
{
    // Records that hold lists are filled here before the table of samples, so that their rows are
    // checked against real entries and not against empty groups.
    GameMsgPlayers players{.header = {MsgCode::Players}, .escapePoints = 500};
    players.players.fill(kPlayer);
    GameMsgClaimOptions claims{.header = {MsgCode::ClaimPrompt, 0x1234, 0x11}, .seconds = 10, .kinds = {5}};
    claims.options = {{ActionKind::Chow, 1, {22, 23, 24}}, {ActionKind::Kong, 2, {125, 33}}};
    GameMsgWinHand reveal{.header = {MsgCode::Reveal}, .wallTiles = {11, 12, 13}};
    for (GameMsgWinHand::Player& player : reveal.players)
        player = {.userId = 0x11, .meldKinds = {MeldKind::Chow}, .tiles = {11, 12, 13, 25, 25}};
    GameMsgResult result{.header = {MsgCode::Result, 0x1234}, .seconds = 10, .baseStake = 100, .taiStake = 50};
    result.patterns = {{Pattern::SelfDraw, 1}, {Pattern::Dealer, 1}};
    // Shows both kinds of entry: a flower with the tile drawn for it, and the mark Finished with a
    // 0 in the tile's place.
    const GameMsgFlowers flowers{{MsgCode::DealtFlowers}, {{0x11, 61, 25}, {0x11, GameMsgFlowers::Finished, 0}}};
    GameMsgFlowers drawnFlowers{{MsgCode::DrawnFlowers, 0, 0x11}, {{0, 62, 31}}};
    return {
        sample("server", players),
        sample("server", seatsSample()),
        headerOnly("client", MsgCode::Start),
        headerOnly("server", MsgCode::NewSession),
        sample("server", GameMsgSeating{.header = {MsgCode::Seating, 0, 0x11}, .dice = {5, 4, 2}, .pace = 10}),
        sample("server", GameMsgBytePair{{MsgCode::Round}, 11, 1}),
        headerOnly("server", MsgCode::DicePrompt),
        headerOnly("client", MsgCode::ThrowDice),
        sample("server", GameMsgDice{.header = {MsgCode::Dice, 0, 0x11}, .dice = {4, 3, 1}, .pace = 10}),
        sample("server", GameMsgNewHand{.header = {MsgCode::NewHand, 0, 0x11}, .dice = {4, 3, 1}}),
        sample("server", flowers),
        sample("server", GameMsgUserState{{MsgCode::Turn}, 2, 0xff02}),
        byteSample("server", MsgCode::DrawPrompt),
        byteSample("client", MsgCode::Draw),
        headerOnly("server", MsgCode::Acting),
        sample("server", drawnFlowers),
        sample("server", GameMsgBytePair{{MsgCode::TileDrawn, 0, 0x11}, 35, 1}),
        byteSample("server", MsgCode::DiscardPrompt),
        byteSample("client", MsgCode::Discard),
        byteSample("server", MsgCode::HumanDiscard),
        byteSample("server", MsgCode::ComputerDiscard),
        byteSample("server", MsgCode::ReadyOffer),
        byteSample("client", MsgCode::ReadyAnswer),
        sample("server", claims),
        sample("client", GameMsgAction{{MsgCode::Claim, 0x1234, 0x11}, 0, ActionKind::Chow, {22, 23, 24}}),
        sample("server", GameMsgAction{{MsgCode::ActionDone, 0, 0x11}, 0xff03, ActionKind::Chow, {22, 24, 23}}),
        headerOnly("server", MsgCode::WinBarred),
        byteSample("client", MsgCode::AutoPlay),
        headerOnly("client", MsgCode::AutoAnswer),
        sample("server", GameMsgReady{{MsgCode::ReadyMarks}, {0x11, 0xff02, 0, 0}, {1, 0, 0, 0}}),
        sample("server", GameMsgUserValue{{MsgCode::DrawnHand}, 0, 6}),
        sample("server", reveal),
        sample("server", result),
        headerOnly("client", MsgCode::Continue),
    };
}

// Messages about players and the table, and the errors. TableTexts and SetTableTexts share a
// record but differ in code and sender, so each has its own line.
std::vector<Sample> playerSamples()
{
    return {
        sample("server", GameMsgBalance{{MsgCode::Balance, 0, 0x11}, 300, 1}),
        sample("server", GameMsgUserJoin{{MsgCode::PlayerLeft, 0, 0x12}, 0xff02, 0x11}),
        sample("server", GameMsgUserRejoin{.header = {MsgCode::PlayerJoined, 0, 0x12},
                                           .uploadRoleId = 1002,
                                           .computerId = 0xff02,
                                           .points = 86000,
                                           .roleId = 2,
                                           .level = 4,
                                           .nickname = "Wang"}),
        sample("server", GameMsgMaster{{MsgCode::Master}, 1002}),
        sample("server", GameMsgUserList{{MsgCode::SeatMarks}, {0x11, 0x12, 0, 0}}),
        sample("server", GameMsgUserValue{{MsgCode::Level}, 0x11, 5}),
        sample("both", GameMsgChat{{MsgCode::Chat, 0, 0x11}, "good game"}),
        sample("client", GameMsgTexts{MsgCode::SetTableTexts, 3, "1234", "tea"}),
        sample("server", GameMsgTexts{MsgCode::TableTexts, 3, "1234", "tea"}),
        bare("client", wire::write(MsgCode::Background, 1)),
        sample("client", GameMsgLeave{.clean = 1}),
        headerOnly("server", MsgCode::ServerError),
        headerOnly("server", MsgCode::TableError),
        byteSample("server", MsgCode::EngineError),
        sample("client", GameMsgPreset{.tiles = {11, 12, 13}}),
    };
}

std::vector<Sample> allSamples()
{
    std::vector<Sample> all;
    // The list holds the functions themselves, called one after another. A new group of samples
    // has to be added here, or the first test reports its rows as held to no record.
    for (auto* part : {loginSamples, lobbySamples, handSamples, playerSamples}) {
        std::vector<Sample> samples = part();
        all.insert(all.end(), samples.begin(), samples.end());
    }
    return all;
}

/// The message with "|", "^" and "#" for its separators.
std::string shown(std::string message)
{
    // The reverse of the replacement in readExamples(), for failure texts only. A bar inside a
    // text field would look like a separator here, so the result is not meant to be read back.
    std::ranges::replace(message, '\x01', '|');
    std::ranges::replace(message, '\x02', '^');
    std::ranges::replace(message, '\x03', '#');
    return message;
}

// Gives, for example, "bbe from server". The sender is part of the key so that client and server
// may have separate rows for one code.
std::string keyOf(std::string_view hex, std::string_view from)
{
    return fmt::format("{} from {}", hex, from);
}

// Cuts at the field separator only, so the code has to be followed by one or be the whole message.
std::string hexCodeOf(const std::string& message)
{
    return splitString(message, wire::kFieldSeparator)[0];
}

int sumOf(const Dice& dice)
{
    return dice[0] + dice[1] + dice[2];
}

// The counts that the document gives for the dice of a session and of a hand.

/// Each entry's table position after a draw for seats: the count starts at entry (s - 1) mod 4 and takes the row's
/// winds in their order, or from the last back when s and the first number tile's rank are both odd or both even.
SeatBytes positionsByCount(const Dice& dice, const SeatingTiles& tiles)
{
    // With dice 5, 4 and 2 the sum is 11, and a first tile of rank 5 is odd as well, so the winds
    // are taken from the last back. The count starts at entry 10 mod 4, which is 2, and goes on to
    // entries 3, 0 and 1.
    const int sum = sumOf(dice);
    const bool backwards = sum % 2 == rankOf(tiles[0]) % 2;
    SeatBytes positions{};
    for (int turn = 0; turn < kSeatCount; ++turn) {
        // Index 0 holds the number tile, so the winds begin at 1: forwards they are tiles 1 to 4,
        // backwards 4 to 1.
        const Tile wind = tiles[1 + (backwards ? kSeatCount - 1 - turn : turn)];
        // The distance from East is the position, so the player with East gets 0.
        positions[(sum - 1 + turn) % kSeatCount] = static_cast<uint8_t>(wind - Tiles::East);
    }
    return positions;
}

/// Each player's place of a hand's dice: (position - dealer's position + s - 1) mod 4.
SeatBytes placesByCount(const Dice& dice, const SeatBytes& positions, int dealerPosition)
{
    // Twice the seat count is added because % keeps the sign of a negative number. With position
    // 0, dealer's position 3 and a sum of 3 the formula gives -1; adding 8 makes it 7, and the
    // place is 3.
    SeatBytes places{};
    for (size_t entry = 0; entry < kSeatCount; ++entry)
        places[entry] =
            static_cast<uint8_t>((positions[entry] - dealerPosition + sumOf(dice) - 1 + 2 * kSeatCount) % kSeatCount);
    return places;
}

// Both at() and stoi throw, so a message that is too short or holds no number at the place fails
// the test instead of yielding a false value.
std::vector<int> hexFields(const std::vector<std::string>& fields, size_t first, size_t count)
{
    std::vector<int> numbers;
    for (size_t index = first; index < first + count; ++index)
        numbers.push_back(std::stoi(fields.at(index), nullptr, 16));
    return numbers;
}

// Elements without a number stay zero. The caller must not pass more numbers than the array holds,
// as the copy does not check.
template <class Array>
Array arrayOf(const std::vector<int>& numbers)
{
    Array array{};
    std::ranges::copy(numbers, array.begin());
    return array;
}

class ProtocolDocumentTest : public testing::Test
{
protected:
    ProtocolDocumentTest()
    {
        // emplace keeps the first row of a key and drops the later ones. The first test relies on
        // this: a doubled row makes the map smaller than the list.
        for (const Row& row : readMessageTables())
            rows.emplace(keyOf(row.hex, row.from), row);
    }

    // Gives nullptr when the document has no row for the sample. The pointer leads into rows, so
    // it holds as long as the fixture does.
    const Row* rowOf(const Sample& sample) const
    {
        const auto found = rows.find(keyOf(hexCodeOf(sample.text), sample.from));
        return found == rows.end() ? nullptr : &found->second;
    }

    std::map<std::string, Row> rows;
    const std::vector<Sample> samples = allSamples();
};

TEST_F(ProtocolDocumentTest, ListsEachMessageOnceWithItsCodeInBothBases)
{
    // Read again as a list, because the map no longer shows doubled rows.
    const std::vector<Row> listed = readMessageTables();
    EXPECT_EQ(rows.size(), listed.size()) << "a code is listed twice for one sender";
    for (const Row& row : listed) {
        // The hexadecimal code is converted and compared as text, so bbe needs exactly 3006 beside
        // it.
        EXPECT_EQ(std::to_string(std::stoul(row.hex, nullptr, 16)), row.dec) << row.hex;
        EXPECT_TRUE(row.from == "server" || row.from == "client" || row.from == "both") << row.hex;
    }
    // The check runs both ways: each sample must have a row, and the keys gathered here show which
    // rows have no sample.
    std::set<std::string> sampled;
    for (const Sample& sample : samples) {
        EXPECT_NE(rowOf(sample), nullptr) << "no row for " << keyOf(hexCodeOf(sample.text), sample.from);
        sampled.insert(keyOf(hexCodeOf(sample.text), sample.from));
    }
    for (const auto& [key, row] : rows)
        EXPECT_TRUE(sampled.contains(key)) << "no record is held to the row of " << key;
}

TEST_F(ProtocolDocumentTest, GivesTheFieldsThatTheRecordsWrite)
{
    for (const Sample& sample : samples) {
        // A sample without a row is passed over, as the first test already reports it.
        if (const Row* row = rowOf(sample)) {
            EXPECT_EQ(compare(row->fields, sample.text), "") << keyOf(row->hex, row->from) << ": " << row->fields;
        }
    }
}

TEST_F(ProtocolDocumentTest, RecordsReadTheMessagesThatItDescribes)
{
    for (const Sample& sample : samples) {
        if (const Row* row = rowOf(sample)) {
            const std::string message = messageOf(*row);
            // Checks the made message against its own row first. If this holds and the next line
            // fails, the record and the document disagree, not messageOf() and compare().
            EXPECT_EQ(compare(row->fields, message), "") << row->hex;
            EXPECT_TRUE(sample.parses(message)) << keyOf(row->hex, row->from) << " does not read " << shown(message);
        }
    }
}

TEST_F(ProtocolDocumentTest, ItsExamplesHaveTheFieldsOfTheirRowsAndAreRead)
{
    const std::vector<Example> examples = readExamples();
    // Without a lower limit the test would pass on an empty list, for instance after a change in
    // how the document marks its examples.
    EXPECT_GT(examples.size(), 20u);
    for (const auto& [from, message] : examples) {
        bool read = false;
        std::vector<std::string> faults;
        for (const Sample& sample : samples) {
            const Row* row = rowOf(sample);
            // An example that names no sender may match a row of either side; one that names it
            // must match the row exactly.
            if (!row || row->hex != hexCodeOf(message) || (!from.empty() && row->from != from))
                continue;
            std::string fault = compare(row->fields, message);
            if (fault.empty() && !sample.parses(message))
                fault = "its record does not read it";
            // One sample that fits is enough. The faults of the others are kept for the failure
            // text, which has none when no sample shares the code.
            read = fault.empty();
            if (read)
                break;
            faults.push_back(keyOf(row->hex, row->from) + ": " + fault);
        }
        EXPECT_TRUE(read) << shown(message) << " " << fmt::format("{}", fmt::join(faults, "; "));
    }
}

TEST(ProtocolExamples, OfferAChowOnlyOnTheDiscardOfThePlayerBefore)
{
    // Each user's table position, from the draw for seats.
    std::map<std::string, int> positions;
    // Carries the user of the latest discard from one message to the next, so the order of the
    // examples in the document matters.
    std::string discarder;
    int chowOffers = 0;
    for (const Example& example : readExamples()) {
        const std::vector<std::string> fields = splitString(example.message, wire::kFieldSeparator);
        const std::string& code = fields[0];
        // In the draw for seats, fields 12 to 15 are the users and 16 to 19 their positions in the
        // same order. A later draw replaces the positions of users it names.
        if (code == "bbe") {
            for (size_t seat = 0; seat < kSeatCount; ++seat)
                positions[fields[12 + seat]] = std::stoi(fields[16 + seat], nullptr, 16);
        } else if (code == "bc8" || code == "bc9") {
            discarder = fields[2];
        } else if (code == "bd2" && (std::stoi(fields[4], nullptr, 16) & static_cast<int>(ActionKind::Chow)) != 0) {
            // The field is a set of bits, so an offer of a chow together with other actions counts
            // as well.
            ++chowOffers;
            const std::string& offered = fields[2];
            // Ends the test when a user is unknown; operator[] below would otherwise add that user
            // at position 0 and compare a made-up seat.
            ASSERT_TRUE(positions.contains(offered) && positions.contains(discarder)) << shown(example.message);
            // Positions go round: after a discard from position 3, the chow belongs to position (3
            // + 1) mod 4, which is 0.
            EXPECT_EQ((positions[discarder] + 1) % kSeatCount, positions[offered])
                << shown(example.message) << " follows a discard of " << discarder;
        }
    }
    // Shows that the loop really met an offer; without one the checks above would pass unrun.
    EXPECT_GT(chowOffers, 0);
}

TEST(ProtocolExamples, CountTheSeatsAndPlacesAsTheRulesDo)
{
    // The rules count as the document says, for every throw of the dice.
    for (int throwIndex = 0; throwIndex < 216; ++throwIndex) {
        // Reads the index as three digits of base six, each raised by one: 0 gives 1 1 1, 37 gives
        // 2 1 2 and 215 gives 6 6 6, so the 216 steps cover each throw once.
        const Dice dice{static_cast<uint8_t>(throwIndex / 36 + 1), static_cast<uint8_t>(throwIndex / 6 % 6 + 1),
                        static_cast<uint8_t>(throwIndex % 6 + 1)};
        TableState table;
        // Sets the seat positions in the table and returns the tiles drawn. It has to come before
        // assignWinds(), whose places are counted from those positions.
        const SeatingTiles tiles = drawSeats(table, dice);
        const SeatBytes positions = arrayOf<SeatBytes>({table.hands[0].seatPosition, table.hands[1].seatPosition,
                                                        table.hands[2].seatPosition, table.hands[3].seatPosition});
        ASSERT_EQ(positions, positionsByCount(dice, tiles)) << fmt::format("{} {}", dice, tiles);
        // Goes through the four positions in turn as the dice change, so that each of them is the
        // dealer's in part of the throws.
        const int dealer = throwIndex % kSeatCount;
        assignWinds(table, dealer, dice);
        const SeatBytes places = arrayOf<SeatBytes>(
            {table.hands[0].windIndex, table.hands[1].windIndex, table.hands[2].windIndex, table.hands[3].windIndex});
        ASSERT_EQ(places, placesByCount(dice, positions, dealer)) << fmt::format("{} {}", dice, positions);
    }

    // And so do the examples.
    std::map<std::string, int> positionOf;
    int draws = 0;
    int throws = 0;
    for (const Example& example : readExamples()) {
        const std::vector<std::string> fields = splitString(example.message, wire::kFieldSeparator);
        if (fields[0] == "bbe") {
            ++draws;
            // After the three header fields come the dice at 3 to 5, the tiles at 6 to 11, the
            // users at 12 to 15 and their positions at 16 to 19.
            const auto dice = arrayOf<Dice>(hexFields(fields, 3, 3));
            const auto positions = arrayOf<SeatBytes>(hexFields(fields, 16, 4));
            EXPECT_EQ(positions, positionsByCount(dice, arrayOf<SeatingTiles>(hexFields(fields, 6, 6))))
                << shown(example.message);
            // Kept by user, because the dice message of a hand names users and may list them in
            // another order.
            for (size_t entry = 0; entry < kSeatCount; ++entry)
                positionOf[fields[12 + entry]] = positions[entry];
        } else if (fields[0] == "bc1") {
            ++throws;
            // The header's user is the dealer here. Without an earlier draw there is no position
            // to count from, so the test ends.
            ASSERT_TRUE(positionOf.contains(fields[2])) << "no draw for seats before " << shown(example.message);
            SeatBytes positions{};
            // Fields 6 to 9 name the users. at() throws for one whom no draw has placed.
            for (size_t entry = 0; entry < kSeatCount; ++entry)
                positions[entry] = static_cast<uint8_t>(positionOf.at(fields[6 + entry]));
            // Fields 10 to 13 hold the places as the message gives them, to be compared with the
            // count from its dice at 3 to 5.
            EXPECT_EQ(arrayOf<SeatBytes>(hexFields(fields, 10, 4)),
                      placesByCount(arrayOf<Dice>(hexFields(fields, 3, 3)), positions, positionOf.at(fields[2])))
                << shown(example.message);
        }
    }
    // Both kinds of message must occur in the examples, or the checks in the loop would have
    // proved nothing.
    EXPECT_GT(draws, 0);
    EXPECT_GT(throws, 0);
}

TEST(ProtocolExamples, AnnounceAChowWithTheClaimedTileInTheMiddle)
{
    std::string discard;
    int chows = 0;
    for (const Example& example : readExamples()) {
        const std::vector<std::string> fields = splitString(example.message, wire::kFieldSeparator);
        if (fields[0] == "bc8" || fields[0] == "bc9") {
            // The tile is kept as text and later compared as text, so both messages have to write
            // it alike.
            discard = fields[3];
        } else if (fields[0] == "bd4" && std::stoi(fields[4], nullptr, 16) == static_cast<int>(ActionKind::Chow)) {
            // Here the field names the one action taken, so it must equal Chow, where an offer is
            // tested for a bit.
            ++chows;
            const std::vector<int> tiles = hexFields(fields, 5, 3);
            // Field 6 is the second of the three tiles. For the run 22, 23, 24 with 24 claimed,
            // the message has 22, 24, 23: the claimed tile in the middle, the player's own two
            // around it in rising order.
            EXPECT_EQ(fields[6], discard) << shown(example.message);
            EXPECT_LT(tiles[0], tiles[2]) << shown(example.message);
            // Sorted in a copy, so that the order sent stays as it is while the run is tested for
            // three tiles in sequence: 22, 24, 23 becomes 22, 23, 24.
            std::vector<int> run = tiles;
            std::ranges::sort(run);
            EXPECT_TRUE(run[1] == run[0] + 1 && run[2] == run[1] + 1) << shown(example.message);
        }
    }
    EXPECT_GT(chows, 0);
}

TEST(ProtocolNotation, TellsAMessageFromOneOfAnotherShape)
{
    // Written with "|", "^" and "#" for the separators.
    struct Case
    {
        // The column's notation, a message that fits it and one that does not. The misfit is close
        // to the fit, so that it tests one rule at a time.
        std::string fields;
        std::string fits;
        std::string misfits;
    };
    // The cases turn on small differences: "6aa|3|" has an empty third field where "6aa|3" has two
    // fields, and "1#" has a second group without entries. In the last row n is 1 and allows one
    // entry, whose own m of 2 asks for two tiles, while "1|1" has no second group.
    const Case cases[] = {
        {"code, table", "6aa|3", "6aa|3|4"},
        {"code, table, \"note\"", "6aa|3|", "6aa|3"},
        {"header, seconds", "bc6|1|11|a", "bc6|1|11"},
        {"header, n, tile×n", "bc4|0|0|2|b|c", "bc4|0|0|2|b"},
        {"code, 0×2 // {user, level}×2", "1|0|0#11|1^12|2", "1|0|0#11|1"},
        {"code // {user, level}×any", "1#", "1#11|1|9"},
        {"code, n // {m, tile×m}×n", "1|1#2|b|c", "1|1"},
    };
    const auto wired = [](std::string text) {
        std::ranges::replace(text, '|', '\x01');
        std::ranges::replace(text, '^', '\x02');
        std::ranges::replace(text, '#', '\x03');
        return text;
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(compare(entry.fields, wired(entry.fits)), "") << entry.fields;
        // Asks only that some difference is told, not which, so the wording of the faults may
        // change freely.
        EXPECT_NE(compare(entry.fields, wired(entry.misfits)), "") << entry.fields;
    }
}

} // namespace
