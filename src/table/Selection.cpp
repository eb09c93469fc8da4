/*
 * Puts a question to the player as a bar of buttons on the table node, and turns a click or the
 * end of the countdown into a posted table event. Both show methods open a fresh bar, add the
 * buttons from the left and start the timer last. Answers from buttons, timer and `close` meet in
 * `onSelect`, which lets the first one through, dismisses the bar and then reports. A button's tag
 * carries its meaning: an ActionKind on an action bar, a place in `packedChoices_` counted from 1
 * on a tile bar. The bar is looked up by name, so clearing the name separates a leaving bar from
 * the next one.
 */
#include "table/Selection.h"

#include "app/App.h"
#include "overlays/ShowParts.h"
#include "platform/engine/actions/Actions.h"
#include "table/CardImage.h"
#include "table/CountdownDigits.h"
#include "table/TableEvents.h"
#include "table/TableTerms.h"
#include "table/TableValues.h"
#include "widgets/Buttons.h"
#include "widgets/CCharFont.h"

using namespace ax;

namespace {

// The left edge starts at x 1280, and `openBar` slides the bar left by its own width, so its right
// edge comes to rest there.
constexpr Placement kBar{
    .position = {1280, 180}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "selection", .z = TableZ::ClaimBar};
constexpr std::string_view kTimer = "timer";
// Stands for a pass without a button. It must equal ActionKind::Pass, from which the pass button
// takes its tag.
constexpr int kPassTag = 0;

struct ActionButton
{
    ActionKind kind;
    std::string_view name;
    std::string_view frames;

    /// These are larger than the others, and sparkle.
    constexpr bool wins() const { return kind == ActionKind::WinOnDiscard || kind == ActionKind::SelfDraw; }
};

constexpr ActionButton kPass{ActionKind::Pass, "pass", "action0"};
// The order here is the order on the bar from the left.
constexpr ActionButton kActions[] = {
    {ActionKind::Chow, "chow", "action1"},        {ActionKind::Pong, "pong", "action2"},
    {ActionKind::Kong, "kong", "action3"},        {ActionKind::Ready, "ready", "action4"},
    {ActionKind::WinOnDiscard, "win", "action5"}, {ActionKind::SelfDraw, "selfdraw", "action6"},
};

// Places in the bar. The buttons come in from beyond the screen's edge.
constexpr float kEntryX = 1200;
constexpr Vec2 kActionPassPlace{730, 62};
constexpr float kActionPitch = 140;
constexpr Vec2 kWinRoom{15, 17};
constexpr Vec2 kChoicePassPlace{764, 60};
constexpr Vec2 kLastChoicePlace{588, 90};
constexpr float kChoicePitch = 246;

constexpr size_t kChowTiles = 3;
constexpr size_t kMostChows = 3;
constexpr size_t kMostKongs = 4;
constexpr float kTilePitch = 72;
constexpr Color3B kClaimedTint{255, 161, 138};
// The fourth tile lies on the middle one, 28 higher.
constexpr Vec2 kKongPlaces[] = {{66, 72}, {138, 72}, {210, 72}, {138, 100}};

CButton* makeActionButton(const ActionButton& action)
{
    const std::string frames(action.frames);
    CButton* button = CButton::create(atlasGameItem.createSprite(inScript(frames + 'a')),
                                      atlasGameItem.createSprite(inScript(frames + 'b')));
    place(*button, {.name = action.name, .z = action.kind == ActionKind::Pass ? 0 : 1});
    button->setTag(static_cast<int>(action.kind));
    if (action.wins()) {
        if (Node* sparks = addParticles(button, readParticles("effect1.plist"), button->getCenter()))
            sparks->setScale(2);
        // The negative z order draws this effect behind the button.
        addParticles(button, readParticles("effect2.plist"), button->getCenter(), -1);
    }
    return button;
}

/// Three tiles are a chow, and one stands for a kong.
Node* createGroupView(std::span<const Tile> tiles, Tile highlight)
{
    const CardImage& images = *CardImage::getInstance();
    Sprite* view = atlasGameItem.createSprite("selection");
    if (tiles.size() != kChowTiles) {
        for (const Vec2 position : kKongPlaces)
            addPlaced(view, images.createLyingFrontCard(tiles[0]),
                      {.position = position, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
        return view;
    }
    Vec2 position{30, 30};
    for (const Tile tile : tiles) {
        Sprite* card =
            addPlaced(view, images.createFrontCard(tile), {.position = position, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
        if (tile == highlight)
            card->setColor(kClaimedTint);
        position.x += kTilePitch;
    }
    return view;
}

// One byte each for the kind and up to three tiles, the kind on top. A chow of tiles 17, 18 and 19
// has 0x111213 in the lower three bytes, a kong of tile 17 has 0x110000. `tiles` must not be
// empty.
int packChoice(std::span<const Tile> tiles)
{
    const bool chow = tiles.size() == kChowTiles;
    const int kind = static_cast<int>(chow ? ActionKind::Chow : ActionKind::Kong);
    return kind << 24 | tiles[0] << 16 | (chow ? tiles[1] << 8 | tiles[2] : 0);
}

/// One after the other, in the order of `turn`.
void bringIn(Node* button, Vec2 destination, size_t turn, bool rolling)
{
    constexpr float kSeconds = 0.3f;
    button->setPosition(kEntryX, destination.y);
    // Turn 0 waits 0.1 seconds, turn 3 waits 0.4.
    button->runAction(Sequence::create(DelayTime::create(0.1f * static_cast<float>(turn + 1)),
                                       Spawn::create(EaseSineOut::create(MoveTo::create(kSeconds, destination)),
                                                     rolling ? RotateBy::create(kSeconds, -360) : nullptr)));
}

// Moves the chosen button from the bar to the table, so that it fades where it was clicked while
// the bar slides away. Its place is converted first, while the bar is still its parent.
void celebrate(Node* table, Node* chosen)
{
    const Vec2 position = table->convertToNodeSpace(chosen->getParent()->convertToWorldSpace(chosen->getPosition()));
    // The click may come during `bringIn`, whose move would still pull the button to a place
    // measured on the bar, and whose roll may have left it tilted.
    chosen->stopAllActions();
    chosen->setRotation(0);
    chosen->setPosition(position);
    table->addChild(chosen, TableZ::ClaimBar);
    chosen->runAction(
        Sequence::create(DelayTime::create(0.1f),
                         Spawn::create(FadeOut::create(0.5f), ScaleTo::create(0.5f, 1.5f), MoveBy::create(0.5f, 0, 50)),
                         RemoveSelf::create()));
    addParticles(table, readParticles("click.plist"), position, TableZ::ClaimBar);
}

} // namespace

// The table is held as a bare pointer, and the callbacks of the buttons and the timer capture
// `this`, so both must outlive any open bar.
Selection::Selection(Node* table, std::function<void()> playWarning)
    : table_(table), playWarning_(std::move(playWarning))
{
}

void Selection::showActionButton(ActionSet actions, uint8_t seconds)
{
    std::vector<ActionButton> offered;
    std::ranges::copy_if(kActions, std::back_inserter(offered),
                         [actions](const ActionButton& action) { return actions.has(action.kind); });
    // Pass is appended only after this count, so it lands at 730 when no winning button widens the
    // row. Chow, pong and win start at 310 and 450, the win stands at 605, and pass moves to 760.
    Vec2 next = kActionPassPlace - Vec2(kActionPitch * static_cast<float>(offered.size()), 0);
    offered.push_back(kPass);

    Node* bar = openBar(true);
    for (size_t turn = 0; turn < offered.size(); ++turn) {
        const Vec2 room = offered[turn].wins() ? kWinRoom : Vec2::ZERO;
        CButton* button = makeActionButton(offered[turn]);
        addChoice(bar, button);
        bringIn(button, next + room, turn, true);
        next.x += kActionPitch + 2 * room.x;
    }
    createTimer(bar, seconds);
}

void Selection::showSelection(bool tileGroups, std::span<const Tile> tiles, uint8_t seconds, Tile highlight)
{
    const size_t tilesEach = tileGroups ? kChowTiles : 1;
    // Tiles that do not fill a group are dropped: seven tiles make two chows. With no choice at
    // all the bar offers only the pass.
    const size_t count = std::min(tiles.size() / tilesEach, tileGroups ? kMostChows : kMostKongs);

    Node* bar = openBar(false);
    packedChoices_.clear();
    for (size_t index = 0; index < count; ++index) {
        const std::span choice = tiles.subspan(index * tilesEach, tilesEach);
        packedChoices_.push_back(packChoice(choice));
        const int tag = static_cast<int>(index + 1);
        CButton* button = CButton::create(createGroupView(choice, highlight));
        place(*button, {.scale = 0.9f, .name = "choice" + std::to_string(tag), .z = 1});
        button->setTag(tag);
        addChoice(bar, button);
        // The row ends at a fixed place on the right: three choices stand at 96, 342 and 588.
        bringIn(button, kLastChoicePlace - Vec2(kChoicePitch * static_cast<float>(count - 1 - index), 0), index, false);
    }
    CButton* pass = makeActionButton(kPass);
    addChoice(bar, pass);
    bringIn(pass, kChoicePassPlace, count, false);
    createTimer(bar, seconds);
}

// Does nothing once the bar is answered, as it then has neither its name nor its timer.
void Selection::pauseTimer(bool pause)
{
    const Node* bar = findBar();
    if (Node* timer = bar ? bar->getChildByName(kTimer) : nullptr)
        pause ? timer->pause() : timer->resume();
}

Node* Selection::findBar() const
{
    return table_->getChildByName(kBar.name);
}

Node* Selection::openBar(bool actionMode)
{
    answered_ = false;
    actionMode_ = actionMode;
    // Removes a bar that is still waiting, without a report. An answered one has lost its name and
    // finishes its exit.
    table_->removeChildByName(kBar.name);
    // Wherever the focus was left at the table, the first arrow starts at the new bar's first button; one in a dialog
    // over the table stays where it is.
    clearFocusWithin(table_);
    Sprite* bar = addSprite(table_, atlasGameItem, "selectionbg", kBar);
    bar->runAction(EaseSineOut::create(MoveBy::create(0.2f, -bar->getWidth(), 0)));
    return bar;
}

// The order is the number of children so far, so the first button gets 1 and the next 2. The timer
// must therefore be added after all buttons.
void Selection::addChoice(Node* bar, CButton* button)
{
    // They are added as they stand on the bar, from the left, so the keys walk them so too, whatever their z orders.
    button->setKeyboardOrder(TableFocus::ClaimBar + static_cast<int>(bar->getChildrenCount()));
    bar->addChild(button);
    button->onClick = [this](const CButton* sender) {
        // A button that is on its way out must not answer the next question.
        if (sender->getParent() == findBar())
            onSelect(sender);
    };
}

// `seconds` must be at least 1, since 0 less one would wrap to 255. Expiry passes through `close`.
void Selection::createTimer(Node* bar, uint8_t seconds)
{
    Node* digits = addCountdownDigits(bar, {.position = {bar->getWidth() - 52, 60}, .name = kTimer},
                                      {.seconds = static_cast<uint8_t>(seconds - 1),
                                       .delay = TableValues::stepTimeFactor,
                                       .onWarning = playWarning_,
                                       .onExpired = [this] { close(); }});
    digits->setOpacity(0);
    digits->runAction(Sequence::create(DelayTime::create(0.8f), FadeIn::create(0.5f)));
}

void Selection::onSelect(const CButton* button)
{
    // A click and the expiry can both arrive; the second ends here. Only `openBar` clears the
    // flag.
    if (std::exchange(answered_, true))
        return;
    App::playSound(SOUNDID::Click);
    Node* bar = findBar();
    if (!bar)
        return;
    const int tag = button ? button->getTag() : kPassTag;
    // The event is delivered at once, and its listener may open the next bar. Were the report
    // first, `openBar` would find this bar by name and remove it before it is dismissed.
    dismissBar(bar, tag);
    report(tag);
}

void Selection::report(int tag) const
{
    if (actionMode_)
        postTableEvent(TableEvent::ActionChosen, tag);
    else
        postTableEvent(TableEvent::ClaimTilesChosen, tag == kPassTag ? 0 : packedChoices_[tag - 1]);
}

void Selection::dismissBar(Node* bar, int chosenTag)
{
    bar->setName("");
    // Must go before the loop, which casts each remaining child to a CButton.
    bar->removeChildByName(kTimer);
    for (Node* child : bar->getAllChildren(false)) {
        auto* button = static_cast<CButton*>(child);
        button->setName("");
        button->setTouchEnabled(false);
        button->setKeyboardOrder(-1);
        // After a timeout the pass button matches, and is celebrated as if clicked.
        if (button->getTag() == chosenTag)
            celebrate(table_, button);
        else
            button->runAction(
                Spawn::create(FadeOut::create(0.4f), ScaleTo::create(0.4f, 0.01f), RotateBy::create(0.4f, 360)));
    }
    // The bar stays for 1.7 seconds in all, longer than the 0.4 in which the buttons left on it
    // shrink.
    bar->runAction(Sequence::create(DelayTime::create(0.3f),
                                    EaseSineIn::create(MoveBy::create(0.4f, bar->getWidth(), 0)), DelayTime::create(1),
                                    RemoveSelf::create()));
}
