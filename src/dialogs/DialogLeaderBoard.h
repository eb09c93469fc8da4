#pragma once

#include "dialogs/BaseDialog.h"
#include "dialogs/PlayerPool.h"

/// The leaderboards: their kinds on the left, the chosen one's rows on the right. A row opens its player's card.
class DialogLeaderBoard : public ResultDialog<DialogLeaderBoard>
{
public:
    static DialogLeaderBoard* createDialog(BaseScene* scene, PlayerPool pool);
};
