// The rules run inside a frame: the win and ready tests should take under 5 microseconds each and the slowest computer
// turn under 4 milliseconds, and at least 200 hands should be played in a second.

#include "foundation/core/Random.h"
#include "rules/CKivCore.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace {

constexpr uint16_t kHuman = 1;
constexpr int kSampledHands = 100;
constexpr int kOneSuitHands = 2000;

/// A table whose human leaves every decision to the server.
class AutomaticTable
{
public:
    AutomaticTable()
    {
        seedRandom(1);
        CKivCore::initStyleTable();
        core.setLuck(0, 0, 0, 0, 0, 0);
        core.setMessageCallback([this](const std::string& text, uint16_t) {
            last_.parse(text);
            handsEnded_ += last_.code == MsgCode::Reveal;
        });
        for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
            const uint16_t userId = seat == 0 ? kHuman : kFirstComputerId + seat;
            core.receiveMessage(GameMsgJoin{{MsgCode::Join, 0, userId}, seat, 0, 10000}.build());
        }
        core.receiveMessage(GameMsgHeader{MsgCode::Start}.build());
    }

    void playHand(const std::function<void(MsgCode)>& atPrompt = {})
    {
        for (const int goal = handsEnded_ + 1; handsEnded_ < goal;) {
            if (atPrompt)
                atPrompt(last_.code);
            core.receiveMessage(GameMsgHeader{MsgCode::AutoAnswer, last_.serial, kHuman}.build());
        }
    }

    /// The four hands each time the human is about to draw.
    std::vector<CKivCard> sampleWaitingHands()
    {
        std::vector<CKivCard> hands;
        for (int hand = 0; hand < kSampledHands; ++hand) {
            playHand([&](MsgCode code) {
                if (code == MsgCode::DrawPrompt)
                    hands.insert(hands.end(), core.table().hands.begin(), core.table().hands.end());
            });
        }
        return hands;
    }

    CKivCore core;

private:
    GameMsgHeader last_;
    int handsEnded_ = 0;
};

void onHandsFromPlay(benchmark::State& state, int (*test)(CKivCard&))
{
    AutomaticTable table;
    std::vector<CKivCard> hands = table.sampleWaitingHands();
    size_t next = 0;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(test(hands[next++ % hands.size()]));
}
BENCHMARK_CAPTURE(onHandsFromPlay, winTest, [](CKivCard& hand) { return hand.checkWin(false, 25); });
BENCHMARK_CAPTURE(onHandsFromPlay, readyTest, [](CKivCard& hand) -> int { return hand.checkListen(true); });

std::vector<CKivCard> oneSuitHands()
{
    std::vector<Tile> suit;
    for (int rank = 1; rank <= 9; ++rank)
        suit.insert(suit.end(), kCopiesPerTile, suitTile(1, rank));
    std::mt19937 random(1);
    std::vector<CKivCard> hands(kOneSuitHands);
    for (CKivCard& hand : hands) {
        std::ranges::shuffle(suit, random);
        for (Tile tile : std::span(suit).first(kHandSize))
            hand.addCard(tile);
        hand.sortHand();
    }
    return hands;
}

/// A turn that weighs three chows, a pong and a kong, and then has to search because no wait is live.
void slowestComputerTurn(benchmark::State& state)
{
    AutomaticTable played;
    std::vector<CKivCard> hands = played.sampleWaitingHands();
    std::ranges::copy(oneSuitHands(), std::back_inserter(hands));
    TableState table;
    for (int rank = 1; rank <= 9; ++rank)
        table.discards.insert(table.discards.end(), kCopiesPerTile, suitTile(1, rank));
    const CKivAI computer(table);

    const auto timeTurn = [&](CKivCard hand) {
        const auto start = std::chrono::steady_clock::now();
        for (int position = 0; position < 3; ++position)
            benchmark::DoNotOptimize(computer.scoreClaim(hand, ActionKind::Chow, 15, position));
        benchmark::DoNotOptimize(computer.scoreClaim(hand, ActionKind::Pong, 15));
        benchmark::DoNotOptimize(computer.scoreClaim(hand, ActionKind::Kong, 15));
        hand.addCard(hand.concealedTiles().count(15) < kCopiesPerTile ? 15 : Tiles::East);
        hand.sortHand();
        benchmark::DoNotOptimize(computer.chooseDiscard(hand, 0, 0));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for ([[maybe_unused]] auto iteration : state) {
        // The best of three leaves out the times when another process had the core.
        double slowest = 0;
        for (const CKivCard& hand : hands)
            slowest = std::max(slowest, std::min({timeTurn(hand), timeTurn(hand), timeTurn(hand)}));
        state.SetIterationTime(slowest);
    }
}
BENCHMARK(slowestComputerTurn)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void wholeHands(benchmark::State& state)
{
    AutomaticTable table;
    for ([[maybe_unused]] auto iteration : state)
        table.playHand();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(wholeHands)->Unit(benchmark::kMillisecond);

} // namespace
