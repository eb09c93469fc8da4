/*
 * Shows boxes, file dialogs and toasts, and opens addresses, through a replaceable `Desktop`. The
 * free functions check or fill in their arguments and then call the current one. The real one
 * hands each task to another program: it waits for the output where an answer is needed, and only
 * launches the program for toasts and addresses.
 */
#include "platform/desktop/Desktop.h"

#include "platform/desktop/Process.h"
#include "platform/engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include <strings.h>

namespace {

constexpr unsigned kShortestToastMillis = 1000;

/// Leaves the windows to a program of their own, so that the game neither loads GTK nor shares a loop with it.
class LinuxDesktop : public Desktop
{
public:
    ax::MBRESULT showMessageBox(const std::string& text, const std::string& title, ax::MBTYPE type) override
    {
        // The helper prints the number of an `MBRESULT`, so an output of "6" becomes `Yes`.
        if (const auto answer = runProgram({program(), "box", title, text, std::to_string(static_cast<int>(type))}))
            return static_cast<ax::MBRESULT>(std::atoi(answer->c_str()));
        // Without a display the terminal is the only way to tell the user.
        ax::logWarning("{}: {}", title, text);
        // With no answer, only a box that has nothing but OK counts as confirmed. The others give
        // `Cancel`, even `YesNo`, which has no such button.
        return type == ax::MBTYPE::Ok ? ax::MBRESULT::Ok : ax::MBRESULT::Cancel;
    }

    std::optional<std::string> chooseFile(const FileChoice& choice) override
    {
        CommandLine command{program(), "open", choice.title, choice.description};
        // Each pattern becomes an argument of its own after the description, so the helper must
        // take any number of them.
        command.insert(command.end(), choice.patterns.begin(), choice.patterns.end());
        return runProgram(command);
    }

    void showToast(const std::string& text, unsigned millis) override
    {
        launchProgram({program(), "toast", text, std::to_string(millis)});
    }

    bool openAddress(const std::string& url) override { return launchProgram({"xdg-open", url}); }

private:
    static std::string program() { return companionProgram("zelomar-desktop"); }
};

// Not owned: whoever sets it must keep the object alive until it is replaced again.
constinit std::atomic<Desktop*> replacement = nullptr;

constexpr std::string_view kStorePage = "ms-windows-store://review/?productid=";

bool startsWithNoCase(std::string_view text, std::string_view start)
{
    // The length is tested first because a view need not end in a zero byte, and the comparison
    // could otherwise read past it.
    return text.size() >= start.size() && strncasecmp(text.data(), start.data(), start.size()) == 0;
}

} // namespace

Desktop& Desktop::current()
{
    static LinuxDesktop real;
    // Read once, so that the test for null and the use see the same pointer even if another thread
    // replaces it in between.
    Desktop* desktop = replacement;
    return desktop ? *desktop : real;
}

void Desktop::replace(Desktop* desktop)
{
    replacement = desktop;
}

void ax::messageBox(const std::string& text, const std::string& title)
{
    Desktop::current().showMessageBox(text, title, MBTYPE::Ok);
}

std::optional<std::string> openFileDialog(const FileChoice& choice)
{
    return Desktop::current().chooseFile(choice);
}

std::optional<std::string> openPictureDialog()
{
    return openFileDialog({.title = "Open", .patterns = {"*.jpg", "*.png"}, .description = "Images files"});
}

void showToastWindow(const std::string& text, unsigned millis)
{
    // A time of 300 is raised to 1000, while 0 shows nothing instead of being raised.
    if (!text.empty() && millis > 0)
        Desktop::current().showToast(text, std::max(millis, kShortestToastMillis));
}

bool isWebAddress(std::string_view url)
{
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(url, scheme))
            return url.size() > scheme.size() && url.find('\0') == std::string_view::npos;
    }
    return false;
}

bool openURL(const std::string& url)
{
    if (isWebAddress(url))
        return Desktop::current().openAddress(url);
    ax::logWarning("not opened, as it is no web address: {}", url);
    return false;
}

void openStoreReview(const std::string& productId)
{
    // Takes an unsigned char because `isalnum` is undefined for negative values, which bytes above
    // 127 could become.
    const auto isIdCharacter = [](unsigned char c) { return std::isalnum(c) != 0; };
    if (!productId.empty() && std::ranges::all_of(productId, isIdCharacter))
        Desktop::current().openAddress(std::string(kStorePage) + productId);
}
