#pragma once

#include "dialogs/BaseDialog.h"

#include <string_view>

class DialogMessage;
struct PaymentReturn;

namespace ax::ui {
class WebView;
}

/// The payment service's page for buying coins, in a web view over the dimmed screen. The service ends a purchase at
/// a return address (`PaymentReturn`); the dialog then sets the coin balance, tells the player and closes. A touch
/// beside the page asks whether to leave the purchase.
class DialogPayment : public ResultDialog<DialogPayment>
{
public:
    static DialogPayment* createDialog(BaseScene* scene);
    ~DialogPayment() override;
    void onExit() override;

    /// The page of the service for the signed-in member, in the interface language.
    static std::string pageAddress();

    /// Reads an address that a page has finished loading.
    void onPageFinished(std::string_view address);
    void onTouchOutside();

    using ResultDialog::hide;
    /// Closes the question whether to leave the purchase too, which can no longer be answered.
    void hide(ax::ActionInterval* action) override;

protected:
    bool create() override;
    bool onTouch(TouchPhase phase, const ax::Vec2& location) override;

private:
    explicit DialogPayment(BaseScene* scene);

    void addPage();
    void succeed(const PaymentReturn& outcome);
    void fail(const PaymentReturn& outcome);

    ax::ui::WebView* page_ = nullptr;
    /// Open while the player is asked whether to leave; its answer holds this dialog in turn.
    ax::RefPtr<DialogMessage> question_;
};
