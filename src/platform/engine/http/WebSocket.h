#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace ax::network {

/// One WebSocket connection ("ws://", or "wss://" with the server verified), run on a thread of its own.
/// It connects when it is made and never again.
class WebSocket
{
public:
    /// Called on the connection's thread. Either `onClose` or `onError` comes last, exactly once.
    struct Handlers
    {
        std::function<void()> onOpen;
        std::function<void(std::string)> onMessage;
        /// The open connection has ended, in whatever way.
        std::function<void()> onClose;
        /// It could not be opened, or the server broke the protocol.
        std::function<void()> onError;
    };

    WebSocket(std::string url, std::chrono::milliseconds pingInterval, Handlers handlers);
    /// Drops the connection without waiting for the server; no handler runs afterwards.
    ~WebSocket();

    /// Queues one text frame; false when the connection is not open.
    bool send(std::string text);
    /// Starts the closing handshake, with code 1000, behind the frames already queued.
    void close();

    class Connection;

private:
    std::shared_ptr<Connection> connection_;
    std::thread thread_;
};

} // namespace ax::network
