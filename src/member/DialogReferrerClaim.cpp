/*
 * Lets the player choose with a slider how many invited friends to redeem, and turns them into
 * points through one request to the server. Each change of the slider goes to updateClaim, which
 * previews the new total and lights the OK button. From OK until the reply, claiming_ holds off a
 * second claim, the step buttons and the cancel button. The reply then updates the points and the
 * number left before the dialog finishes, so that the opener finds both up to date.
 */
#include "member/DialogReferrerClaim.h"

#include "app/App.h"
#include "app/WebReply.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Text.h"
#include "net/HttpData.h"
#include "platform/engine/actions/Actions.h"
#include "widgets/Buttons.h"
#include "widgets/Sliders.h"

using namespace ax;

namespace {

enum ReferrerType { Claim = 5 };

// The balance an offline profile starts from when it has no points stored, the same 10,000 that
// the statistics page shows in that case.
constexpr int64_t kNewProfilePoints = 10000;
constexpr float kToastSeconds = 3;
constexpr float kSliderY = 280;

// The ingot on its disc fills the paper between the title and the line of the count, which stands clear of both it and
// the slider.
constexpr float kInfoY = 338;
constexpr Color4B kBonusGround{146, 225, 255, 255};
constexpr float kBonusGroundY = 450;
constexpr float kBonusGroundRadius = 76;
constexpr unsigned kBonusGroundSegments = 50;
constexpr float kBonusY = 458;
constexpr float kBonusScale = 0.8f;
constexpr float kBonusTilt = -10;
constexpr float kBonusRockSeconds = 1.5f;
constexpr float kBonusRock = 20;

// The anchor puts three quarters of the box left of the dialog's middle. Its right edge thus lies
// 87.5 to the right of the middle, and the chosen number follows there.
constexpr LabelSpec kInfoText{
    .size = 42, .outline = kBlackOutline, .anchor = {0.75f, 0.5f}, .box = {350, 50}, .align = Align::Right};
// Anchored at its left and not wrapped, so a longer number grows to the right, away from the text
// before it.
constexpr LabelSpec kRemainText{.size = 42,
                                .color = {255, 0, 0, 255},
                                .outline = kBlackOutline,
                                .anchor = Vec2::ANCHOR_MIDDLE_LEFT,
                                .wrap = false,
                                .name = "remain"};
// The label follows its text, so that the points after the arrow come right behind it.
constexpr LabelSpec kBeforeText{.size = 50,
                                .outline = kBlackOutline,
                                .position = {180, 126},
                                .anchor = Vec2::ANCHOR_BOTTOM_LEFT,
                                .box = {0, 60},
                                .wrap = false};
constexpr LabelSpec kAfterText{.size = 50,
                               .color = {112, 250, 7, 255},
                               .outline = kBlackOutline,
                               .anchor = Vec2::ANCHOR_MIDDLE_LEFT,
                               .wrap = false,
                               .name = "point"};
constexpr LabelSpec kRateText{.size = 42, .color = {176, 87, 53, 255}};

/// The points as the player reads them, with their thousands marked.
std::string pointsText(int64_t points)
{
    // The formatter takes only unsigned numbers, so the sign is taken off first and put back
    // after: -12500 becomes "-12,500".
    const std::string digits = formatUnsignedWithCommas(static_cast<uint64_t>(points < 0 ? -points : points));
    return points < 0 ? "-" + digits : digits;
}

} // namespace

DialogReferrerClaim* DialogReferrerClaim::createDialog(BaseScene* scene, int claimable, int rate)
{
    return autoreleased(new DialogReferrerClaim(scene, claimable, rate));
}

// A negative count becomes 0, which keeps the upper bound in stepBy from falling below the lower
// one, as std::clamp requires.
DialogReferrerClaim::DialogReferrerClaim(BaseScene* scene, int claimable, int rate)
    : ResultDialog(scene), claimable_(std::max(claimable, 0)), rate_(rate)
{
    setName("referrerClaim");
}

bool DialogReferrerClaim::create()
{
    setBackground("dialog1.png");
    addLabel(this, localized("referrer_claim"), DialogMessage::kTitle);
    addChoice();
    addPoints();
    CButton* ok = addButton(this, okButtonAt({571, 62}), [this] { onButtonOK(); });
    // The slider starts at 0, and a claim of nobody is not allowed. updateClaim turns the button
    // on once a friend is chosen.
    ok->setEnabled(false);
    addButton(this, cancelButtonAt({274, 62}), [this] { onButtonCancel(); });
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogReferrerClaim::addChoice()
{
    const float middle = getContentSize().width / 2;
    auto* ground = DrawNode::create();
    ground->setContentSize({2 * kBonusGroundRadius, 2 * kBonusGroundRadius});
    ground->drawSolidCircle({kBonusGroundRadius, kBonusGroundRadius}, kBonusGroundRadius, kBonusGroundSegments,
                            kBonusGround);
    addPlaced(this, ground, {.position = {middle, kBonusGroundY}, .name = "bonusground"});
    Sprite* bonus =
        addSprite(this, atlasMisc, "bonus", {.position = {middle, kBonusY}, .scale = kBonusScale, .name = "bonus"});
    // The rocking is relative to this tilt: from -10 degrees the picture turns by 20 to 10 and
    // then back. The two turns cancel out, so it does not drift however long it repeats.
    bonus->setRotation(kBonusTilt);
    bonus->runAction(RepeatForever::create(Sequence::create(RotateBy::create(kBonusRockSeconds, kBonusRock),
                                                            RotateBy::create(kBonusRockSeconds, -kBonusRock))));

    Label* info = addLabel(this, localized("referrer_info", claimable_), kInfoText.at({middle, kInfoY}));
    const Size infoSize = info->getContentSize();
    // A child of the text, placed 5 beyond its right edge in the text's own coordinates, so the
    // two stay together if the text is moved.
    addLabel(info, "0", kRemainText.at({infoSize.width + 5, infoSize.height / 2}));

    slider_ = addSlider(this, {.position = {middle, kSliderY}, .name = "slider"});
    // The slider's percent is a count of friends here. With 7 to claim it runs from 0 to 7, one
    // step for each friend.
    slider_->setMaxPercent(claimable_);
    slider_->addEventListener([this](ui::Slider* slider, ui::Slider::EventType) { updateClaim(slider->getPercent()); });
    addButton(this, {.frames = "btnadd", .position = {730, kSliderY}, .name = "plus", .focusOrder = 3},
              [this] { stepBy(1); });
    addButton(this, {.frames = "btnminus", .position = {115, kSliderY}, .name = "minus", .focusOrder = 4},
              [this] { stepBy(-1); });
}

void DialogReferrerClaim::addPoints()
{
    addSprite(this, atlasMisc, "point", {.position = {105, 155}, .scale = 0.6f});
    const std::string points = pointsText(MemberState::points.toInt64());
    // The text ends with the arrow, and the new total is attached at its measured right edge. The
    // gap stays the same whether the points have three digits or nine.
    Label* before = addLabel(this, points + " \u2192 ", kBeforeText);
    const Size size = before->getContentSize();
    // Starts with the same points as before the arrow, as nothing is chosen yet. updateClaim
    // replaces the text.
    addLabel(before, points, kAfterText.at({size.width, size.height / 2}));
    addLabel(this, localized("referrer_rate", rate_), kRateText.at({getContentSize().width / 2, 227}));
}

void DialogReferrerClaim::stepBy(int friends)
{
    // Steps past either end stay at the end, so with 5 to claim, plus at 5 leaves 5. While a claim
    // is under way the choice has to stay what was sent.
    if (!claiming_)
        slider_->setPercent(std::clamp(slider_->getPercent() + friends, 0, claimable_));
}

// The label named "remain" shows the friends chosen, not those left over. It and the points lie
// inside other labels, so they need the search through all children, while the OK button is a
// direct child.
void DialogReferrerClaim::updateClaim(int friends)
{
    if (auto* remain = getChildByName<Label>("remain", true))
        remain->setString(std::to_string(friends));
    if (auto* after = getChildByName<Label>("point", true)) {
        // Three friends at a rate of 500 add 1,500, so 10,000 points are shown as 11,500. This is
        // a preview only: the points that count come with the reply.
        const uint32_t added = static_cast<uint32_t>(friends) * static_cast<uint32_t>(rate_);
        after->setString(pointsText(MemberState::points.toInt64() + added));
    }
    if (auto* ok = getChildByName<CButton>("ok"))
        ok->setEnabled(friends != 0);
}

// The OK button stays lit while a claim is under way, but only the answer ends the dialog.
void DialogReferrerClaim::onButtonOK()
{
    acknowledgeInput();
    const int friends = slider_ ? slider_->getPercent() : 0;
    // The button may still be lit during a claim, so the flag is what stops a second request.
    if (claiming_ || friends == 0)
        return;
    // Set before the request goes out, so that the reply is what clears it, however soon it comes.
    // The slider needs disabling of its own, since the flag holds back only the buttons.
    claiming_ = true;
    slider_->setEnabled(false);
    HttpData::referrer(Claim, std::to_string(friends),
                       replyTo(this, [this](const WebReply& reply) { onClaimResult(reply); }));
}

// Closing before the answer would keep the opener from learning how many are left.
void DialogReferrerClaim::onButtonCancel()
{
    if (!claiming_)
        ResultDialog::onButtonCancel();
}

void DialogReferrerClaim::onClaimResult(const WebReply& reply)
{
    // Cleared first, for a failed reply as well as a good one.
    claiming_ = false;
    if (!reply.succeeded()) {
        // The server's own words are preferred, and the general network message stands in when it
        // sent none.
        const std::string& message = reply.msg();
        showToast(message.empty() ? localized("error_networkfailed") : message, kToastSeconds, ToastType::Failure);
        // A failure closes the dialog too, as cancelled, so another try begins with a newly opened
        // one.
        finish(DialogResult::Cancel);
        return;
    }
    // Applied before finishing, so that the points and remaining_ are already set when the opener
    // hears of the result.
    applyClaim(reply);
    finish(DialogResult::Confirm);
}

// In the order of the reply: offline, a later total replaces the points that were added, and online only the total
// counts.
void DialogReferrerClaim::applyClaim(const WebReply& reply)
{
    int added = 0;
    for (const XmlNode& element : reply.root()->children) {
        if (element.name == "addpoint") {
            added = XmlHandler::toInt(element.text);
            // A user id of 0 means playing offline, where the profile holds the balance. With
            // nothing stored, an addition of 1,500 gives 11,500 in both the profile and memory.
            // For other users the number only goes into the toast.
            if (MemberState::userId.toInt64() == 0) {
                ProfileSqlite& profile = *ProfileSqlite::getInstance();
                const int64_t points = profile.getInt64("Games_Point", kNewProfilePoints) + added;
                MemberState::points = points;
                profile.setInt64("Games_Point", points);
            }
        } else if (element.name == "point") {
            MemberState::points = XmlHandler::toInt64(element.text);
        } else if (element.name == "redeem") {
            // What is left to claim after this one, as the server counts it rather than worked out
            // from the slider.
            remaining_ = XmlHandler::toInt(element.text);
        }
    }
    showToast(localized("referrer_success", added), kToastSeconds, ToastType::Success);
}
