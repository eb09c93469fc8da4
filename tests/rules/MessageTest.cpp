/*
 * Checks that message records survive the way from text to fields and back, and that the parsers
 * and the game core withstand broken input. Samples are typed with printable separators, turned
 * into wire form, and stored with a function that parses and rebuilds their record type. The
 * round-trip, damage and server tests draw on that one list, so a type added to samples() is
 * covered by them without further code. The other tests pin down number format, field positions
 * and list limits.
 */
#include "rules/GameMsgOnline.h"
#include "rules/TestGame.h"

#include <gmock/gmock.h>

#include <random>

using testing::ElementsAre;

namespace {

/// Writes the separators 1, 2 and 3 as | ; and /.
std::string wire(std::string text)
{
    std::ranges::replace(text, '|', '\x01');
    std::ranges::replace(text, ';', '\x02');
    std::ranges::replace(text, '/', '\x03');
    return text;
}

std::string repeated(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

std::string fourOf(const std::string& entry)
{
    return repeated(entry + ";", 3) + entry;
}

// ASSERT_TRUE cannot stand here because it returns without a value, so after a refusal the caller
// goes on with whatever the record holds.
template <class Record>
Record parsed(const std::string& text)
{
    Record record;
    EXPECT_TRUE(record.parse(wire(text))) << text;
    return record;
}

struct Sample
{
    std::string text;
    /// The text that the record builds after it has parsed the one given; empty when it refuses that.
    std::string (*rebuild)(const std::string&);
};

// The lambda captures nothing, which lets it become the plain function pointer in Sample, and so
// records of unrelated types can share one list.
template <class Record>
Sample sample(const std::string& text)
{
    return {wire(text), [](const std::string& given) {
                Record record;
                return record.parse(given) ? record.build() : std::string();
            }};
}

const std::string kPlayers = "bb9|0|0|0|1f4/" + fourOf("0|5|abc|100000000|1|2|7|9|0|0|0|0|0|0|Mei");
const std::string kSeats = "be3|0|0|c|41|8d|1f4|1|2|3/2|b|0/" + fourOf("5|4|10|3|1|1|2|3d|b|b|b") + "/" +
                           fourOf("abc|5|2710|1|2|3|4|1|0|7|9|0|0|0|0|0|0|0|Mei");
// Numbers are hexadecimal: 14, 64 and 32 are the 20 seconds and the stakes 100 and 50 expected
// below. The last zero before the run of b is tiles[0], so tiles[1] is 11. The entries 103 and
// 2302 come back as patterns worth 3 and 2; the zeros after them add none.
const std::string kResult = "bdd|7|0|14|64|32|No.1|5|2|1|2|3|0|0|3d" + repeated("|0", 8) + repeated("|b", 23) +
                            "|103|2302" + repeated("|0", 14) + "/" + fourOf("1|3|15e|100000001|5");

// A text must be exactly what build() writes, with lower-case digits and no leading zeros. Values
// such as 1ffffffff, which needs more than 32 bits, reveal a field that is too narrow.
std::vector<Sample> samples()
{
    return {
        sample<GameMsgHeader>("bbb|0|1"),
        sample<GameMsgByte>("bc7|7|1|19"),
        sample<GameMsgBytePair>("bea|0|0|b|1"),
        sample<GameMsgUserValue>("bdb|0|0|ff01|6"),
        sample<GameMsgUserState>("bed|0|0|2|ff01"),
        sample<GameMsgAction>("bd4|0|1|ff01|4|73|2|3"),
        sample<GameMsgClaimOptions>("bd2|9|1|1e|5|2/4|1|f|0|0|0|0|0|0|0|0;1|2|d|e|f|e|f|10|0|0|0"),
        sample<GameMsgClaimOptions>("bd2|9|1|1e|2|0/"),
        sample<GameMsgFlowers>("bc4|0|0|1|ff013d0b"),
        sample<GameMsgSeating>("bbe|0|1|1|2|3|b|29|2a|2b|2c|c|1|ff01|ff02|ff03|0|1|2|3|a"),
        sample<GameMsgDice>("bc1|0|1|1|2|3|1|ff01|ff02|ff03|3|0|1|2|a"),
        sample<GameMsgNewHand>("bc3|0|1|1|2|3" + repeated("|b", 17)),
        sample<GameMsgWinHand>("bdc|0|0|2/b|c/" + fourOf("1|2|4|0|0|0|0|6f|c")),
        sample<GameMsgResult>(kResult),
        sample<GameMsgJoin>("bba|0|1|0|1|1ffffffff|7|小美"),
        sample<GameMsgPreset>("be8|3232|1" + repeated("|b", 16)),
        sample<GameMsgDealPlan>("dbc|0|0|1|2|3|4|5|ff|0|1"),
        sample<GameMsgLeave>("5e8|1"),
        sample<GameMsgTexts>("be1|3|1234|a note"),
        sample<GameMsgAmount>("9c6|1ffffffff"),
        sample<GameMsgMaster>("be2|0|0|ffffffff"),
        sample<GameMsgChat>("fa5|0|1|hello"),
        sample<GameMsgKick>("8cb|0|1|1|bye"),
        sample<GameMsgUserList>("8cc|0|0|1|2|0|4"),
        sample<GameMsgBalance>("beb|0|1|1ffffffff|3"),
        sample<GameMsgReady>("bdf|0|0|1|2|3|4|1|0|0|1"),
        sample<GameMsgUserJoin>("be6|0|5|ff01|6|0"),
        sample<GameMsgUserRejoin>("be7|0|5|abc|ff01|2710|7|9" + repeated("|0", 8) + "|Mei"),
        sample<GameMsgPlayers>(kPlayers),
        sample<GameMsgSeats>(kSeats),
    };
}

std::string mangled(std::string text, std::mt19937& random)
{
    // The zero byte is built from a count because the literal "\0" would read as an empty string.
    // The last entry splits its literal because a hex escape would otherwise take in the ff.
    const std::string inserts[] = {"\x01",
                                   "\x02",
                                   "\x03",
                                   "ff",
                                   "ffffffffffffffffff",
                                   "-1",
                                   std::string(1, '\0'),
                                   "\xe4",
                                   repeated("\x01"
                                            "ff",
                                            300)};
    // Counting down from 0 to 3 makes one to four edits. A position equal to the length appends,
    // and replace() shortens a count that reaches past the end.
    for (int edits = random() % 4; edits >= 0; --edits)
        text.replace(random() % (text.size() + 1), random() % 3, inserts[random() % std::size(inserts)]);
    return text;
}

} // namespace

TEST(Message, EveryRecordRebuildsItsTextAndNeedsItsLastField)
{
    for (const auto& [text, rebuild] : samples()) {
        EXPECT_EQ(rebuild(text), text);
        // Claim options are left out: a tile missing at the end of an option reads as 0, so a text
        // without its last field can still be accepted.
        if (!text.starts_with("bd2")) {
            EXPECT_EQ(rebuild(text + "\x01"
                                     "99"),
                      text);
            // Cutting at the last separator turns bc7|7|1|19 into bc7|7|1, which must be refused;
            // the empty string stands for the refusal.
            EXPECT_EQ(rebuild(text.substr(0, text.rfind('\x01'))), "") << text;
        }
    }
}

TEST(Message, FieldsAreHexadecimalAndCutToTheirWidth)
{
    EXPECT_EQ((GameMsgByte{{MsgCode::Discard, 7, 1}, 25}.build()), wire("bc7|7|1|19"));
    EXPECT_EQ((GameMsgChat{{MsgCode::Chat, 0, 1}, wire("a|b;c/")}.build()), wire("fa5|0|1|abc"));
    // Reading skips a leading space and 0x, stops at the first character that is no hex digit, and
    // takes an empty field as 0. A value too wide loses its upper digits, so 1234 leaves 34.
    for (const auto& [field, value] : {std::pair{"13", 19}, {" 0xAb", 171}, {"", 0}, {"1g2", 1}, {"1234", 0x34}})
        EXPECT_EQ(parsed<GameMsgByte>(std::string("bc7|7|1|") + field).value, value) << field;
    EXPECT_THAT(parsed<GameMsgDealPlan>("dbc|0|0|1|2|3|4|ffffffff|ff|-1|5").meldCounts, ElementsAre(-1, -1, -1, 5));
}

TEST(Message, GroupedRecordsPutEachFieldInItsPlace)
{
    const auto result = parsed<GameMsgResult>(kResult);
    EXPECT_EQ(std::tie(result.seconds, result.baseStake, result.taiStake, result.text, result.winnerGain),
              std::tuple(20, 100u, 50u, "No.1", 5));
    EXPECT_EQ(std::tie(result.flowers[0], result.tiles[0], result.tiles[1]), std::tuple(61, 0, 11));
    EXPECT_EQ(result.patterns, (ScoreList{{Pattern::ConcealedSelfDraw, 3}, {Pattern::AllChows, 2}}));

    const auto fields = [](const TablePlayer& p) {
        return std::tuple(p.userId, p.uploadRoleId, p.master, p.position, p.roleId, p.level, p.nickname);
    };
    // In kPlayers 5 comes before abc and in kSeats after it, yet both must give userId 5 and
    // uploadRoleId 0xabc.
    EXPECT_EQ(fields(parsed<GameMsgPlayers>(kPlayers).players[3]), std::tuple(5, 0xabcu, 1, 2, 7, 9, "Mei"));

    const auto state = parsed<GameMsgSeats>(kSeats);
    EXPECT_EQ(fields(state.seats[3].player), std::tuple(5, 0xabcu, 1, 3, 7, 9, "Mei"));
    EXPECT_EQ(std::tie(state.seats[3].listening, state.seats[3].diceValue, state.seats[3].dealerStreak),
              std::tuple(1, 2, 4));
    EXPECT_THAT(state.discards, ElementsAre(11, 0));
    EXPECT_THAT(state.hands[0].kinds, ElementsAre(MeldKind::Pong));
    EXPECT_THAT(state.hands[0].flowers, ElementsAre(61));
}

TEST(Message, ListsAreCutToWhatIsKept)
{
    // 1e announces 30 entries and 30 follow, but 19 are kept. In the next line the count exceeds
    // the entries present, and those decide.
    EXPECT_EQ(parsed<GameMsgFlowers>("bc4|0|0|1e" + repeated("|3d0b", 30)).entries.size(), 19u);
    EXPECT_EQ(parsed<GameMsgFlowers>("bc4|0|0|ffffffff|3d0b").entries.size(), 1u);
    const GameMsgFlowers twenty{{MsgCode::DealtFlowers}, std::vector(20, GameMsgFlowers::Entry{0, 61, 11})};
    EXPECT_EQ(twenty.build(), wire("bc4|0|0|13" + repeated("|3d0b", 19)));

    // Five options are announced, but the fifth lies beyond the four kept. The choice count ff is
    // lowered to 3, and with eight tiles given the ninth becomes 0.
    const auto claim = parsed<GameMsgClaimOptions>("bd2|9|1|1e|5|5/" + fourOf("1|ff" + repeated("|b", 8)) + ";x");
    ASSERT_EQ(claim.options.size(), 4u);
    EXPECT_EQ(claim.options[0].choiceCount, 3);
    EXPECT_EQ(claim.options[0].tiles[8], 0);
    EXPECT_FALSE(GameMsgClaimOptions().parse(wire("bd2|9|1|1e|5|2/1|1" + repeated("|b", 9))));

    const auto reveal =
        parsed<GameMsgWinHand>("bdc|0|0|c8/b" + repeated("|b", 199) + "/" + fourOf("1|1e" + repeated("|1", 35)));
    EXPECT_EQ(reveal.wallTiles.size(), 150u);
    EXPECT_EQ(reveal.players[0].tiles.size(), 24u);
}

TEST(Message, WhatAParserAcceptsFromDamagedTextItCanBuildAgain)
{
    std::mt19937 random(1);
    for (const auto& [text, rebuild] : samples()) {
        for (size_t length = 0; length < text.size(); ++length)
            rebuild(text.substr(0, length));
        for (int round = 0; round < 200; ++round) {
            // Damage may change values, so the mangled text is no yardstick. What build() made of
            // it is in the record's own form, and a second pass must reproduce that.
            const std::string built = rebuild(mangled(text, random));
            // A flower list that was cut to nothing is no message any more.
            if (const std::string again = rebuild(built); !again.empty()) {
                EXPECT_EQ(again, built);
            }
        }
    }
}

TEST(Message, TheServerSurvivesAnyMessageAtAnyTime)
{
    std::mt19937 random(2);
    const std::vector<Sample> texts = samples();
    for (uint32_t seed = 0; seed < 150; ++seed) {
        TestGame game(seed);
        // Every tenth game stays unstarted, so that messages also arrive before a session exists.
        if (seed % 10 != 0)
            game.start();
        for (int round = 0; round < 120 && !game.hasSent(MsgCode::EngineError); ++round) {
            const auto code = static_cast<MsgCode>(3002 + random() % 48);
            std::string text = game.answerHeader(code).build();
            // The numbers are written in decimal but read as hexadecimal, so 35 arrives as 53.
            for (int field = 0; field < 16; ++field)
                text += "\x01" + std::to_string(random() % (field < 2 ? 5 : 36));
            if (random() % 2 == 0)
                game.playOn();
            else
                game.receive(random() % 16 == 0 ? mangled(texts[random() % texts.size()].text, random) : text);

            for (const TestGame::Sent& message : game.sent)
                ASSERT_GE(message.header.code, MsgCode::Players);
        }
    }
}
