/*
 * Starts requests on the shared client and keeps the ticket of each one under way. An answer first
 * removes its ticket, then reaches one of the two callbacks; the destructor cancels whatever
 * tickets remain.
 */
#include "platform/engine/http/Downloader.h"

namespace ax::network {

namespace {

constexpr int kTimeoutSeconds = 45;

} // namespace

Downloader::~Downloader()
{
    // The pending callbacks capture this object, so none may run after it is gone.
    for (const HttpClient::Ticket ticket : tasks_)
        HttpClient::getInstance()->cancel(ticket);
}

void Downloader::createDownloadDataTask(std::string url)
{
    // The slot comes first so that the callback can capture it; list iterators survive other
    // insertions and removals.
    const auto task = tasks_.emplace(tasks_.end());
    *task = HttpClient::getInstance()->send({.url = std::move(url), .timeoutSeconds = kTimeoutSeconds},
                                            [this, task](HttpResponse& response) {
                                                // Must precede the report, after which this object
                                                // may no longer exist.
                                                tasks_.erase(task);
                                                report(response);
                                            });
}

void Downloader::report(HttpResponse& response) const
{
    // Copies are called, because a callback may replace itself or destroy this object.
    if (response.isOk()) {
        if (const auto callback = onDataTaskSuccess)
            callback(response.body);
    } else if (const auto callback = onTaskError) {
        callback();
    }
}

} // namespace ax::network
