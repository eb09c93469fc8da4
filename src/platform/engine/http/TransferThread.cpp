/*
 * Runs libcurl transfers on one thread, which alone touches `running_` while it lives. Other
 * threads only queue orders under `mutex_` and wake the loop. The loop carries the orders out,
 * lets libcurl work, reports what finished or stalled, and sleeps until there is activity or the
 * poll time is up. Reports are made without the lock, so a report may itself start or abort a
 * transfer.
 */
#include "platform/engine/http/TransferThread.h"

#include <algorithm>
#include <utility>

namespace ax::network {

namespace {

constexpr int kBusyPollMillis = 200;
constexpr int kIdlePollMillis = 60'000;

CURLM* createMultiHandle()
{
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

} // namespace

TransferThread::TransferThread(Report report)
    : report_(std::move(report)), multi_(createMultiHandle(), curl_multi_cleanup),
      thread_([this](const std::stop_token& stop) { run(stop); })
{
}

TransferThread::~TransferThread()
{
    // The stop is requested before the wake-up, so that the loop sees it on waking. `thread_` is
    // declared last and so is joined before the members it uses are destroyed.
    thread_.request_stop();
    curl_multi_wakeup(multi_.get());
}

void TransferThread::start(Ticket ticket, HttpRequest request)
{
    post([this, ticket, request = std::move(request)]() mutable {
        running_.try_emplace(ticket, multi_.get(), std::move(request));
    });
}

void TransferThread::abort(Ticket ticket)
{
    post([this, ticket] { running_.erase(ticket); });
}

void TransferThread::post(std::function<void()> order)
{
    const std::scoped_lock lock(mutex_);
    orders_.push_back(std::move(order));
    // A wake-up sent while the loop is not polling ends its next poll at once, so an order is not
    // left waiting for up to 60 seconds.
    curl_multi_wakeup(multi_.get());
}

void TransferThread::run(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        carryOutOrders();
        int active = 0;
        curl_multi_perform(multi_.get(), &active);
        reportFinished();
        reportStalled();
        curl_multi_poll(multi_.get(), nullptr, 0, running_.empty() ? kIdlePollMillis : kBusyPollMillis, nullptr);
    }
}

void TransferThread::carryOutOrders()
{
    std::unique_lock lock(mutex_);
    const auto orders = std::exchange(orders_, {});
    lock.unlock();
    for (const auto& order : orders)
        order();
}

void TransferThread::reportFinished()
{
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
        const auto entry = std::ranges::find_if(
            running_, [message](const auto& each) { return each.second.uses(message->easy_handle); });
        if (message->msg != CURLMSG_DONE || entry == running_.end())
            continue;
        // The result is read before the erase, because removing the handle from the multi handle
        // invalidates the message.
        report_(entry->first, entry->second.finish(message->data.result));
        running_.erase(entry);
    }
}

void TransferThread::reportStalled()
{
    for (auto entry = running_.begin(); entry != running_.end();) {
        if (entry->second.hasStalled()) {
            report_(entry->first, {});
            entry = running_.erase(entry);
        } else {
            ++entry;
        }
    }
}

} // namespace ax::network
