/*
 * Runs a coin purchase in a web page and turns the address at which it ends into a result.
 * create() builds the page and loads it; each finished load goes to onPageFinished, which passes
 * over addresses that are no return address and hands the others to succeed or fail. Success,
 * failure and leaving all end in onButtonCancel, so the caller learns of a purchase from
 * MemberState and not from the dialog's result.
 */
#include "dialogs/DialogPayment.h"

#include "app/App.h"
#include "dialogs/DialogMessage.h"
#include "dialogs/PaymentReturn.h"
#include "engine_ext/web/WebView.h"
#include "foundation/Configuration.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "net/HttpData.h"
#include "widgets/Sprites.h"

#include <fmt/printf.h>

using namespace ax;

namespace {

constexpr Size kPageSize{1024, 720};
constexpr Color4B kShade{0, 0, 0, 128};
/// What the service is told when its page opens.
constexpr int kPageOpened = 5;

} // namespace

DialogPayment* DialogPayment::createDialog(BaseScene* scene)
{
    return autoreleased(new DialogPayment(scene));
}

DialogPayment::DialogPayment(BaseScene* scene) : ResultDialog(scene)
{
    setName("payment");
}

std::string DialogPayment::pageAddress()
{
    // The language goes out as its enum value, so reordering that enum would change what the
    // service is told.
    return fmt::sprintf("%s?p=1&u=%d&l=%d", App::getConfig(Configuration::kPaymentPage), MemberState::userId.toInt(),
                        static_cast<int>(App::language));
}

bool DialogPayment::create()
{
    fillScreen();
    addPage();
    page_->loadURLClearCache(pageAddress(), true);
    HttpData::reportPayment(kPageOpened, "");
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogPayment::addPage()
{
    addPlate(this, {Vec2::ZERO, App::designSize}, kShade);

    page_ = addPlaced(this, ui::WebView::create(),
                      {.position = {App::designSize.width / 2, App::designSize.height / 2},
                       .size = kPageSize,
                       .name = "mycard",
                       .z = INT_MAX});
    page_->setOpenLinksExternally(true);
    page_->setOnDidFailLoading([this](ui::WebView*, std::string_view) { onButtonCancel(); });
    page_->setOnDidFinishLoading([this](ui::WebView*, std::string_view address) { onPageFinished(address); });
}

void DialogPayment::onPageFinished(std::string_view address)
{
    const std::optional<PaymentReturn> outcome = PaymentReturn::read(address);
    // A load can still finish after the dialog has closed, and must then change nothing.
    if (!outcome || !isShown())
        return;
    if (outcome->success)
        succeed(*outcome);
    else
        fail(*outcome);
}

void DialogPayment::succeed(const PaymentReturn& outcome)
{
    // The balance is replaced, not added to: add=100&now=350 sets 350 coins. Without "now=" the
    // coins stay as they are, and the 100 appears only in the message.
    if (outcome.balance)
        MemberState::coins = *outcome.balance;
    MemberState::paymentDone = true;
    App::playSound(SOUNDID::Cheer);
    // The web view is a native view above the engine's drawing and would cover the message box.
    page_->setVisible(false);
    auto* message = DialogMessage::createDialog(getScene(), DialogMessage::kOk, localized("app_name"),
                                                localized("payment_success", outcome.added, outcome.message));
    // The RefPtr keeps the dialog alive until the box is answered, by when it may have been
    // closed.
    message->onResult = [self = RefPtr(this)](DialogMessage*, DialogResult) {
        if (self->isShown())
            self->onButtonCancel();
    };
    message->show();
}

// A return address without any items also ends here, as success is false by default; the notice
// then shows the error number 0.
void DialogPayment::fail(const PaymentReturn& outcome)
{
    showNotice(NoticeType::Text, localized("app_name"),
               fmt::sprintf("%s(%d)", localized("payment_failed"), outcome.error));
    onButtonCancel();
}

bool DialogPayment::onTouch(TouchPhase phase, const Vec2& location)
{
    // The page takes the touches on it before the dialog hears of them.
    if (phase == TouchPhase::Began && !page_->getBoundingBox().containsPoint(location))
        onTouchOutside();
    return true;
}

// The box may outlive the dialog, which a failed load or a return address can close meanwhile.
void DialogPayment::onTouchOutside()
{
    if (!isShown())
        return;
    page_->setVisible(false);
    auto* question = DialogMessage::createDialog(getScene(), DialogMessage::kOk | DialogMessage::kCancel,
                                                 localized("app_name"), localized("payment_interrupt"));
    question->onResult = [self = RefPtr(this)](DialogMessage*, DialogResult result) {
        if (!self->isShown())
            return;
        // The page comes back whatever the answer, before a confirmation closes the dialog.
        self->page_->setVisible(true);
        if (result == DialogResult::Confirm)
            self->onButtonCancel();
    };
    ask(question);
}
