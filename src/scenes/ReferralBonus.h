#pragma once

#include "dialogs/BaseDialog.h"

class BaseScene;
class DialogReferrerClaim;
struct WebReply;

/// The referral bonus of the online and of the offline menu. On each entry the menu asks how many bonuses wait for the
/// player's own code, unless it already knows that some do; while they wait, a button "referrer" opens their claim at
/// the menu's rate. A code for which none wait is forgotten until the next start.
class ReferralBonus
{
public:
    enum class Menu { Online, Offline };

    ReferralBonus() = delete;

    /// For the end of a menu's entry. Nothing happens while referrals are off.
    static void check(BaseScene* scene, Menu menu);

    /// As the server last said; they are the program's, not a menu's.
    static inline int waiting = 0;
    static inline int onlineRate = 0;
    static inline int offlineRate = 0;

private:
    static void onCount(BaseScene* scene, Menu menu, const WebReply& reply);
    /// Adds the button, or removes it, to match the bonuses that wait.
    static void claimReferrer(BaseScene* scene, Menu menu);
    static void openClaim(BaseScene* scene, Menu menu);
    static void onClaimClosed(const DialogReferrerClaim& dialog, DialogResult result, Menu menu);
};
