#pragma once

#include "dialogs/BaseDialog.h"

/// Tells the player which package the web pages need. The game installs nothing itself: "ok" looks for the runtime
/// again and confirms when it is there, and otherwise the prompt stays.
class DialogEdgeInstall : public ResultDialog<DialogEdgeInstall>
{
public:
    static DialogEdgeInstall* createDialog(BaseScene* scene);

    /// The endless shake of the frame "edge", here and on the buttons that open the prompt.
    static void wiggle(ax::Node* icon);
    /// Opens the prompt over the scene; whatever its answer, it hides the scene's node "edge" and then runs `then`.
    static void openFor(BaseScene* scene, std::function<void()> then = {});

protected:
    bool create() override;
    void onButtonOK() override;

private:
    explicit DialogEdgeInstall(BaseScene* scene);

    void addLink();
};
