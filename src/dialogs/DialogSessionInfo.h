#pragma once

#include "dialogs/BaseDialog.h"
#include "rules/LobbyMsg.h"

/// The details of one table of the lobby: its picture, winds, speed, rounds, stakes, time, progress, hands and note,
/// with a join button when a seat is free. Joining is left to the caller.
class DialogSessionInfo : public ResultDialog<DialogSessionInfo>
{
public:
    static DialogSessionInfo* createDialog(BaseScene* scene, const LobbySessionInfo& info);

protected:
    bool create() override;

private:
    DialogSessionInfo(BaseScene* scene, const LobbySessionInfo& info);

    void addTablePicture();
    void addRow(std::string_view caption, const ax::Rect& captionArea, const ax::Rect& box, const std::string& value);
    void addProgress();
    void addNote();

    LobbySessionInfo info_;
};
