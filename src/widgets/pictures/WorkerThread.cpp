#include "widgets/pictures/WorkerThread.h"

void WorkerThread::start(Task task)
{
    if (!task || running_.exchange(true))
        return;
    thread_ = std::jthread([this, task = std::move(task)](std::stop_token stop) {
        // A stop token is a handle, passed by value as the thread gives it.
        task(stop); // NOLINT(performance-unnecessary-value-param)
        running_ = false;
    });
}
