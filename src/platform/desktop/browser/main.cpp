// zelomar-web: one web page for the game, drawn off screen.
//
//   zelomar-web check           succeeds when the web libraries load
//   zelomar-web serve FOLDER    talks to the game over its input and output, which are one socket

#include "platform/desktop/browser/OffscreenPage.h"

#include <glib-unix.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// The game's socket, moved away from the standard input and output that the web libraries and their processes share.
int gameSocket = -1;

void takeSocket()
{
    gameSocket = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
    dup2(nothing, STDIN_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    close(nothing);
}

/// Waits for the socket: a game that has stopped reading holds the page still, which costs nothing.
void sendToGame(BrowserMessage kind, std::string_view body)
{
    const std::string bytes = encodeBrowserPacket(kind, body);
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t sent = send(gameSocket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            std::_Exit(EXIT_SUCCESS);
        done += static_cast<size_t>(sent);
    }
}

struct Server
{
    std::unique_ptr<OffscreenPage> page;
    BrowserPacketReader reader;
};

gboolean readFromGame(gint socket, GIOCondition, gpointer data)
{
    auto& server = *static_cast<Server*>(data);
    char chunk[1 << 16];
    const ssize_t size = recv(socket, chunk, sizeof chunk, 0);
    if (size < 0 && errno == EINTR)
        return G_SOURCE_CONTINUE;
    // The game has closed the page, or is gone.
    if (size <= 0)
        std::_Exit(EXIT_SUCCESS);
    server.reader.append({chunk, static_cast<size_t>(size)});
    while (auto packet = server.reader.next())
        server.page->handle(*packet);
    if (server.reader.isBroken())
        std::_Exit(EXIT_FAILURE);
    return G_SOURCE_CONTINUE;
}

int serve(const char* dataFolder)
{
    g_set_application_name("Zelomar Mahjong");
    g_setenv("NO_AT_BRIDGE", "1", FALSE);
    gdk_set_allowed_backends("x11,*");
    if (!gtk_init_check(nullptr, nullptr))
        return EXIT_FAILURE;
    Server server{std::make_unique<OffscreenPage>(sendToGame, dataFolder), {}};
    g_unix_fd_add(gameSocket, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), readFromGame, &server);
    gtk_main();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view job = argc >= 2 ? argv[1] : "";
    if (job == "check")
        return webkit_get_major_version() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    if (job == "serve" && argc == 3) {
        takeSocket();
        return gameSocket < 0 ? EXIT_FAILURE : serve(argv[2]);
    }
    return EXIT_FAILURE;
}
