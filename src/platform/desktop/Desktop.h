#pragma once

// What the game shows outside its own window: boxes, the file chooser, a toast, the browser. All of it works before
// that window exists.

#include "platform/desktop/MessageBoxTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FileChoice
{
    std::string title;
    /// Such as "*.png"; they match in any letter case.
    std::vector<std::string> patterns;
    std::string description;
};

/// Carries those things out. The functions below go through the current one, which a test can replace.
class Desktop
{
public:
    static Desktop& current();
    /// Null brings back the real desktop.
    static void replace(Desktop* desktop);

    virtual ~Desktop() = default;

    /// Waits until the box is closed. It stays above other windows.
    virtual ax::MBRESULT showMessageBox(const std::string& text, const std::string& title, ax::MBTYPE type) = 0;
    virtual std::optional<std::string> chooseFile(const FileChoice& choice) = 0;
    virtual void showToast(const std::string& text, unsigned millis) = 0;
    virtual bool openAddress(const std::string& url) = 0;
};

namespace ax {

/// A box with an OK button; waits until it is closed.
void messageBox(const std::string& text, const std::string& title);

} // namespace ax

/// Waits for the user's choice of one file: its full path, or nothing when the dialog was cancelled.
std::optional<std::string> openFileDialog(const FileChoice& choice);
/// The same for a JPEG or PNG picture.
std::optional<std::string> openPictureDialog();

/// A notice in the corner of the screen that is seen while the game is in the background. It stays at least a
/// second; an empty text or no time shows nothing.
void showToastWindow(const std::string& text, unsigned millis);

/// An http or https address, in any letter case, with something after the scheme.
bool isWebAddress(std::string_view url);
/// Hands a web address to the user's browser. Addresses often come from servers, and the desktop would start whatever
/// program claims another scheme, so any other text is refused and logged.
bool openURL(const std::string& url);
/// Opens the store's rating page of the product. Nothing happens for an id that is empty or not letters and digits.
void openStoreReview(const std::string& productId);
