#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace standin {

/// A WebSocket server on the loopback address. It knows nothing of the game; its handlers and timers all run on its
/// one thread, and its operations may be called from any.
class SocketServer
{
public:
    /// Counted from 1.
    using Client = int;

    struct Handlers
    {
        std::function<void(Client)> onOpen;
        /// A binary message goes nowhere: the server closes the connection with code 1003.
        std::function<void(Client, const std::string&)> onText;
        std::function<void(Client)> onPing;
        /// With the client's close code and reason; code 0 when the connection just broke.
        std::function<void(Client, int code, const std::string& reason)> onClose;
    };

    /// Port 0 takes a free one. Throws when it cannot listen.
    explicit SocketServer(Handlers handlers, int port = 0);
    /// Drops every connection.
    ~SocketServer();

    int port() const;
    std::string url() const;

    /// One text message, in fragments of at most 64 bytes.
    void send(Client client, std::string text);
    /// The closing handshake, behind what has been sent.
    void close(Client client);
    /// Cuts the connection without a word.
    void drop(Client client);
    /// Runs the task on the server's thread.
    void runAfter(std::chrono::milliseconds delay, std::function<void()> task);

private:
    class Session;
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace standin
