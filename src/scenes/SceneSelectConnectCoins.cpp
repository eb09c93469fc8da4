/*
 * Handles what the online menu does with coins and points: buying, exchanging, the leader boards
 * and the purchase offer. A payment page that closes leads to askExchangeCoin, which goes on to
 * the exchange only if MemberState::paymentDone was set meanwhile, and the closing exchange rolls
 * the points label. The panel's button callbacks test serverPageOpen_ first, so presses during the
 * server page do nothing. The purchase offer joins the same path by clicking the coin button.
 */
#include "scenes/SceneSelectConnect.h"

#include "app/App.h"
#include "dialogs/DialogExchange.h"
#include "dialogs/DialogLeaderBoard.h"
#include "dialogs/DialogMessage.h"
#include "dialogs/DialogPayment.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "platform/engine/actions/Actions.h"
#include "scenes/PurchaseOffer.h"
#include "scenes/Rating.h"
#include "widgets/Buttons.h"
#include "widgets/CNumberAnim.h"

using namespace ax;

namespace {

constexpr Vec2 kCoinPlace{1160, 540};
constexpr Vec2 kExchangePlace{1160, 455};
constexpr Vec2 kBoardsPlace{1145, 150};
constexpr Vec2 kBoardsCaption{120, 62};
constexpr float kRollSeconds = 1;
constexpr float kRatingDelay = 1;
constexpr Vec2 kOfferPlace{74, 180};
constexpr int kOfferZ = 196;
constexpr float kToastSeconds = 3;

} // namespace

void SceneSelectConnect::addCoinButtons(Node* panel)
{
    addSceneButton(
        panel, {.atlas = &atlasLocale, .frames = "btncoin", .position = kCoinPlace, .name = "coin", .focusOrder = 6},
        [this](CButton*) {
            if (!serverPageOpen_)
                onButtonCoin();
        });
    addSceneButton(panel,
                   {.atlas = &atlasLocale,
                    .frames = "btnexchange",
                    .position = kExchangePlace,
                    .name = "exchange",
                    .focusOrder = 8},
                   [this](CButton*) {
                       if (!serverPageOpen_)
                           onButtonExchange();
                   });
}

void SceneSelectConnect::addBoardsButton(Node* panel)
{
    CButton* boards = addSceneButton(
        panel,
        {.atlas = &atlasSelect, .frames = "btnrank", .position = kBoardsPlace, .name = "leaderboard", .focusOrder = 9},
        [this](CButton*) {
            if (!serverPageOpen_)
                DialogLeaderBoard::createDialog(this, PlayerPool::Online)->show();
        });
    addCaptionFrames(boards, atlasLocale, "titlerank", kBoardsCaption);
}

void SceneSelectConnect::onButtonCoin()
{
    // Cleared before the page opens, so that a payment left over from an earlier visit cannot
    // bring up the exchange question.
    MemberState::paymentDone = false;
    if (!App::isEnabled(Feature::Payment))
        return;
    auto* page = DialogPayment::createDialog(this);
    page->onResult = [this](DialogPayment*, DialogResult) { askExchangeCoin(); };
    page->show();
}

void SceneSelectConnect::askExchangeCoin()
{
    // Reads and clears the flag in one step, so one payment asks at most once; a page closed
    // without a payment ends here.
    if (!std::exchange(MemberState::paymentDone, false))
        return;
    auto* question = DialogMessage::createDialog(this, DialogMessage::kOk | DialogMessage::kCancel,
                                                 localized("app_name"), localized("txt_askexchange"));
    question->onResult = [this](DialogMessage*, DialogResult result) {
        if (result == DialogResult::Confirm)
            onButtonExchange();
    };
    question->show();
}

void SceneSelectConnect::onButtonExchange()
{
    auto* exchange = DialogExchange::createDialog(this);
    // The dialog has written the points of its replies.
    exchange->onResult = [this](DialogExchange*, DialogResult) { rollPoints(); };
    exchange->show();
}

void SceneSelectConnect::rollPoints()
{
    // The search is recursive because the label need not be a direct child of the scene; without a
    // label nothing happens.
    if (auto* points = getChildByName<CNumberAnim>("point", true))
        points->setNumberNoDelay(MemberState::points, kRollSeconds);
}

void SceneSelectConnect::checkRatingSoon()
{
    // The scene itself runs the action, so the delayed call ends with the scene and its captured
    // pointer stays valid.
    runAction(
        Sequence::create(DelayTime::create(kRatingDelay), CallFunc::create([this] { Rating::checkRating(this); })));
}

SceneSelectConnect::~SceneSelectConnect()
{
    // The offer is a singleton that outlives the scene, and its callback captures this scene, so
    // the callback has to go first.
    PurchaseOffer::getInstance().clearResultCallback(this);
}

void SceneSelectConnect::addPurchaseOffer()
{
    // The states are ordered: below Offered there is no icon and no callback, from Offered on
    // there are both.
    if (MemberState::purchaseOfferState < PurchaseOffer::Offered)
        return;
    PurchaseOffer& offer = PurchaseOffer::getInstance();
    offer.setResultCallback(this, [this](int result) {
        // Goes through the button rather than straight to onButtonCoin, so that the
        // serverPageOpen_ test in the button's callback still applies.
        if (auto* coin = getChildByName<CButton>("coin", true); coin && result == PurchaseOffer::Buy)
            coin->simulateClick();
    });
    CButton* icon = offer.getIcon();
    icon->setPosition(kOfferPlace);
    addChild(icon, kOfferZ);
    if (MemberState::purchaseOfferState == PurchaseOffer::Claimable)
        showToast(localized("txt_purchaseclaim", localized("nickname20")), kToastSeconds, ToastType::Success);
}
