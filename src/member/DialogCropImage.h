#pragma once

#include "dialogs/BaseDialog.h"

namespace ax {
class Image;
}

/// Lets the member cut a square out of a picture for an avatar, and turn it by quarter turns. OK saves the square as a
/// 200 x 200 JPEG and confirms with its path; the path is empty when nothing could be saved. Cancel gives no path.
class DialogCropImage : public ResultDialog<DialogCropImage, const std::string&>
{
public:
    /// The caller keeps the picture alive until the result; the dialog shows a copy of it.
    static DialogCropImage* createDialog(BaseScene* scene, const ax::Image* picture);

protected:
    bool create() override;
    void onButtonOK() override;

private:
    DialogCropImage(BaseScene* scene, const ax::Image* picture);

    void onButtonRotate();

    const ax::Image* picture_;
    bool saving_ = false;
};
