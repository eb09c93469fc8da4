/*
 * Runs an httplib server on its own thread and answers each GET or POST from a table of handlers
 * keyed by path. The constructors bind the port first and start the thread afterwards, so the
 * address is known and in use once they return. Library threads enter through `answer`, which
 * records the request, runs the handler and may then hold the reply back. One mutex guards the
 * handlers, the recorded requests, the release count and the stop flag, and one condition variable
 * wakes the replies held back.
 */
#include "standin/WebServer.h"

#include <httplib.h>

#include <stdexcept>
#include <utility>

namespace standin {

namespace {

constexpr const char* kLoopback = "127.0.0.1";

// A field keeps its first value: "a=1&a=2" gives "1", and a form part named "a" does not replace
// an "a" that is already there. A part counts as a file when it has a file name.
WebRequest convert(const httplib::Request& request)
{
    WebRequest result{.method = request.method, .path = request.path, .body = request.body};
    result.fields.insert(request.params.begin(), request.params.end());
    for (const auto& [name, part] : request.files) {
        if (part.filename.empty())
            result.fields.emplace(name, part.content);
        else
            result.files.emplace(name, UploadedFile{part.filename, part.content_type, part.content});
    }
    return result;
}

} // namespace

WebServer::WebServer(int port) : WebServer(std::make_unique<httplib::Server>(), "http", port) {}

WebServer::WebServer(const TlsFiles& tls)
    : WebServer(std::make_unique<httplib::SSLServer>(tls.certificate.c_str(), tls.key.c_str()), "https", 0)
{
}

WebServer::WebServer(std::unique_ptr<httplib::Server> server, std::string scheme, int port)
    : server_(std::move(server)), scheme_(std::move(scheme)), port_(port)
{
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        answer(request, response);
    };
    server_->Get(".*", handler).Post(".*", handler);
    // Kept connections would hold up `stop`.
    server_->set_keep_alive_max_count(1);
    // The library's default would let the servers of two tests share a port.
    server_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // Port 0 is replaced by the number that the system picks, so `url` names the real port. A
    // fixed port is bound in the next condition instead.
    if (port == 0)
        port_ = server_->bind_to_any_port(kLoopback);
    if (port_ < 0 || (port != 0 && !server_->bind_to_port(kLoopback, port)))
        throw std::runtime_error("the web server cannot listen on port " + std::to_string(port));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

WebServer::~WebServer()
{
    stop();
}

std::string WebServer::url(const std::string& path) const
{
    return scheme_ + "://" + kLoopback + ":" + std::to_string(port_) + path;
}

void WebServer::serve(const std::string& path, Handler handler)
{
    const std::scoped_lock lock(mutex_);
    handlers_[path] = std::move(handler);
}

void WebServer::serve(const std::string& path, WebReply reply)
{
    serve(path, [reply = std::move(reply)](const WebRequest&) { return reply; });
}

std::string WebServer::serveFile(const std::string& path, std::string bytes, std::string contentType)
{
    serve(path, WebReply{.body = std::move(bytes), .contentType = std::move(contentType)});
    return url(path);
}

std::vector<WebRequest> WebServer::requests(const std::string& path) const
{
    const std::scoped_lock lock(mutex_);
    std::vector<WebRequest> result = requests_;
    std::erase_if(result, [&](const WebRequest& request) { return !path.empty() && request.path != path; });
    return result;
}

void WebServer::releaseDelayed()
{
    const std::scoped_lock lock(mutex_);
    ++releaseCount_;
    released_.notify_all();
}

void WebServer::stop()
{
    {
        const std::scoped_lock lock(mutex_);
        // The destructor calls this again after an explicit `stop`, and a thread can be joined
        // just once.
        if (std::exchange(stopped_, true))
            return;
        // Held answers must wake before the join below, or it would wait for their delays. The
        // lock is let go first because they need it to finish.
        released_.notify_all();
    }
    server_->stop();
    thread_.join();
}

void WebServer::answer(const httplib::Request& request, httplib::Response& response)
{
    const WebRequest asked = convert(request);
    std::unique_lock lock(mutex_);
    requests_.push_back(asked);
    // Counted before the handler runs, so a release during the handler also frees this answer. One
    // that arrives at count 0 goes at 1; one that arrives at 1 waits for 2.
    const int releasesBefore = releaseCount_;
    const auto found = handlers_.find(asked.path);
    // A copy, run without the lock: the handler may itself call `serve` or `requests`, which take
    // the same mutex.
    const Handler handler = found != handlers_.end() ? found->second : Handler();
    lock.unlock();

    const WebReply reply = handler ? handler(asked) : WebReply{.status = 404};
    lock.lock();
    released_.wait_for(lock, reply.delay, [&] { return stopped_ || releaseCount_ != releasesBefore; });

    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
    if (!reply.location.empty())
        response.set_header("Location", reply.location);
}

} // namespace standin
