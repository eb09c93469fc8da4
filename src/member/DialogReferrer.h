#pragma once

#include "dialogs/BaseDialog.h"

#include <string>

struct WebReply;
namespace ax::ui {
class WebView;
}

/// The invitation to bring friends: the player's own referral code with a button that copies it, how many friends it
/// has brought, the invitation link as a QR code that copies the link when clicked, and the referral homepage. It asks
/// the server once for each opening; the labels show "-" until a reply fills them.
class DialogReferrer : public ResultDialog<DialogReferrer>
{
public:
    /// Of the kept reply, which the dialog reads before it asks.
    static constexpr const char* kCacheName = "referrer";

    static DialogReferrer* createDialog(BaseScene* scene);

protected:
    bool create() override;
    bool onKeyboard(KeyAction action, KeyCode key) override;

private:
    explicit DialogReferrer(BaseScene* scene);

    void addPageA();
    void addPageB();
    void requestInformation();
    void onReferrerResult(const WebReply& reply);
    void showInvitation(const std::string& link);
    void copyCode();
    void copyLink();

    std::string link_;
    ax::ui::WebView* homepage_ = nullptr;
};
