#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace ax {

/// Runs tasks one after the other on a worker thread, and each one's completion afterwards on the main thread.
class AsyncTaskPool
{
public:
    static AsyncTaskPool* getInstance();
    ~AsyncTaskPool();

    void enqueue(std::function<void()> task, std::function<void()> completion = {});
    /// Drops the waiting tasks and waits for the running one. The pool can be used again afterwards.
    void stopTasks();

private:
    struct Job
    {
        std::function<void()> task;
        std::function<void()> completion;
    };

    void work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::jthread worker_;
};

} // namespace ax
