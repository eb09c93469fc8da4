/*
 * Each call is appended to a public list and answered at once from what the test has set
 * beforehand, and opening an address succeeds every time. The object passes itself to `replace`
 * when made, and null when destroyed.
 */
#include "support/desktop/DesktopRecorder.h"

DesktopRecorder::DesktopRecorder()
{
    replace(this);
}

DesktopRecorder::~DesktopRecorder()
{
    replace(nullptr);
}

ax::MBRESULT DesktopRecorder::showMessageBox(const std::string& text, const std::string& title, ax::MBTYPE type)
{
    boxes.push_back({text, title, type});
    return boxAnswer;
}

std::optional<std::string> DesktopRecorder::chooseFile(const FileChoice& choice)
{
    fileDialogs.push_back(choice);
    return chosenFile;
}

void DesktopRecorder::showToast(const std::string& text, unsigned millis)
{
    toasts.push_back({text, millis});
}

bool DesktopRecorder::openAddress(const std::string& url)
{
    openedUrls.push_back(url);
    return true;
}
