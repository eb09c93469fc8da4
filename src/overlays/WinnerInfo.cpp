/*
 * Builds the result panel from the server's message and turns the player's reaction into one table
 * event. The panel's state lives in the node tree: it is found by its name, and its tag tells
 * whether it has been answered. The ready button, the exit button and the countdown all end in the
 * same method, which closes the panel before it posts, so a later answer finds nothing to act on.
 * Leaving online asks a question first, which is held until it is answered or the panel goes. Rows
 * take their names and tiles from the public seats, so these must be filled before a panel is
 * shown.
 */
#include "overlays/WinnerInfo.h"

#include "dialogs/BaseDialog.h"
#include "foundation/Language.h"
#include "foundation/OnlineState.h"
#include "overlays/ResultViews.h"
#include "overlays/ShowParts.h"
#include "platform/engine/actions/Actions.h"
#include "table/TableEvents.h"
#include "table/TableTerms.h"
#include "widgets/Backdrops.h"
#include "widgets/Buttons.h"

#include <algorithm>

namespace {

using ax::Vec2;
using Row = GameMsgResult::Player;

constexpr ax::Rect kScreen{0, 0, 1280, 720};
// From the top row to the bottom one; their number is also the limit on the rows shown.
constexpr std::array<float, 3> kRowBottoms{252, 156, 60};
constexpr float kRowStagger = 30;
/// Of a panel that has had its answer, or has been sent away without one.
constexpr int kLeavingTag = 1;

constexpr LabelSpec kSerial{.size = 28, .position = {240, 30}, .anchor = Vec2::ANCHOR_MIDDLE_LEFT, .name = "serial"};
constexpr LabelSpec kCountdown{
    .size = 42, .color = ax::Color4B::RED, .fill = {17, 11, 72, 54}, .wrap = false, .name = "winnnercountdown"};

bool wins(const Row& row)
{
    return row.role == ResultRole::SelfDrawn || row.role == ResultRole::WonOnDiscard;
}

bool pays(const Row& row)
{
    return row.role == ResultRole::PaysSelfDraw || row.role == ResultRole::Discarder;
}

/// Those who pay, then those who are not involved.
std::vector<Row> rowsBelowWinner(const GameMsgResult& result)
{
    std::vector<Row> rows;
    std::ranges::copy_if(result.players, std::back_inserter(rows), pays);
    std::ranges::copy_if(result.players, std::back_inserter(rows),
                         [](const Row& row) { return row.role == ResultRole::Uninvolved; });
    // Only ever shortens the list. Payers come first, so the uninvolved are the first to be
    // dropped.
    rows.resize(std::min(rows.size(), kRowBottoms.size()));
    return rows;
}

bool isKongRobbed(const GameMsgResult& result)
{
    return std::ranges::count(result.patterns, Pattern::RobbedKong, &ScoreEntry::pattern) > 0;
}

bool takesAnswer(const ax::Node* panel)
{
    // A panel can outlive its place in the tree while a question holds a reference to it, hence
    // the test for a parent.
    return panel && panel->getParent() && panel->getTag() != kLeavingTag;
}

ax::Node* countdownOf(const ax::Node* panel)
{
    // Searches all levels, because the label sits in a bubble on the ready button.
    return panel ? panel->getChildByName(kCountdown.name, true) : nullptr;
}

void addCountdown(ax::Node* button, int seconds, std::function<void()> onEnd)
{
    ax::Node* bubble =
        addSprite(button, atlasMisc, "say2",
                  {.position = {10, button->getHeight() / 2}, .anchor = Vec2::ANCHOR_MIDDLE_RIGHT, .scale = 0.7f});
    ax::Label* label = addLabel(bubble, std::to_string(seconds), kCountdown);
    // With 0 seconds the label stays at 0 and no time-out ever comes. The label itself must exist
    // all the same, since hide() uses it without a test.
    if (seconds == 0)
        return;
    // The tag holds the seconds left. From 3, the ticks set it to 2, 1 and 0; the last one calls
    // onEnd after three seconds and leaves the text at 1.
    label->setTag(seconds);
    const auto tick = [label, onEnd = std::move(onEnd)] {
        label->setTag(label->getTag() - 1);
        if (label->getTag() > 0)
            label->setString(std::to_string(label->getTag()));
        else
            onEnd();
    };
    label->runAction(ax::Repeat::create(ax::Sequence::create(ax::DelayTime::create(1), tick), seconds));
}

void sweepLightAcross(ax::Node* row)
{
    ax::Node* light = addSprite(row, atlasGameItem, "light", {.name = "light", .z = 100});
    light->setOpacity(0);
    // Runs beside the fade below, which also takes 0.2 + 0.6 + 0.2 = 1 second and then removes the
    // light.
    light->runAction(ax::MoveBy::create(1, Vec2(kScreen.size.width, 0)));
    light->runAction(ax::Sequence::create(ax::FadeIn::create(0.2f), ax::DelayTime::create(0.6f),
                                          ax::FadeOut::create(0.2f), ax::RemoveSelf::create()));
}

} // namespace

WinnerInfo::WinnerInfo(ax::Node* table) : table_(table) {}

WinnerInfo::~WinnerInfo()
{
    // The question's callback holds a pointer to this object, so it must not stay open after it.
    closeQuestion();
}

void WinnerInfo::closeQuestion()
{
    // The member is emptied before the dialog is hidden, so a call that comes back here finds
    // nothing to close, while the local reference keeps the dialog alive until hide() returns.
    if (const ax::RefPtr<BaseDialog> question = std::exchange(exitQuestion_, nullptr))
        question->hide();
}

void WinnerInfo::showWinner(const std::string& message)
{
    // hide() finds the panel and its countdown by name, so the names may be cleared only after it.
    // They must be cleared, because the old panel stays in the tree while it leaves and would be
    // found instead of the new one.
    if (ax::Node* old = currentPanel()) {
        hide();
        countdownOf(old)->setName("");
        old->setName("");
    }

    GameMsgResult result;
    result.parse(message);

    ax::Node* panel = addPlaced(table_, ax::Node::create(), Placement::filling(kScreen, TableZ::ResultPanel));
    panel->setName("winner");
    addPlate(panel, kScreen, ax::Color4B(kDialogBackdrop))->setLocalZOrder(-1);
    // Starts with its lower edge at the top of the screen, out of sight, and comes down by its own
    // height until its upper edge is there.
    ax::Node* board = addPlaced(panel, makeResultBoard(result),
                                {.position = {640, 720}, .anchor = Vec2::ANCHOR_MIDDLE_BOTTOM, .name = "board"});
    board->runAction(ax::EaseSineOut::create(ax::MoveBy::create(1, Vec2(0, -board->getHeight()))));

    Tile robbedTile = Tiles::None;
    const auto winnerRow = std::ranges::find_if(result.players, wins);
    // Null when no row wins or the winner is not among the seats; the panel then goes without the
    // winner's section but still gets its rows and buttons.
    if (const PLAYER* winner = winnerRow == result.players.end() ? nullptr : findPlayer(winnerRow->userId)) {
        addWinnerSection(board, *winner, *winnerRow);
        // Only a robbed kong passes the winning tile on to the rows; otherwise they get
        // Tiles::None.
        if (isKongRobbed(result))
            robbedTile = winningTileOf(*winner);
    }
    addRows(panel, result, robbedTile);
    if (!result.text.empty())
        addLabel(panel, localized("game_serial") + ":" + result.text, kSerial);
    addButtons(panel, result.seconds);
}

void WinnerInfo::addRows(ax::Node* panel, const GameMsgResult& result, Tile robbedTile) const
{
    auto* rules = addPlaced(panel, ax::DrawNode::create(), {});
    for (float y : kRowBottoms)
        rules->drawLine({0, y}, {kScreen.size.width, y}, ax::Color4B(0xFF1C565A), 3);

    const std::vector<Row> rows = rowsBelowWinner(result);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows wait to the left of the screen with their right edge at 0. They stop at 1280, 1310
        // and 1340, each 30 further right than the one above, and start after 0.5, 1 and 1.5
        // seconds.
        const Vec2 slide{kScreen.size.width + kRowStagger * i, 0};
        addPlaced(panel, makePlayerRow(findPlayer(rows[i].userId), rows[i], robbedTile),
                  {.position = {0, kRowBottoms[i]}, .anchor = Vec2::ANCHOR_BOTTOM_RIGHT, .z = pays(rows[i]) ? 1 : 0})
            ->runAction(ax::Sequence::create(ax::DelayTime::create(0.5f + 0.5f * i),
                                             ax::EaseBackOut::create(ax::MoveBy::create(1, slide))));
    }
}

void WinnerInfo::addButtons(ax::Node* panel, int seconds)
{
    const std::string readyUp = inLanguage("winner_btnreadya");
    const std::string readyDown = inLanguage("winner_btnreadyb");
    CButton* ready = addButton(panel,
                               {.atlas = &atlasGameItem,
                                .normal = readyUp,
                                .pressed = readyDown,
                                .position = {1160, 30},
                                .name = "readybutton"},
                               [this] { choose(Choice::Ready); });
    addCountdown(ready, seconds, [this] { choose(Choice::TimeOut); });

    const std::string exit = inLanguage("winner_btnexita");
    addButton(panel, {.atlas = &atlasGameItem, .normal = exit, .position = {120, 30}, .name = "exitbutton"},
              [this] { askToLeave(); });
}

void WinnerInfo::askToLeave()
{
    // Offline, or when nobody has supplied the question, leaving needs no confirmation.
    if (OnlineState::offlineMode || !confirmExit) {
        choose(Choice::Exit);
        return;
    }
    if (!takesAnswer(currentPanel()))
        return;
    // A second press replaces the question that is still open.
    closeQuestion();
    // The panel closes the question when it goes, but the answer may come as the whole table goes.
    exitQuestion_ = confirmExit([this, panel = ax::RefPtr<ax::Node>(currentPanel())] {
        // Cleared before choosing, since hide() would otherwise close the dialog that is just
        // giving its answer. The test then uses the panel the question was asked for, so a late
        // yes cannot answer a newer panel.
        exitQuestion_ = nullptr;
        if (takesAnswer(panel))
            choose(Choice::Exit);
    });
}

void WinnerInfo::choose(Choice choice)
{
    if (!takesAnswer(currentPanel()))
        return;
    // Marks the panel as leaving before the event goes out, so whatever the event sets off cannot
    // answer it again. The flags are true, true for Exit; false, true for Ready; false, false for
    // TimeOut.
    hide();
    postTableEvent(TableEvent::ResultAnswered, choice == Choice::Exit, choice != Choice::TimeOut);
}

// The panel keeps its name for the 1.4 seconds it takes to leave, so setReady still reaches it.
// The tag makes a second call do nothing.
void WinnerInfo::hide()
{
    ax::Node* panel = currentPanel();
    if (!takesAnswer(panel))
        return;
    panel->setTag(kLeavingTag);
    closeQuestion();
    countdownOf(panel)->stopAllActions();
    stopInput(*panel);
    panel->runAction(ax::Sequence::create(
        ax::DelayTime::create(1), ax::EaseSineIn::create(ax::MoveBy::create(0.4f, Vec2(kScreen.size.width / 2, 0))),
        ax::RemoveSelf::create()));
}

void WinnerInfo::pauseCountdown(bool pause)
{
    ax::Node* countdown = countdownOf(currentPanel());
    if (!countdown)
        return;
    // The ticks are actions of the label, so pausing this one node stops the clock while the rest
    // of the panel keeps moving.
    if (pause)
        countdown->pause();
    else
        countdown->resume();
}

void WinnerInfo::setReady(uint16_t userId)
{
    const ax::Node* panel = currentPanel();
    if (!panel)
        return;
    // The slot may lie at any depth. One that already has its mark ends the call, so a repeated
    // message does not send the light across again.
    if (ax::Node* slot = panel->getChildByName(formatText("ready_%d", userId), true)) {
        if (slot->getChildByName("ready"))
            return;
        ax::Node* mark = addSprite(slot, atlasGameItem, "winner_ready", {.scale = 2, .name = "ready"});
        mark->setOpacity(0);
        mark->runAction(ax::Spawn::create(ax::FadeIn::create(0.5f), ax::ScaleTo::create(0.5f, 1)));
    }
    // Looks among the panel's direct children only; a user without a row there gets no light.
    if (ax::Node* row = panel->getChildByName(formatText("player_%d", userId)))
        sweepLightAcross(row);
}

const WinnerInfo::PLAYER* WinnerInfo::findPlayer(uint16_t userId) const
{
    const auto found = std::ranges::find(players, userId, &PLAYER::userId);
    // Looking for kNoUser could match an empty seat, so it gives null. The pointer leads into
    // players and shows whatever the table writes there later.
    return found == players.end() || userId == kNoUser ? nullptr : &*found;
}

ax::Node* WinnerInfo::currentPanel() const
{
    return table_->getChildByName("winner");
}
