#pragma once

#include "platform/engine/base/Data.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ax::network {

class TransferThread;

struct HttpRequest
{
    enum class Type { Get, Post };

    Type type = Type::Get;
    std::string url;
    /// Whole lines, such as "Content-Type: text/plain".
    std::vector<std::string> headers;
    std::string body;
    /// How long connecting, and then any silence of the server, may last.
    int timeoutSeconds = 30;
};

struct HttpResponse
{
    /// The HTTP status; 0 when no complete answer came.
    int status = 0;
    Data body;

    bool isOk() const { return status == 200; }
};

/// Runs HTTP and HTTPS requests side by side on a thread of its own and answers on the main thread.
class HttpClient
{
public:
    using Ticket = uint64_t;
    using Callback = std::function<void(HttpResponse&)>;

    static HttpClient* getInstance();

    /// From any thread. The callback runs once, in a later frame, unless the request is cancelled first.
    Ticket send(HttpRequest request, Callback callback);
    /// On the main thread. The callback will not run; a request that has been answered is left alone.
    void cancel(Ticket ticket);
    /// On the main thread. Cancels every request and ends the thread, without waiting for any server.
    void shutdown();

    /// Whether a callback has yet to run.
    bool isBusy() const;

private:
    HttpClient();
    ~HttpClient();

    void deliver(Ticket ticket, HttpResponse& response);
    Callback takeCallback(Ticket ticket);

    mutable std::mutex mutex_;
    Ticket lastTicket_ = 0;
    // Callbacks never visit the transfer thread, so the nodes that they hold are released on the main thread.
    std::map<Ticket, Callback> callbacks_;
    std::unique_ptr<TransferThread> transfers_;
};

} // namespace ax::network
