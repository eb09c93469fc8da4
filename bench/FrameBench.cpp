// The longest frames a player sees: those of a whole hand at the offline table, and those of the way from the
// offline menu to the table and back. Every frame is updated, drawn and shown, as in the game's own loop. Each run
// prints the frames that a player would feel as a halt, with the step that they came in. These need a display, such
// as that of xvfb-run.

#include "dialogs/DialogMessage.h"
#include "foundation/ProfileSqlite.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneSelectSingle.h"
#include "support/play/TableDriver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kSeed = 3;
/// What a player sees the table at unless they change it.
constexpr float kStandardSpeed = 1;
/// Until the menu's own opening has settled.
constexpr float kMenuSettleSeconds = 2;
constexpr float kTableSettleSeconds = 3;
/// Until the result panel's last row has slid in.
constexpr float kResultSettleSeconds = 3;
/// A frame this long shows as a halt of the game.
constexpr double kHaltMillis = 50;

/// What the table plays out, by the message that its pump took last.
const char* tableStep(MsgCode played)
{
    if (played == MsgCode{})
        return "the table's opening";
    switch (played) {
    case MsgCode::NewSession:
    case MsgCode::Seating:
    case MsgCode::Round:
        return "the seating";
    case MsgCode::DicePrompt:
    case MsgCode::Dice:
        return "the dice";
    case MsgCode::NewHand:
    case MsgCode::DealtFlowers:
        return "the deal";
    case MsgCode::DrawPrompt:
    case MsgCode::Acting:
    case MsgCode::TileDrawn:
    case MsgCode::DrawnFlowers:
    case MsgCode::Turn:
        return "a draw";
    case MsgCode::DiscardPrompt:
    case MsgCode::HumanDiscard:
        return "the own discard";
    case MsgCode::ComputerDiscard:
        return "a computer's discard";
    case MsgCode::ReadyOffer:
    case MsgCode::ClaimPrompt:
        return "a claim offer";
    case MsgCode::ActionDone:
        return "a meld or ready";
    case MsgCode::DrawnHand:
    case MsgCode::Reveal:
        return "the hands shown";
    case MsgCode::Result:
        return "the result panel";
    default:
        return "another message";
    }
}

/// The step of the game that the frame just drawn belongs to.
std::string stepOf(const Game& game)
{
    const BaseScene* scene = game.scene();
    if (!scene)
        return "a switch of scenes";
    const auto* table = dynamic_cast<const SceneGame*>(scene);
    if (!table)
        return dynamic_cast<const SceneSelectSingle*>(scene) ? "the offline menu" : "another scene";
    // The shows that run over the table in its pump's place.
    if (game.find("showAnimation"))
        return "the win show";
    if (game.find("winstyle"))
        return "the patterns show";
    return tableStep(table->table().getLastPlayed());
}

/// The frames of a stretch of play, in milliseconds, with the step of each halt.
class FrameTimes
{
public:
    explicit FrameTimes(Game& game) : game_(game)
    {
        game_.drawEvery(1, [this](std::chrono::nanoseconds frame) {
            const double millis = std::chrono::duration<double, std::milli>(frame).count();
            millis_.push_back(millis);
            if (millis > kHaltMillis)
                halts_[stepOf(game_)].push_back(millis);
        });
    }
    ~FrameTimes() { game_.drawEvery(0); }
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    /// Into the benchmark's counters, under names that begin with the prefix.
    void report(benchmark::State& state, const std::string& prefix) const
    {
        std::vector<double> sorted = millis_;
        std::ranges::sort(sorted);
        const auto at = [&](double share) {
            return sorted.empty() ? 0 : sorted[static_cast<size_t>(std::ceil(share * sorted.size())) - 1];
        };
        state.counters[prefix + "longest ms"] = at(1);
        state.counters[prefix + "p99 ms"] = at(0.99);
        state.counters[prefix + "median ms"] = at(0.5);
        state.counters[prefix + "frames"] = static_cast<double>(sorted.size());
        size_t halts = 0;
        for (const auto& [step, frames] : halts_)
            halts += frames.size();
        state.counters[prefix + "over 50 ms"] = static_cast<double>(halts);

        std::cout << "Frames " << prefix << "over " << kHaltMillis << " ms: " << halts << '\n';
        for (const auto& [step, frames] : halts_) {
            std::cout << "  " << frames.size() << " in " << step << ':';
            for (const double frame : frames)
                std::cout << ' ' << std::lround(frame) << " ms";
            std::cout << '\n';
        }
    }

    double total() const
    {
        double sum = 0;
        for (const double frame : millis_)
            sum += frame;
        return sum / 1000;
    }

private:
    Game& game_;
    std::vector<double> millis_;
    std::map<std::string, std::vector<double>> halts_;
};

/// From the deal to the result panel that has come in, the player's decisions made by the test's player.
void framesOfAHand(benchmark::State& state)
{
    for (auto _ : state) {
        Game game;
        TableDriver player(game);
        player.startOffline({.seed = kSeed, .speed = kStandardSpeed});
        // The first picture of the table belongs to the way there.
        game.capture();
        const FrameTimes frames(game);
        player.playToResult();
        game.advance(kResultSettleSeconds);
        state.SetIterationTime(frames.total());
        frames.report(state, "");
    }
}
BENCHMARK(framesOfAHand)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

/// The start button of the offline menu, the table's loading and opening; then the leave key, its question and the
/// way back to the menu.
void framesOfTheWayToTheTableAndBack(benchmark::State& state)
{
    for (auto _ : state) {
        Game game;
        Game::profile().setString("Games_Nickname", "Tester");
        game.enter(SceneSelectSingle::create());
        game.advance(kMenuSettleSeconds);
        game.capture();
        double seconds = 0;
        {
            const FrameTimes frames(game);
            // As the menu's tests do: the first click can go to the menu's opening.
            const ax::Node* start = game.find("startgame");
            game.click(start);
            game.click(start);
            game.awaitScene(SceneId::GameOffline);
            game.advance(kTableSettleSeconds);
            frames.report(state, "to table ");
            seconds += frames.total();
        }
        {
            const FrameTimes frames(game);
            game.press(Game::Key::KEY_ESCAPE);
            game.waitForDialog<DialogMessage>();
            game.click("ok");
            game.awaitScene(SceneId::SelectSingle);
            game.advance(kMenuSettleSeconds);
            frames.report(state, "to menu ");
            seconds += frames.total();
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(framesOfTheWayToTheTableAndBack)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
