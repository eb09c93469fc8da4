#pragma once

#include "assets/Texture.h"

#include <functional>

class CButton;

namespace ax {
class Node;
}

/// The offer of the character that can be bought: a bouncing icon on the online menu, a poster that leads to the
/// payment page, a preview of the character's moods, and, once it has been paid for, the claim that unlocks it.
class PurchaseOffer
{
public:
    /// The character on offer.
    static constexpr int kRoleId = 20;
    /// What the poster reports.
    enum Result { Closed = 0, Claimed = 1, Buy = 2 };
    /// The member's state of the offer, as the log-in reply gives it.
    enum State { NoOffer = -1, Offered = 0, Claimable = 1 };

    static PurchaseOffer& getInstance();
    virtual ~PurchaseOffer() = default;

    /// The menu that shows the icon hears the poster's results until it clears them, whatever the poster does.
    void setResultCallback(const void* owner, std::function<void(int result)> callback);
    /// Only when the owner is still the one that set the callback.
    void clearResultCallback(const void* owner);

    CButton* getIcon();
    /// Not yet added to any parent.
    ax::Node* showPoster();
    bool isClaimPending() const { return claimPending_; }

protected:
    PurchaseOffer();

    void showPreview(ax::Node* poster);
    void claimRole(ax::Node* poster);

private:
    void report(int result);
    /// As its button "x" does.
    void close(ax::Node* poster);
    void addLeftPanel(ax::Node* poster);
    void addRightPanel(ax::Node* poster);
    void onClaimed();

    std::function<void(int)> onResult_;
    const void* owner_ = nullptr;
    Texture atlas_;
    bool claimPending_ = false;
};
