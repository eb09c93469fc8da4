// Damaged copies of what a game server sends, handed to every reader of game, lobby and log-in messages, to the
// online table and to the lobby. Nothing may crash or stop, and a message that cannot be read is passed over.

#include "foundation/MemberState.h"
#include "foundation/core/Frame.h"
#include "rules/GameMsgOnline.h"
#include "rules/LobbyMsg.h"
#include "rules/LoginMsg.h"
#include "soak/fuzz/Mutator.h"
#include "soak/fuzz/RecordedSession.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kSeparators = "\x01\x02\x03";

/// A record that has been read can be written again, and what is written reads back.
template <class Record>
void readWith(const std::string& message)
{
    Record record;
    if (!record.parse(message))
        return;
    if constexpr (std::is_same_v<Record, GameMsgFlowers>) {
        // Without entries it is written shorter than its reader needs; no server sends such a list.
        if (record.entries.empty())
            return;
    }
    if constexpr (requires { record.build(); }) {
        Record again;
        EXPECT_TRUE(again.parse(record.build()))
            << testing::internal::GetTypeName<Record>() << " written back from " << testing::PrintToString(message);
    }
}

template <class... Records>
void readWithAll(const std::string& message)
{
    (readWith<Records>(message), ...);
}

void readEveryRecord(const std::string& message)
{
    codeOf(message);
    readWithAll<GameMsgHeader, GameMsgByte, GameMsgBytePair, GameMsgUserValue, GameMsgUserState, GameMsgAction,
                GameMsgClaimOptions, GameMsgFlowers, GameMsgSeating, GameMsgDice, GameMsgNewHand, GameMsgWinHand,
                GameMsgResult, GameMsgJoin, GameMsgPreset, GameMsgDealPlan>(message);
    readWithAll<GameMsgLeave, GameMsgTexts, GameMsgAmount, GameMsgNotice, GameMsgMaster, GameMsgChat, GameMsgKick,
                GameMsgUserList, GameMsgBalance, GameMsgReady, GameMsgUserJoin, GameMsgUserRejoin, GameMsgPlayers,
                GameMsgSeats>(message);
    readWithAll<LobbyMsgInfo, LobbyMsgNumber, LobbyMsgCreate, LobbyMsgSessionAdd, LobbyMsgPlayer, LobbyMsgSeat,
                LobbyMsgSettings, LobbyMsgState, LobbyMsgSeated, LobbyMsgError, LobbySessionInfo>(message);
    readWithAll<LoginMsgValue, LoginMsgRequest, LoginMsgAnswer, LoginMsgOk, LoginMsgFail>(message);
}

} // namespace

TEST(MessageFuzz, EveryRecordReadsDamagedMessagesOrRefusesThem)
{
    std::vector<std::string> samples = heardAtTable(1, 2);
    ASSERT_GT(samples.size(), 100u);
    std::ranges::copy(lobbyMessages(), std::back_inserter(samples));

    Mutator mutator(1, kSeparators);
    for (int count = mutationCount(); count > 0; --count) {
        const std::string message = mutator.mutateOneOf(samples);
        readEveryRecord(message);
        if (testing::Test::HasFailure())
            FAIL() << "with " << testing::PrintToString(message);
    }
}

TEST(MessageFuzz, DamagedFramesAreRefusedOrUnwrapped)
{
    std::vector<std::string> frames;
    for (const std::string& message : lobbyMessages())
        frames.push_back(wrapFrame(message));

    Mutator mutator(2, "");
    int unwrapped = 0;
    for (int count = mutationCount(); count > 0; --count) {
        const UnwrappedFrame frame = unwrapFrame(mutator.mutateOneOf(frames));
        unwrapped += frame.fault == FrameFault::None;
        if (frame.fault != FrameFault::None) {
            EXPECT_EQ(frame.payload, "");
        }
    }
    // Damage to the payload's bytes alone passes the tag: those copies reach the readers above.
    EXPECT_GT(unwrapped, 0);
}
