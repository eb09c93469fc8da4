#pragma once

#include <atomic>
#include <functional>
#include <thread>

/// Runs one task at a time on a thread of its own. Destroying it asks the task to stop and waits for it.
class WorkerThread
{
public:
    using Task = std::function<void(std::stop_token)>;

    /// An empty task is dropped, and so is one that comes while another runs.
    void start(Task task);
    /// The task sees it in its token, and ends when it looks.
    void requestStop() { thread_.request_stop(); }

private:
    std::atomic<bool> running_ = false;
    std::jthread thread_;
};
