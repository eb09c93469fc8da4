#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class BaseScene;
namespace ax {
class Node;
}

/// Serves the connection to the game server on the timers of the node that holds it: it takes one message at each
/// poll, answers the server's checks, and probes a server that has fallen silent. Everything else goes to its holder.
class ServerPump
{
public:
    /// How long a silence lasts before a probe: the whole keep-alive interval, or half of it while logging in.
    enum class Patience { Whole, Half };

    /// The holder owns the pump, and its timers run on the holder.
    explicit ServerPump(ax::Node* holder, Patience patience = Patience::Whole) : holder_(holder), patience_(patience) {}

    /// Starts afresh: what was heard on an earlier connection no longer counts.
    void start();
    void stop();
    /// While paused, messages wait; the probes go on.
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }

    /// Dropped when there is no connection.
    static void send(const std::string& message);
    /// Shows a server notice at once; a shorter message, or one whose text is blank, shows nothing.
    static void showNotice(BaseScene& scene, const std::string& message);
    /// Queues the notice of a lost connection, for the next scene to show.
    static void queueLostNotice(BaseScene& scene);

    /// Gets every message that is not about the connection itself.
    std::function<void(const std::string& message)> onMessage;
    /// The connection has closed or stayed silent. The pump has stopped and the failure sound played.
    std::function<void()> onLost;

private:
    void processMessage();
    void keepAlive();
    void giveUp();

    ax::Node* holder_;
    Patience patience_;
    bool paused_ = false;
    /// Milliseconds; none before the first message.
    std::optional<int64_t> lastMessageTime_;
    uint8_t misses_ = 0;
};
