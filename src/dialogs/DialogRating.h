#pragma once

#include "dialogs/BaseDialog.h"

/// Asks the player to rate the game in the store: a picture with stars that fly into their places, a short text and
/// two buttons. It tells which button was used and opens nothing itself: Confirm for the store, Cancel for later.
class DialogRating : public ResultDialog<DialogRating>
{
public:
    static DialogRating* createDialog(BaseScene* scene);

protected:
    bool create() override;

private:
    explicit DialogRating(BaseScene* scene);

    void addStars(ax::Node* picture);
    /// A second after the dialog opens, a slowly turning light fades in behind it.
    void showLight();
};
