#pragma once

#include "dialogs/BaseDialog.h"

#include <string_view>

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

    /// The page of the service for the signed-in member, in the interface language.
    static std::string pageAddress();

    /// Reads an address that a page has finished loading.
    void onPageFinished(std::string_view address);
    void onTouchOutside();

protected:
    bool create() override;
    bool onTouch(TouchPhase phase, const ax::Vec2& location) override;

private:
    explicit DialogPayment(BaseScene* scene);

    void addPage();
    void succeed(const PaymentReturn& outcome);
    void fail(const PaymentReturn& outcome);

    ax::ui::WebView* page_ = nullptr;
};
