#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace ax::network {
class WebSocket;
}

/// The connection to a game server. Incoming messages wait in a list that the scenes poll; changes of state reach a
/// callback on the main thread, from which alone this class is used. Instances come from a pool and are never deleted.
class WSNetwork
{
public:
    enum class STATUS { OPEN = 1, CLOSED = 2, ERROR = 3, DECODE_FAILED = -1, TAG_MISMATCH = -2 };
    enum class Mode { Plain, Scrambled };
    using StatusCallback = std::function<void(WSNetwork*, STATUS)>;

    /// The last entry of the list when a connection that was open has ended.
    static constexpr std::string_view kCloseMarker = "--";

    static void startup();
    /// Drops every connection; nothing is reported any more.
    static void shutdown();
    /// The first idle instance, or a new one; null before `startup`.
    static WSNetwork* acquire();

    ~WSNetwork();

    /// Ignored unless the instance is idle. The outcome is `OPEN` or `ERROR`. An empty callback keeps the present one.
    void connect(const std::string& url, StatusCallback callback, Mode mode = Mode::Scrambled);
    /// False when the connection is not open.
    bool send(std::string_view payload);
    /// The oldest message; empty when there is none.
    std::string popMessage();
    /// Starts closing an open connection, without waiting. An attempt to connect just ends, unreported.
    void close();
    /// The callback clears itself after `CLOSED` or `ERROR`.
    void setStatusCallback(StatusCallback callback);

    bool isOpen() const { return state_ == State::Open; }

private:
    enum class State { Idle, Connecting, Open, Closing };

    WSNetwork();

    void dropTransport();
    void deliverStatus(STATUS status);

    // On the transport's thread.
    void onOpen();
    void onMessage(std::string text);
    void onClose();
    void onError();
    void postStatus(STATUS status);
    void append(std::string message);

    std::unique_ptr<ax::network::WebSocket> transport_;
    StatusCallback statusCallback_;
    Mode mode_ = Mode::Scrambled;
    std::atomic<State> state_ = State::Idle;
    /// Tells the statuses of the present transport from those of earlier ones.
    unsigned generation_ = 0;

    std::mutex incomingMutex_;
    std::deque<std::string> incoming_;
};
