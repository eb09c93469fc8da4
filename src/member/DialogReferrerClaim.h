#pragma once

#include "dialogs/BaseDialog.h"

struct WebReply;

namespace ax::ui {
class Slider;
}

/// Turns referred friends into points: a slider chooses how many of the claimable friends to redeem, the points are
/// shown before and after, and OK sends the claim. It reports Confirm once a claim has been granted, and then
/// `remainingCount` tells how many are left; Cancel when it was closed, or when the claim was refused, which leaves
/// everything as it was.
class DialogReferrerClaim : public ResultDialog<DialogReferrerClaim>
{
public:
    static DialogReferrerClaim* createDialog(BaseScene* scene, int claimable, int rate);

    int remainingCount() const { return remaining_; }

protected:
    bool create() override;
    void onButtonOK() override;
    void onButtonCancel() override;

private:
    DialogReferrerClaim(BaseScene* scene, int claimable, int rate);

    void addChoice();
    void addPoints();
    void stepBy(int friends);
    void updateClaim(int friends);
    void onClaimResult(const WebReply& reply);
    void applyClaim(const WebReply& reply);

    const int claimable_;
    const int rate_;
    int remaining_ = 0;
    /// A claim is on its way; the buttons wait for its answer.
    bool claiming_ = false;
    ax::ui::Slider* slider_ = nullptr;
};
