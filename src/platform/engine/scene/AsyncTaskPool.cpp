#include "platform/engine/scene/AsyncTaskPool.h"

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"

namespace ax {

AsyncTaskPool* AsyncTaskPool::getInstance()
{
    static AsyncTaskPool pool;
    return &pool;
}

AsyncTaskPool::~AsyncTaskPool()
{
    stopTasks();
}

void AsyncTaskPool::enqueue(std::function<void()> task, std::function<void()> completion)
{
    const std::scoped_lock lock(mutex_);
    jobs_.push_back({std::move(task), std::move(completion)});
    if (!worker_.joinable())
        // A stop token is a handle, passed by value as the thread gives it.
        // NOLINTNEXTLINE(performance-unnecessary-value-param)
        worker_ = std::jthread([this](std::stop_token stop) { work(stop); });
    wake_.notify_one();
}

void AsyncTaskPool::stopTasks()
{
    // Both end after the lock is released: the worker is stopped and joined, then the jobs are freed.
    std::deque<Job> dropped;
    std::jthread worker;
    const std::scoped_lock lock(mutex_);
    dropped.swap(jobs_);
    worker.swap(worker_);
}

void AsyncTaskPool::work(std::stop_token stop) // NOLINT(performance-unnecessary-value-param): a handle, like a pointer
{
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job.task();
        // The task travels too, so that what it holds is released on the main thread.
        Director::getInstance()->getScheduler()->runOnAxmolThread([job = std::move(job)] {
            if (job.completion)
                job.completion();
        });
        lock.lock();
    }
}

} // namespace ax
