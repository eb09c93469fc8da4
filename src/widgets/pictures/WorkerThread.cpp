#include "widgets/pictures/WorkerThread.h"

void WorkerThread::start(Task task)
{
    if (!task || running_.exchange(true))
        return;
    thread_ = std::jthread([this, task = std::move(task)](std::stop_token stop) {
        task(stop);
        running_ = false;
    });
}
