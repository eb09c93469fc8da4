#pragma once

#include "platform/engine/http/Transfer.h"

#include <thread>

namespace ax::network {

/// The thread behind `HttpClient`: it moves all running transfers along and reports each as it ends.
class TransferThread
{
public:
    using Ticket = HttpClient::Ticket;
    /// Called on the transfer thread.
    using Report = std::function<void(Ticket, HttpResponse)>;

    explicit TransferThread(Report report);
    ~TransferThread();

    void start(Ticket ticket, HttpRequest request);
    void abort(Ticket ticket);

private:
    void post(std::function<void()> order);
    void run(const std::stop_token& stop);
    void carryOutOrders();
    void reportFinished();
    void reportStalled();

    Report report_;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
    std::map<Ticket, Transfer> running_;
    std::mutex mutex_;
    std::vector<std::function<void()>> orders_;
    std::jthread thread_;
};

} // namespace ax::network
