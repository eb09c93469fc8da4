#pragma once

#include "platform/desktop/Desktop.h"

/// Stands in for the desktop while it lives: nothing is shown or started, and every question has its answer ready.
class DesktopRecorder : public Desktop
{
public:
    struct Box
    {
        std::string text;
        std::string title;
        ax::MBTYPE type;
    };
    struct Toast
    {
        std::string text;
        unsigned millis;
    };

    DesktopRecorder();
    ~DesktopRecorder() override;

    ax::MBRESULT showMessageBox(const std::string& text, const std::string& title, ax::MBTYPE type) override;
    std::optional<std::string> chooseFile(const FileChoice& choice) override;
    void showToast(const std::string& text, unsigned millis) override;
    bool openAddress(const std::string& url) override;

    ax::MBRESULT boxAnswer = ax::MBRESULT::Ok;
    /// Nothing cancels the dialog.
    std::optional<std::string> chosenFile;

    std::vector<Box> boxes;
    std::vector<FileChoice> fileDialogs;
    std::vector<Toast> toasts;
    std::vector<std::string> openedUrls;
};
