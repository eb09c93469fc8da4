#pragma once

#include "dialogs/BaseDialog.h"

#include <string>

namespace ax::ui {
class EditBox;
}

/// Guards a step that cannot be undone: it confirms only when the player types the sum of the two numbers that it
/// shows. A wrong answer empties the box and keeps the sum.
class DialogReset : public ResultDialog<DialogReset>
{
public:
    enum class Mode { OfflineRecord = 0 };

    static DialogReset* createDialog(BaseScene* scene, Mode mode);

    /// The two numbers. Their digits never carry, so the sum has three digits as well.
    struct Sum
    {
        int first;
        int second;
    };
    static Sum drawSum();

protected:
    bool create() override;
    /// Also for the confirm keys.
    void onButtonOK() override;

private:
    DialogReset(BaseScene* scene, Mode mode);

    Mode mode_;
    std::string expected_;
    ax::ui::EditBox* answer_ = nullptr;
};
