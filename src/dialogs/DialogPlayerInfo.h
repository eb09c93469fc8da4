#pragma once

#include "dialogs/BaseDialog.h"
#include "dialogs/PlayerPool.h"

/// The card of another player: picture, level, name and the records that the server sends.
class DialogPlayerInfo : public BaseDialog
{
public:
    /// The key is a member's number in decimal, or an offline player's id.
    static DialogPlayerInfo* createDialog(BaseScene* scene, const std::string& key, PlayerPool pool);
};
