/*
 * Puts two clocks on the table node as named children and takes them off again. No member holds
 * them: each call finds its clock by name, so the name decides which clock is the current one. The
 * own clock carries digits that count, warn and expire, and their expiry posts the table event.
 * The seat clock runs on actions alone and removes itself at the end. Hiding either one early goes
 * through the same fade.
 */
#include "table/TimerCounter.h"

#include "engine_ext/actions/RotateMove.h"
#include "platform/engine/actions/Actions.h"
#include "table/CountdownDigits.h"
#include "table/TableEvents.h"
#include "widgets/CCharFont.h"
#include "widgets/Sprites.h"

using namespace ax;

namespace {

constexpr std::string_view kOwnClock = "showtimer";
constexpr std::string_view kDigits = "digit";
constexpr std::string_view kSeatClock = "showCountDown";

constexpr Vec2 kPerspectivePlace{988, 420};
constexpr Vec2 kFlatPlace{880, 530};
/// For the right, the top and the left seat.
constexpr Vec2 kSeatPlaces[] = {{1026, 480}, {480, 580}, {256, 480}};

constexpr std::string_view kRingingFrames[] = {"timer4", "timer0", "timer1", "timer2", "timer3", "timer4"};
constexpr int kRingingSeconds = 3;
constexpr float kFade = 0.5f;

Vec2 ownClockPlace(bool perspective)
{
    return perspective ? kPerspectivePlace : kFlatPlace;
}

// Only the actions from Discard to Result go out under their own number; for the others the event
// carries 0.
int reportedAction(WACTION action)
{
    return action >= WACTION::Discard && action <= WACTION::Result ? static_cast<int>(action) : 0;
}

// One round takes a second, half of it down to 0.9 of the height and half back, so the repeat
// count equals the seconds. Null stands for no calm part at all.
FiniteTimeAction* breathe(int seconds)
{
    if (seconds <= 0)
        return nullptr;
    return Repeat::create(Sequence::create(EaseSineOut::create(ScaleTo::create(0.5f, 1, 0.9f)),
                                           EaseSineIn::create(ScaleTo::create(0.5f, 1, 1))),
                          seconds);
}

FiniteTimeAction* ring(int seconds)
{
    Vector<SpriteFrame*> frames;
    for (const std::string_view name : kRingingFrames) {
        Rect area;
        bool rotated = false;
        Texture2D* texture = atlasGameItem.getTexture(name, area, rotated);
        frames.push_back(SpriteFrame::createWithTexture(texture, area, rotated));
    }
    // Six frames of 0.06 s and a rest of 0.2 s make about 0.56 s, so two runs stand for one
    // second, and 3 seconds give 6 runs.
    return Repeat::create(Sequence::create(Animate::create(frames, 0.06f), DelayTime::create(0.2f)), 2 * seconds);
}

} // namespace

TimerCounter::TimerCounter(Node* table, std::function<void()> playWarning)
    : table_(table), playWarning_(std::move(playWarning))
{
}

void TimerCounter::showPutCardTimer(int seconds, WACTION action)
{
    Sprite* face = addSprite(table_, atlasGameItem, "timer",
                             {.position = ownClockPlace(viewMode_), .name = kOwnClock, .z = TableZ::Countdowns});
    face->setOpacity(0);
    face->runAction(FadeIn::create(kFade));
    // The digits run this after the call has returned, so it holds the action by value. It also
    // holds this counter, which has to outlive the digits.
    const auto expire = [this, action] {
        postTableEvent(TableEvent::CountdownOver, reportedAction(action));
        hidePutCardTimer();
    };
    addCountdownDigits(face, {.position = face->getCenter(), .scale = 0.9f, .name = kDigits},
                       {.seconds = seconds, .onWarning = playWarning_, .onExpired = expire});
}

void TimerCounter::hidePutCardTimer()
{
    // The digits have to stop before the fade. The face stays for another half second, in which
    // they could still expire, and once its name is cleared they can no longer be found.
    if (Node* digits = findDigits())
        digits->stopAllActions();
    fadeAway(kOwnClock);
}

void TimerCounter::pausePutCardTimer(bool pause)
{
    if (Node* digits = findDigits())
        pause ? digits->pause() : digits->resume();
}

void TimerCounter::setViewMode(bool perspective)
{
    viewMode_ = perspective;
    // The other view has its own things where the clock stood: the wind box's count, or the right player's picture.
    if (Node* face = table_->getChildByName(kOwnClock))
        face->setPosition(ownClockPlace(perspective));
}

void TimerCounter::showCountDown(int seconds, int seat)
{
    // The seat check also guards the index into kSeatPlaces, which has entries for the seats 1 to
    // 3 only.
    if (seconds <= 0 || seat < ViewSeat::Right || seat > ViewSeat::Left)
        return;
    // A claim and the prompt that follows it both start the clock, and one discard has to end it.
    hideCountDown();
    Sprite* clock =
        addSprite(table_, atlasGameItem, kRingingFrames[0],
                  {.position = kSeatPlaces[seat - ViewSeat::Right], .name = kSeatClock, .z = TableZ::Countdowns});
    // 10 seconds are 7 of breathing and 3 of ringing; 2 seconds are ringing only, in 4 runs.
    clock->runAction(Sequence::create(breathe(seconds - kRingingSeconds), ring(std::min(seconds, kRingingSeconds)),
                                      FadeOut::create(0.4f), RemoveSelf::create()));
    // This runs beside the sequence and has no end of its own; it stops when the sequence removes
    // the clock.
    clock->runAction(RepeatForever::create(RotateMove::create(3, {5, 4})));
}

void TimerCounter::hideCountDown()
{
    fadeAway(kSeatClock);
}

Node* TimerCounter::findDigits() const
{
    const Node* face = table_->getChildByName(kOwnClock);
    return face ? face->getChildByName(kDigits) : nullptr;
}

void TimerCounter::fadeAway(std::string_view name)
{
    Node* clock = table_->getChildByName(name);
    if (!clock)
        return;
    // A clock that is fading out must not be found any more: showCountDown hides the old one and
    // adds its successor under the same name at once.
    clock->setName("");
    // A fade-in that is still running, or the seat clock's own ending, would work against the
    // fade-out.
    clock->stopAllActions();
    clock->runAction(Sequence::create(FadeOut::create(kFade), RemoveSelf::create()));
}
