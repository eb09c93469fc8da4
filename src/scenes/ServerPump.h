#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class BaseScene;

/// Serves the connection to the game server on a scene's timers: it takes one message at each poll, answers the
/// server's checks, shows its notices, and probes a server that has fallen silent.
class ServerPump
{
public:
    /// The scene owns the pump.
    explicit ServerPump(BaseScene* scene) : scene_(scene) {}

    void start();
    void stop();
    /// While paused, messages wait; the probes go on.
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }

    /// Dropped when there is no connection.
    static void send(const std::string& message);

    /// Gets every message that is not about the connection itself.
    std::function<void(const std::string& message)> onMessage;
    /// The connection has closed or stayed silent. The pump has stopped, and a notice waits for the next scene.
    std::function<void()> onLost;

private:
    void processMessage();
    void keepAlive();
    void giveUp();

    BaseScene* scene_;
    bool paused_ = false;
    /// Milliseconds; none before the first message.
    std::optional<int64_t> lastMessageTime_;
    uint8_t misses_ = 0;
};
