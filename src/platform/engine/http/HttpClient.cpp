/*
 * Keeps callbacks by ticket while a transfer thread does the network work. An answer is passed to
 * the scheduler, which delivers it by taking the callback out of the map. Whoever takes the entry
 * first decides, so a cancelled ticket's answer finds nothing to call. The mutex guards the map,
 * the ticket counter and the thread pointer.
 */
#include "platform/engine/http/HttpClient.h"

#include "platform/engine/http/TransferThread.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"

#include <utility>

namespace ax::network {

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpClient* HttpClient::getInstance()
{
    // Never destroyed: global downloaders cancel their requests while the program ends.
    static auto* instance = new HttpClient;
    return instance;
}

HttpClient::Ticket HttpClient::send(HttpRequest request, Callback callback)
{
    const std::scoped_lock lock(mutex_);
    // Started by the first request, and again by the first one after a shutdown.
    if (!transfers_) {
        transfers_ = std::make_unique<TransferThread>([this](Ticket ticket, HttpResponse response) {
            Director::getInstance()->getScheduler()->runOnAxmolThread(
                [this, ticket, response = std::move(response)]() mutable { deliver(ticket, response); });
        });
    }
    // Counting starts at 1.
    const Ticket ticket = ++lastTicket_;
    callbacks_.emplace(ticket, std::move(callback));
    transfers_->start(ticket, std::move(request));
    return ticket;
}

void HttpClient::cancel(Ticket ticket)
{
    // Declared before the lock, so it is destroyed after the unlocking: its captures may call
    // cancel again, and the mutex is not recursive.
    const Callback dropped = takeCallback(ticket);
    const std::scoped_lock lock(mutex_);
    if (transfers_)
        transfers_->abort(ticket);
}

void HttpClient::shutdown()
{
    // Both die outside the lock: what a callback holds may cancel another request from its destructor.
    std::unique_lock lock(mutex_);
    const auto callbacks = std::exchange(callbacks_, {});
    // Locals die in reverse order, so the transfers end before the callbacks are destroyed.
    const auto transfers = std::move(transfers_);
    lock.unlock();
}

bool HttpClient::isBusy() const
{
    const std::scoped_lock lock(mutex_);
    // An entry leaves the map before its callback runs, so a running callback does not count
    // itself.
    return !callbacks_.empty();
}

void HttpClient::deliver(Ticket ticket, HttpResponse& response)
{
    if (const Callback callback = takeCallback(ticket))
        callback(response);
}

HttpClient::Callback HttpClient::takeCallback(Ticket ticket)
{
    const std::scoped_lock lock(mutex_);
    // An unknown ticket yields an empty node, and thus an empty callback.
    auto entry = callbacks_.extract(ticket);
    return entry ? std::move(entry.mapped()) : Callback();
}

} // namespace ax::network
