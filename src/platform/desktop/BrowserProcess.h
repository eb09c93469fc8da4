#pragma once

#include "platform/desktop/BrowserMessages.h"

#include <memory>
#include <optional>
#include <string>

/// The game's end of the browser program zelomar-web, which shows one page off screen and sends its pictures. The
/// program is a process of its own, so that the game starts without the web libraries and outlives a crash of them.
/// Nothing here waits for the program, but ending it.
class BrowserProcess
{
public:
    /// Nothing when the program cannot be started. The browser keeps its cookies and cache in the folder.
    static std::unique_ptr<BrowserProcess> start(const std::string& dataFolder);
    /// Whether the program and its libraries can run on this machine. It asks the program each time.
    static bool isInstalled();
    /// Tests point the game at another program; an empty path brings back the one built with the game.
    static void setProgram(std::string path);

    /// Ends the program.
    ~BrowserProcess();
    BrowserProcess(const BrowserProcess&) = delete;
    BrowserProcess& operator=(const BrowserProcess&) = delete;

    /// Kept until the socket takes it.
    void send(BrowserMessage kind, std::string_view body = {});
    /// The next message that has arrived, if any.
    std::optional<BrowserPacket> receive();
    /// The program has gone, or has broken the rules of the socket; nothing more comes.
    bool hasEnded() const { return ended_; }
    int processId() const { return process_; }

private:
    BrowserProcess(int socket, int process) : socket_(socket), process_(process) {}

    void flush();
    void readWaiting();
    void end();

    int socket_;
    int process_;
    std::string outgoing_;
    BrowserPacketReader incoming_;
    bool ended_ = false;
};
