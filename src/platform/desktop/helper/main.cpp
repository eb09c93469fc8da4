// zelomar-desktop: does for the game what needs GTK, one job to a run.
//
//   zelomar-desktop box TITLE TEXT TYPE
//   zelomar-desktop open TITLE DESCRIPTION PATTERN...
//   zelomar-desktop toast TEXT MILLISECONDS
//   zelomar-desktop scale FILE FORMAT WIDTH HEIGHT

#include "platform/desktop/helper/Commands.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

bool openDisplay()
{
    g_set_application_name("Zelomar Mahjong");
    // No accessibility bus is started for a window that is gone in seconds, unless the user asks for it.
    g_setenv("NO_AT_BRIDGE", "1", FALSE);
    // Only X11 lets a window choose its place and stay on top.
    gdk_set_allowed_backends("x11,*");
    // GTK does not get the arguments: it would take a text that begins with "--" for an option.
    return gtk_init_check(nullptr, nullptr);
}

bool run(std::string_view job, std::span<char*> words)
{
    if (job == "box" && words.size() == 3)
        return openDisplay() && showBox(words[0], words[1], static_cast<ax::MBTYPE>(std::atoi(words[2])));
    if (job == "open" && words.size() >= 2)
        return openDisplay() && chooseFile(words[0], words[1], words.subspan(2));
    if (job == "toast" && words.size() == 2)
        return openDisplay() && showToast(words[0], std::atoi(words[1]));
    if (job == "scale" && words.size() == 4)
        return scalePicture(words[0], words[1], std::atoi(words[2]), std::atoi(words[3]));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const bool succeeded = argc >= 2 && run(argv[1], {argv + 2, argv + argc}) && std::fflush(stdout) == 0;
    // GTK cannot be shut down, so the process ends with its windows and memory as they are.
    std::_Exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}
