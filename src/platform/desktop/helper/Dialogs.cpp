/*
 * Shows GTK dialogs and prints the user's choice to standard output. showBox and chooseFile build
 * their dialog and run it through runInFront, which blocks until there is an answer. GTK must have
 * been initialised before. The output ends without a newline, and the return value tells whether
 * an answer was printed.
 */
#include "platform/desktop/helper/Commands.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <vector>

namespace {

using ax::MBRESULT;
using ax::MBTYPE;

struct Button
{
    /// One of GTK's own captions, which it has in the user's language.
    const char* caption;
    // Doubles as GTK's response number and must be above zero, since GTK's own responses are
    // negative.
    MBRESULT result;
};

constexpr Button kOk{"_OK", MBRESULT::Ok};
constexpr Button kCancel{"_Cancel", MBRESULT::Cancel};
constexpr Button kYes{"_Yes", MBRESULT::Yes};
constexpr Button kNo{"_No", MBRESULT::No};

/// Escape stands for the first, and Enter for the last.
std::vector<Button> buttonsOf(MBTYPE type)
{
    switch (type) {
    case MBTYPE::OkCancel:
        return {kCancel, kOk};
    case MBTYPE::YesNoCancel:
        return {kCancel, kNo, kYes};
    case MBTYPE::YesNo:
        return {kNo, kYes};
    default:
        return {kOk};
    }
}

const char* translated(const char* caption)
{
    // Looks in GTK's own catalogue; without a translation the caption comes back unchanged.
    return g_dgettext("gtk30", caption);
}

int runInFront(GtkWidget* dialog, const char* title, int defaultResponse)
{
    gtk_window_set_title(GTK_WINDOW(dialog), title);
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_skip_taskbar_hint(GTK_WINDOW(dialog), FALSE);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), defaultResponse);
    return gtk_dialog_run(GTK_DIALOG(dialog));
}

// The pattern must already be in lower case, as chooseFile makes it. "IMG_1.JPG" becomes
// "img_1.jpg" and so matches "*.jpg"; letters beyond ASCII keep their case.
gboolean matchesNoCase(const GtkFileFilterInfo* file, gpointer pattern)
{
    g_autofree char* name = g_ascii_strdown(file->display_name, -1);
    return g_pattern_match_simple(static_cast<const char*>(pattern), name);
}

} // namespace

bool showBox(const char* title, const char* text, MBTYPE type)
{
    // Passed through "%s", so that a percent sign in the title is shown and not read as a format.
    GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_INFO, GTK_BUTTONS_NONE, "%s", title);
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(box), "%s", text);
    const std::vector<Button> buttons = buttonsOf(type);
    for (const Button& button : buttons)
        gtk_dialog_add_button(GTK_DIALOG(box), translated(button.caption), static_cast<int>(button.result));

    const int response = runInFront(box, title, static_cast<int>(buttons.back().result));
    // Closing the box gives a negative response, for which the first button's result is printed:
    // Cancel for YesNoCancel, No for YesNo.
    return std::printf("%d", response > 0 ? response : static_cast<int>(buttons.front().result)) > 0;
}

bool chooseFile(const char* title, const char* description, std::span<char*> patterns)
{
    GtkWidget* dialog =
        gtk_file_chooser_dialog_new(title, nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, translated("_Cancel"),
                                    GTK_RESPONSE_CANCEL, translated("_Open"), GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, description);
    // Cameras name their files "*.JPG", which GTK's own patterns would hide.
    for (const char* pattern : patterns)
        gtk_file_filter_add_custom(filter, GTK_FILE_FILTER_DISPLAY_NAME, matchesNoCase, g_ascii_strdown(pattern, -1),
                                   g_free);
    gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), filter);

    if (runInFront(dialog, title, GTK_RESPONSE_ACCEPT) != GTK_RESPONSE_ACCEPT)
        return false;
    g_autofree char* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
    // The path is null when the choice has no local file name, which counts as failure.
    return path && std::fputs(path, stdout) >= 0;
}
