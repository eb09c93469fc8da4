#pragma once

#include "dialogs/BaseDialog.h"

/// The news page: the list of items on the left and the chosen one, as a web page, on the right.
class DialogNews : public ResultDialog<DialogNews>
{
public:
    static DialogNews* createDialog(BaseScene* scene);
};
