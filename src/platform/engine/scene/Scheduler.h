#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ax {

class Node;

/// Runs, once a frame and in this order, the nodes' updates, their timers, and the functions handed to the main
/// thread. Nodes use it through their own `schedule` operations; paused nodes are passed over.
class Scheduler
{
public:
    using Callback = std::function<void(float dt)>;

    /// The function runs on the main thread in the next frame, never inside this call. Safe from any thread.
    void runOnAxmolThread(std::function<void()> function);

    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    /// Replaces the target's timer of that key. A timer fires at most once a frame.
    void schedule(Node* target, std::string_view key, Callback callback, float interval, bool repeats);
    bool isScheduled(const Node* target, std::string_view key) const;
    void unschedule(const Node* target, std::string_view key);
    void unscheduleAllForTarget(const Node* target);

    void update(float dt);
    /// Forgets the functions that wait for the main thread.
    void removeAllPendingFunctions();

private:
    struct Timer
    {
        /// Null once the timer is cancelled.
        Node* target;
        std::string key;
        Callback callback;
        float interval;
        bool repeats;
        float elapsed = 0;
    };
    using Timers = std::vector<std::shared_ptr<Timer>>;

    static void cancel(Timers& timers, const std::function<bool(const Timer&)>& matches);
    void run(const Timers& timers, float dt);
    std::vector<std::function<void()>> takePendingFunctions();

    Timers updates_;
    Timers timers_;
    std::mutex mutex_;
    std::vector<std::function<void()>> pendingFunctions_;
};

} // namespace ax
