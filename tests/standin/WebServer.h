#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace standin {

using Fields = std::map<std::string, std::string>;

struct UploadedFile
{
    std::string fileName;
    std::string contentType;
    std::string content;

    bool operator==(const UploadedFile&) const = default;
};

struct WebRequest
{
    std::string method;
    std::string path;
    /// Those of the query and of the form.
    Fields fields;
    std::map<std::string, UploadedFile> files;
    /// Empty for a multipart form.
    std::string body;
};

struct WebReply
{
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    /// Where a redirection leads.
    std::string location;
    /// The answer waits this long, or until `WebServer::releaseDelayed`.
    std::chrono::milliseconds delay{0};

    /// An answer that does not come unless it is released.
    static WebReply silence() { return {.status = 503, .delay = std::chrono::hours(1)}; }
};

struct TlsFiles
{
    std::string certificate;
    std::string key;
};

/// An HTTP server on the loopback address that answers what it is told to and remembers what it was asked.
/// Everything may be called from any thread; handlers run on the server's.
class WebServer
{
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    /// Port 0 takes a free one. Throws when it cannot listen.
    explicit WebServer(int port = 0);
    explicit WebServer(const TlsFiles& tls);
    ~WebServer();

    int port() const { return port_; }
    /// `url("/a.png")`.
    std::string url(const std::string& path = "/") const;

    /// A path that is not served answers 404.
    void serve(const std::string& path, Handler handler);
    void serve(const std::string& path, WebReply reply);
    /// Serves the bytes and gives their address.
    std::string serveFile(const std::string& path, std::string bytes,
                          std::string contentType = "application/octet-stream");

    /// All requests so far, or those for one path.
    std::vector<WebRequest> requests(const std::string& path = {}) const;
    /// Lets every answer go that is waiting now.
    void releaseDelayed();
    /// From now on connections are refused.
    void stop();

private:
    WebServer(std::unique_ptr<httplib::Server> server, std::string scheme, int port);
    void answer(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    int releaseCount_ = 0;
    bool stopped_ = false;
    std::map<std::string, Handler> handlers_;
    std::vector<WebRequest> requests_;
};

} // namespace standin
