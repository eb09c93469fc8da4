/*
 * Fetches the number of waiting referral bonuses, keeps it with the two rates in static fields,
 * and makes the claim button match it. A check that already knows of waiting bonuses goes straight
 * to the button; otherwise the server's reply fills the fields first. The button opens the claim
 * dialog, whose confirmed result replaces the count and runs the button step again. Both menus
 * share the count, so a claim in one also holds in the other.
 */
#include "scenes/ReferralBonus.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "app/WebReply.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "member/DialogReferrerClaim.h"
#include "net/HttpData.h"
#include "platform/engine/actions/Actions.h"
#include "widgets/Buttons.h"
#include "widgets/CNumberAnim.h"

using namespace ax;

namespace {

enum ReferrerType { Count = 3 };

constexpr std::string_view kButtonName = "referrer";
constexpr Vec2 kOnlinePlace{350, 70};
// The offline stage takes touches for its character, and the button to change it stands beside; the floor below the
// start button is free.
constexpr Vec2 kOfflinePlace{555, 56};
constexpr int kButtonFocusOrder = 7;
constexpr float kPointsRollSeconds = 1;
constexpr LabelSpec kCaption{.size = 26, .outline = {{58, 21, 18, 255}, 2}, .box = {180, 44}};

} // namespace

void ReferralBonus::check(BaseScene* scene, Menu menu)
{
    if (!App::referrer)
        return;
    if (waiting > 0) {
        claimReferrer(scene, menu);
        return;
    }
    if (App::myReferrerId.empty())
        return;
    HttpData::referrer(Count, App::myReferrerId,
                       replyTo(scene, [scene, menu](const WebReply& reply) { onCount(scene, menu, reply); }));
}

void ReferralBonus::onCount(BaseScene* scene, Menu menu, const WebReply& reply)
{
    // A failed reply changes nothing: the code is still there, and the next check asks again.
    if (!reply.succeeded())
        return;
    for (const XmlNode& element : reply.root()->children) {
        if (element.name == "count") {
            waiting = XmlHandler::toInt(element.text);
            if (waiting == 0)
                App::myReferrerId.clear();
        } else if (element.name == "rate") {
            // A rate that the reply does not give keeps its last value instead of falling to 0.
            if (element.attributes.contains("online"))
                onlineRate = XmlHandler::toInt(element.attribute("online"));
            if (element.attributes.contains("offline"))
                offlineRate = XmlHandler::toInt(element.attribute("offline"));
        }
    }
    // After the loop, so that the count is settled in whatever order the elements came.
    claimReferrer(scene, menu);
}

void ReferralBonus::claimReferrer(BaseScene* scene, Menu menu)
{
    Node* button = scene->getChildByName(kButtonName);
    if (waiting <= 0) {
        if (button) {
            // The action removes the button only when it runs. Without its name, the button on its
            // way out is not found by a later lookup, which would otherwise take it for a live one
            // and add none.
            button->setName("");
            button->runAction(RemoveSelf::create());
        }
        return;
    }
    // One button is enough: openClaim reads the count and the rate at the click, so a changed
    // count needs no new button.
    if (button)
        return;
    CButton* claim = addSceneButton(scene,
                                    {.normal = "btnclaim",
                                     .position = menu == Menu::Online ? kOnlinePlace : kOfflinePlace,
                                     .name = kButtonName,
                                     .focusOrder = kButtonFocusOrder,
                                     .z = 1},
                                    [scene, menu] { openClaim(scene, menu); });
    addCaption(claim, localized("referrer_claim"), kCaption);
}

void ReferralBonus::openClaim(BaseScene* scene, Menu menu)
{
    const int rate = menu == Menu::Online ? onlineRate : offlineRate;
    auto* dialog = DialogReferrerClaim::createDialog(scene, waiting, rate);
    dialog->onResult = [menu](DialogReferrerClaim* closed, DialogResult result) {
        onClaimClosed(*closed, result, menu);
    };
    dialog->show();
}

// A refusal reports Cancel, which keeps the count, the code and the button.
void ReferralBonus::onClaimClosed(const DialogReferrerClaim& dialog, DialogResult result, Menu menu)
{
    if (result != DialogResult::Confirm)
        return;
    waiting = dialog.remainingCount();
    if (waiting == 0)
        App::myReferrerId.clear();
    BaseScene* scene = dialog.getScene();
    // The new count is stored by now, so without a scene only the display is skipped.
    if (!scene)
        return;
    if (auto* points = scene->getChildByName<CNumberAnim>("point", true))
        points->setNumberNoDelay(MemberState::points, kPointsRollSeconds);
    claimReferrer(scene, menu);
}
