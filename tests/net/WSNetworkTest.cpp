/*
 * Runs the game's WebSocket client against in-process servers on loopback and checks the frames,
 * the statuses and the reuse of instances. Server callbacks record what arrives under a lock,
 * while statuses come in as MainLoop runs its frames and need none. A test therefore opens a
 * connection, acts on either end and keeps the loop running until the expected status or text is
 * there. WSNetwork::acquire() hands out the instances, and several tests compare its result to see
 * whether one is free again.
 */
#include "net/WSNetwork.h"

#include "foundation/core/Frame.h"
#include "foundation/core/Scrambler.h"
#include "platform/engine/base/Base64.h"
#include "platform/engine/base/FileUtils.h"
#include "standin/SocketServer.h"
#include "standin/WebServer.h"
#include "support/network/MainLoop.h"

#include <gmock/gmock.h>

#include <atomic>
#include <random>

using testing::ElementsAre;
using STATUS = WSNetwork::STATUS;

namespace {

// Scrambles and encodes the text as it stands and adds no prefix, unlike wrapFrame(), so a test
// can build frames with a wrong or missing tag.
std::string scrambled(std::string_view text)
{
    ax::Data bytes(text);
    scrambleBytes(bytes.bytes());
    return ax::base64Encode(bytes.bytes());
}

class WSNetworkTest : public testing::Test
{
protected:
    WSNetworkTest() { WSNetwork::startup(); }
    // Runs before the members are destroyed, so a status callback that captured this fixture still
    // finds its vector during shutdown.
    ~WSNetworkTest() override { WSNetwork::shutdown(); }

    WSNetwork* connect(const std::string& url, WSNetwork::Mode mode = WSNetwork::Mode::Scrambled)
    {
        // Without this, waitFor() could be satisfied by a status left from an earlier connection.
        statuses.clear();
        WSNetwork* network = WSNetwork::acquire();
        network->connect(
            url, [this](WSNetwork*, STATUS status) { statuses.push_back(status); }, mode);
        return network;
    }
    WSNetwork* open(WSNetwork::Mode mode = WSNetwork::Mode::Scrambled)
    {
        // Taken before connecting, because the server may raise the counter at any moment after
        // that. Comparing with it, not with 0, lets a test open more than once.
        const int opened = serverOpened;
        WSNetwork* network = connect(server.url(), mode);
        waitFor(STATUS::OPEN);
        // The client may see the handshake's answer before the server has taken the connection in, and what is sent
        // to a connection the server does not know yet goes nowhere.
        loop.runUntil([&] { return serverOpened > opened; });
        return network;
    }
    // Looks through all statuses since the last connect(), so one that has already arrived ends
    // the wait at once.
    void waitFor(STATUS status)
    {
        loop.runUntil([&] { return std::ranges::count(statuses, status) > 0; });
    }
    void hear(std::string text)
    {
        const std::scoped_lock lock(mutex);
        heard.push_back(std::move(text));
    }
    std::vector<std::string> waitToHear(size_t count)
    {
        // The lock is held just for each check. Keeping it for the whole wait would block hear(),
        // and the count could never be reached.
        loop.runUntil([&] {
            const std::scoped_lock lock(mutex);
            return heard.size() >= count;
        });
        const std::scoped_lock lock(mutex);
        return heard;
    }

    MainLoop loop;
    std::vector<STATUS> statuses;
    std::mutex mutex;
    std::vector<std::string> heard;
    std::atomic<int> serverOpened = 0;
    // Declared last and so destroyed first, while the mutex, the list and the counter that its
    // callbacks use still exist.
    standin::SocketServer server{{
        .onOpen = [this](int) { ++serverOpened; },
        .onText = [this](int, const std::string& text) { hear(text); },
        .onClose = [this](int, int code, const std::string& reason) { hear(std::to_string(code) + " " + reason); },
    }};
};

TEST_F(WSNetworkTest, SendsScrambledFramesAndClosesBehindThem)
{
    WSNetwork* network = open();
    EXPECT_TRUE(network->send("5e0\x01hello"));
    network->close();
    // A second close() must change nothing: the server hears one closure, and it comes after the
    // text sent before it.
    network->close();
    EXPECT_FALSE(network->send("too late"));

    const std::vector<std::string> texts = waitToHear(2);
    ax::Data frame = ax::base64Decode(texts[0]);
    EXPECT_EQ(frame.text().find("hello"), std::string_view::npos);
    unscrambleBytes(frame.bytes());
    EXPECT_THAT(std::string(frame.text()), testing::MatchesRegex("[0-9a-f]{4}MW5e0\x01hello"));
    EXPECT_EQ(texts[1], "1000 Normal closure");

    waitFor(STATUS::CLOSED);
    // The end of an opened connection puts "--" in the message queue, behind whatever had arrived.
    EXPECT_EQ(network->popMessage(), "--");
    EXPECT_EQ(WSNetwork::acquire(), network);
}

TEST_F(WSNetworkTest, BadFramesAreReportedAndTheRestArrivesInOrder)
{
    WSNetwork* network = open();
    const std::string fragmented(5000, 'x');
    // In turn: a good message, since the first four characters need not be hex digits; an empty
    // message; a wrong tag; a frame too short for its tag; undecodable text; and a long message.
    // The two tag faults and the decoding fault each give a status and queue nothing.
    for (const std::string& frame : {scrambled("????MWgood"), scrambled("0000MW"), scrambled("0000XXtagless"),
                                     scrambled("0000M"), std::string("not Base64!"), wrapFrame(fragmented)})
        server.send(1, frame);
    server.close(1);
    waitFor(STATUS::CLOSED);

    EXPECT_THAT(statuses, ElementsAre(STATUS::OPEN, STATUS::TAG_MISMATCH, STATUS::TAG_MISMATCH, STATUS::DECODE_FAILED,
                                      STATUS::CLOSED));
    // The first empty string is the message of "0000MW"; the last one is what popMessage() returns
    // once the queue has run out.
    for (const std::string& expected :
         {std::string("good"), std::string(), fragmented, std::string("--"), std::string()})
        EXPECT_EQ(network->popMessage(), expected);
}

TEST_F(WSNetworkTest, PlainModePassesTextsUnchanged)
{
    WSNetwork* network = open(WSNetwork::Mode::Plain);
    network->send("up");
    EXPECT_THAT(waitToHear(1), ElementsAre("up"));
    server.send(1, "down");
    // The connection is cut with no closing handshake, yet "down" can still be popped after
    // CLOSED.
    server.drop(1);
    waitFor(STATUS::CLOSED);
    EXPECT_EQ(network->popMessage(), "down");
}

TEST_F(WSNetworkTest, AFailedAttemptReportsAnErrorAndQueuesNoMarker)
{
    const standin::WebServer notASocket;
    // A web server that does not upgrade, a port where no server is expected, a malformed host and
    // the web server's own URL must all end in a single ERROR.
    for (const std::string& url : {"ws://127.0.0.1:" + std::to_string(notASocket.port()),
                                   std::string("ws://127.0.0.1:1"), std::string("ws://:x"), notASocket.url()}) {
        WSNetwork* network = connect(url);
        waitFor(STATUS::ERROR);
        EXPECT_THAT(statuses, ElementsAre(STATUS::ERROR)) << url;
        EXPECT_EQ(network->popMessage(), "") << url;
    }
}

TEST_F(WSNetworkTest, AnAttemptKeepsItsInstanceUntilItIsCancelled)
{
    standin::WebServer silent;
    silent.serve("/", standin::WebReply::silence());
    WSNetwork* network = connect("ws://127.0.0.1:" + std::to_string(silent.port()));
    // Once the server has the request, the handshake is surely under way and, with no answer
    // coming, stays so.
    loop.runUntil([&] { return !silent.requests().empty(); });
    EXPECT_NE(WSNetwork::acquire(), network);

    network->close();
    EXPECT_EQ(open(), network);
    EXPECT_THAT(statuses, ElementsAre(STATUS::OPEN));
}

TEST_F(WSNetworkTest, ConnectingWithoutACallbackKeepsTheOneItHolds)
{
    WSNetwork* network = WSNetwork::acquire();
    network->setStatusCallback([this](WSNetwork*, STATUS status) { statuses.push_back(status); });
    network->connect(server.url(), {});
    waitFor(STATUS::OPEN);
    network->close();
    waitFor(STATUS::CLOSED);

    // The end of the connection has cleared it.
    network->connect(server.url(), {});
    // With no callback left no status can be waited for, so the loop polls the connection itself.
    loop.runUntil([&] { return network->isOpen(); });
    network->send("second");
    EXPECT_THAT(waitToHear(2), ElementsAre("1000 Normal closure", testing::_));
    // Gives a status that should not be delivered one more frame in which to show up.
    loop.step();
    EXPECT_THAT(statuses, ElementsAre(STATUS::OPEN, STATUS::CLOSED));
}

TEST_F(WSNetworkTest, ACallbackMayClearItselfWhileItRuns)
{
    WSNetwork* network = WSNetwork::acquire();
    // Too big for the function's own buffer, so that a callback called after its release reads freed memory.
    const std::string name(100, 'n');
    std::string heardBy;
    network->connect(server.url(), [&, name](WSNetwork* self, STATUS status) {
        self->setStatusCallback({});
        heardBy = name;
        statuses.push_back(status);
    });
    waitFor(STATUS::OPEN);
    EXPECT_EQ(heardBy, name);

    network->close();
    EXPECT_EQ(waitToHear(1).back(), "1000 Normal closure");
    // The cleared callback cannot report CLOSED, so the instance being handed out again is the
    // sign that the connection has ended.
    loop.runUntil([&] { return WSNetwork::acquire() == network; });
    loop.step();
    EXPECT_THAT(statuses, ElementsAre(STATUS::OPEN));
}

TEST_F(WSNetworkTest, AnEarlierConnectionsStatusDoesNotReachTheNextOne)
{
    WSNetwork* network = open();
    server.drop(1);
    // No frame runs meanwhile, so the status of the end is still waiting when the instance connects again.
    while (network->isOpen())
        std::this_thread::yield();

    EXPECT_EQ(open(), network);
    EXPECT_THAT(statuses, ElementsAre(STATUS::OPEN));
}

TEST_F(WSNetworkTest, AThousandConnectionsLeaveNoThreadOrSocketBehind)
{
    std::minstd_rand random(7);
    const auto dropSometimes = [&](standin::SocketServer& from, int client) {
        if (random() % 4 == 0)
            from.drop(client);
    };
    // The callbacks name flaky inside its own initialiser. That works because they run once a
    // client has connected, when the server is already built.
    standin::SocketServer flaky({
        .onOpen = [&](int client) { dropSometimes(flaky, client); },
        .onText = [&](int client, const std::string&) { dropSometimes(flaky, client); },
    });
    // On Linux these directories hold one entry per thread and one per open descriptor of this
    // process, so a leak of either raises the sum.
    const auto resourcesInUse = [] {
        const ax::FileUtils& files = *ax::FileUtils::getInstance();
        return files.listFiles("/proc/self/task").size() + files.listFiles("/proc/self/fd").size();
    };
    const size_t before = resourcesInUse();

    for (int i = 0; i < 1000; ++i) {
        WSNetwork* network = connect(flaky.url());
        // Rounds 0, 10, 20 and so on, 100 in all, close while the attempt may still be running.
        // The others wait for a first status, which may also be a failure.
        const bool givesUpAtOnce = i % 10 == 0;
        if (!givesUpAtOnce)
            loop.runUntil([&] { return !statuses.empty(); });
        network->send("message");
        network->close();
        loop.runUntil([&] { return WSNetwork::acquire() == network; });
    }
    // The fixture's destructor calls this again, so shutdown() has to bear being repeated.
    WSNetwork::shutdown();
    loop.runUntil([&] { return resourcesInUse() <= before; });
}

} // namespace
