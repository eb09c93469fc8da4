#pragma once

#include "dialogs/BaseDialog.h"

/// The options of the offline table. The speed and the switch for the swap offer take effect at once, also when the
/// dialog is then cancelled; the cloth is stored on confirming. Storing the speed is left to the caller.
class DialogOptionOffline : public ResultDialog<DialogOptionOffline>
{
public:
    static DialogOptionOffline* createDialog(BaseScene* scene);

protected:
    bool create() override;
    void onButtonOK() override;

private:
    explicit DialogOptionOffline(BaseScene* scene);

    void addSpeedChoice();
};
