/*
 * Shows a number that counts itself down by actions on its own node. The seconds left are kept in
 * the node's user value; tick lowers them, redraws the digits and calls back to the owner.
 */
#include "table/CountdownDigits.h"

#include "engine_ext/actions/Vibrate.h"
#include "platform/engine/actions/Actions.h"
#include "widgets/CCharFont.h"
#include "widgets/Sprites.h"

using namespace ax;

namespace {

constexpr int kWarningSeconds = 5;
constexpr float kBlink = 0.1f;
constexpr float kDigitSpacing = -12;

void showSeconds(CCharFont& digits, int seconds)
{
    digits.setUserValue(Value(seconds));
    digits.setString(std::to_string(seconds));
}

void tick(CCharFont& digits, const Countdown& countdown)
{
    const int left = digits.getUserValue().asInt() - 1;
    // This includes 0, so the expiry gives a warning as well, before onExpired.
    if (left <= kWarningSeconds) {
        countdown.onWarning();
        digits.runAction(Vibrate::create(0.5f, 5, 5, 0.05f));
    }
    if (left > 0) {
        showSeconds(digits, left);
        return;
    }
    digits.setVisible(false);
    countdown.onExpired();
}

} // namespace

CCharFont* addCountdownDigits(Node* parent, const Placement& placement, const Countdown& countdown)
{
    CCharFont* digits = addPlaced(parent, CCharFont::createWithFrame(atlasGameItem, "digit", "0123456789"), placement);
    digits->setSpacing(kDigitSpacing, 0);
    showSeconds(*digits, countdown.seconds);
    if (countdown.seconds > 0) {
        // One round lasts 0.8 + 0.1 + 0.1 = 1 second. The number changes between the fades, while
        // it is invisible, so a count of 10 expires 9.9 seconds after the delay.
        auto* second = Sequence::create(
            DelayTime::create(1 - 2 * kBlink), FadeOut::create(kBlink),
            [digits, countdown] { tick(*digits, countdown); }, FadeIn::create(kBlink));
        digits->runAction(
            Sequence::create(DelayTime::create(countdown.delay), Repeat::create(second, countdown.seconds)));
    }
    return digits;
}
