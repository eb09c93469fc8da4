// Whole sessions of a game server, with some of their messages damaged, played to the online table; and damaged
// lobby messages sent to the lobby by its server. Each must go on, or leave as a broken session leaves, and never
// crash or stop.

#include "app/App.h"
#include "foundation/MemberState.h"
#include "foundation/OnlineState.h"
#include "foundation/core/Frame.h"
#include "net/WSNetwork.h"
#include "platform/engine/ui/Widget.h"
#include "rules/GameMsgOnline.h"
#include "scenes/SceneGameOnline.h"
#include "scenes/online/LobbyVisit.h"
#include "soak/fuzz/Mutator.h"
#include "soak/fuzz/RecordedSession.h"
#include "table/TableValues.h"
#include "table/play/OnlineTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <set>

namespace {

constexpr std::string_view kSeparators = "\x01\x02\x03";
/// The table's pauses at a twentieth of their length: the damage is the same, and the run much shorter.
constexpr float kQuickTable = 0.05f;

/// Frames and texts named by a number that the server sent out of range are logged as missing and left out, which is
/// how the scenes are meant to take them: they are gathered here instead of failing the run, and listed at its end.
class Misses
{
public:
    explicit Misses(Journey& game) : game_(game) {}
    ~Misses()
    {
        if (seen_.empty())
            return;
        std::string list;
        for (const std::string& miss : seen_)
            list += (list.empty() ? "" : ", ") + miss;
        testing::Test::RecordProperty("misses", list);
        std::cout << "Missing for numbers out of range: " << list << "\n";
    }

    void take()
    {
        for (std::string& miss : game_.takeMisses())
            seen_.insert(std::move(miss));
    }

private:
    Journey& game_;
    std::set<std::string> seen_;
};

class TableFuzz : public OnlineTable
{
protected:
    /// The pump takes a message every frame, so that the next one is handed over only once the last has played.
    TableFuzz()
    {
        App::pollInterval = 1;
        sitDown();
    }

    void sitDown()
    {
        game.enter(SceneGameOnline::create());
        TableValues::stepTimeFactor = kQuickTable;
    }

    /// Back at a fresh table after the last one was left, on a new connection: what the server sent the last table
    /// and is still on its way, or waits unread since that table stopped its pump, is not for the next.
    void sitDownAgain()
    {
        if (OnlineState::currentNetwork)
            OnlineState::currentNetwork->close();
        WSNetwork* network = WSNetwork::acquire();
        network->connect(server.url(), [](WSNetwork*, WSNetwork::STATUS) {});
        game.awaitUntil([network] { return network->isOpen(); });
        OnlineState::currentNetwork = network;
        ++connection_;
        sitDown();
    }

    /// By the socket, the connection's pump and the scene's pump, which answer probes and show notices themselves.
    void sendByTheSocket(const std::string& message) { sendThroughPump(message, connection_); }

    /// Hands the message to the table and waits until it has been played out, the player is asked, or the table has
    /// been left. The wait's limit is what finds a table that has stopped.
    void play(const std::string& message)
    {
        misses.take();
        table().onReceiveMessage(message);
        game.step(3);
        game.waitUntil(
            [this] {
                return !player.atTable() || table().getBusy() == 0 || table().getPendingAction() != WACTION::None;
            },
            60);
    }

    /// When the table waits for the player, presses a key of the hand or a button of the claim bar now and then, so
    /// that what a damaged prompt has put on screen is also used.
    void answerSometimes(Mutator& mutator)
    {
        if (!player.atTable() || table().getPendingAction() == WACTION::None || mutator.below(3) != 0)
            return;
        std::vector<ax::Node*> choices;
        if (ax::Node* bar = table().getChildByName("selection")) {
            // A player presses the bar's buttons that a press would reach: not those of a bar still sliding in, nor
            // those that a box come over the table covers.
            std::ranges::copy_if(bar->getChildren(), std::back_inserter(choices), [this](const ax::Node* choice) {
                return dynamic_cast<const ax::ui::Widget*>(choice) && game.reachable(choice);
            });
        }
        if (!choices.empty()) {
            game.click(choices.at(mutator.below(choices.size())));
        } else {
            constexpr Journey::Key kKeys[] = {Journey::Key::KEY_LEFT_ARROW, Journey::Key::KEY_RIGHT_ARROW,
                                              Journey::Key::KEY_UP_ARROW, Journey::Key::KEY_DOWN_ARROW};
            game.press(kKeys[mutator.below(std::size(kKeys))]);
        }
        game.step(2);
        ++answers;
    }

    int tables = 1;
    int answers = 0;
    Misses misses{game};

private:
    standin::SocketServer::Client connection_ = 1;
};

} // namespace

TEST_F(TableFuzz, TheOnlineTablePlaysDamagedSessionsOrLeavesThem)
{
    const std::vector<std::string> session = heardAtTable(kOwn, 1);
    ASSERT_GT(session.size(), 50u);
    TableValues::stepTimeFactor = kQuickTable;

    Mutator mutator(3, kSeparators);
    int left = mutationCount();
    int playedAtTable = 0;
    while (left > 0) {
        if (!player.atTable()) {
            sitDownAgain();
            ++tables;
        }
        for (const std::string& message : session) {
            // One message in four is damaged, so that damage meets the table in every state of a hand.
            const bool damaged = left > 0 && mutator.below(4) == 0;
            const std::string played = damaged ? mutator.mutate(message) : message;
            left -= damaged;
            if (damaged && mutator.below(3) == 0)
                sendByTheSocket(played);
            else
                ASSERT_NO_THROW(play(played)) << "stopped at " << testing::PrintToString(played);
            ASSERT_NO_THROW(answerSometimes(mutator)) << "after " << testing::PrintToString(played);
            ++playedAtTable;
            if (!player.atTable())
                break;
        }
        // The table is done with the session; let its last result and its timers run out.
        game.advance(1);
    }
    misses.take();
    std::cout << "Tables " << tables << ", messages " << playedAtTable << " from a session of " << session.size()
              << ", answers " << answers << "\n";
}

class LobbyFuzz : public LobbyVisit
{
protected:
    /// The messages with the code and the length of each, and the shorter ones whole.
    static std::string describe(const std::vector<std::string>& messages)
    {
        std::string text;
        for (const std::string& message : messages) {
            text += fmt::format("{} ({} bytes)", static_cast<int>(codeOf(message)), message.size());
            text += message.size() <= 200 ? " " + testing::PrintToString(message) + "\n" : "\n";
        }
        return text;
    }

    /// A closed table ends the visit and a seat takes the player to the table, rightly, whatever else the message
    /// holds; the lobby hears every other code.
    static std::string lobbyMessage(Mutator& mutator, const std::vector<std::string>& samples)
    {
        for (;;) {
            std::string message = mutator.mutateOneOf(samples);
            if (const MsgCode code = codeOf(message); code != MsgCode::TableClosed && code != MsgCode::Seated)
                return message;
        }
    }
};

TEST_F(LobbyFuzz, TheLobbyReadsDamagedMessagesOrPassesThemOver)
{
    const std::vector<std::string> samples = lobbyMessages();
    // The lobby reads a message every frame instead of every 50 ms.
    App::pollInterval = 1;
    enterLobby();
    Misses misses(game);

    Mutator mutator(4, kSeparators);
    constexpr int kBatch = 50;
    for (int left = mutationCount(), marker = 1; left > 0; left -= kBatch, ++marker) {
        std::vector<std::string> batch;
        for (int i = 0; i < std::min(left, kBatch); ++i) {
            batch.push_back(lobbyMessage(mutator, samples));
            server().tellEveryone(batch.back());
        }
        // The lobby reads its messages in order: once it shows these points, it has read the batch.
        const uint64_t points = 900000 + static_cast<uint64_t>(marker);
        server().tellEveryone(GameMsgAmount{MsgCode::OwnPoints, points}.build());
        ASSERT_NO_THROW(game.awaitUntil(
            [&] {
                misses.take();
                return MemberState::points.toUInt64() == points;
            },
            30))
            << "the lobby stopped reading after batch " << marker << ":\n"
            << describe(batch);
        ASSERT_EQ(game.scene(), lobby) << "the lobby was left after batch " << marker << ":\n" << describe(batch);
    }
}
