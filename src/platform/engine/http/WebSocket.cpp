// The only source of the game that includes Boost.Beast, which is slow to compile.

#include "platform/engine/http/WebSocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <optional>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;

namespace ax::network {

namespace {

using Tcp = asio::ip::tcp;
using Error = beast::error_code;
using Done = std::function<void(Error)>;

// Runs from the start of connecting to the end of the WebSocket handshake, TLS included; the name
// look-up before it is not counted.
constexpr auto kOpeningLimit = 15s;
constexpr auto kClosingLimit = 3s;

struct Address
{
    bool secure = false;
    std::string host;
    std::string port;
    std::string target;

    /// An IPv6 number without its brackets.
    std::string bareHost() const { return host.starts_with('[') ? host.substr(1, host.size() - 2) : host; }
};

std::optional<Address> parseAddress(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // The flag lets libcurl parse schemes it has no support for, since it is used here only to
    // take the address apart. That also lets foreign schemes through, hence the check for ws and
    // wss below.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;

    // A part that the address lacks leaves `text` null and comes back as an empty string. libcurl
    // allocates the text, so `owner` frees it with `curl_free` after the copy.
    const auto part = [&parsed](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, 0);
        const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
        return std::string(text ? text : "");
    };
    const std::string scheme = part(CURLUPART_SCHEME);
    if (scheme != "ws" && scheme != "wss")
        return std::nullopt;

    Address address{scheme == "wss", part(CURLUPART_HOST), part(CURLUPART_PORT), part(CURLUPART_PATH)};
    if (address.port.empty())
        address.port = address.secure ? "443" : "80";
    // libcurl returns the query without its question mark: path `/chat` and query `room=7` make
    // the target `/chat?room=7`.
    if (const std::string query = part(CURLUPART_QUERY); !query.empty())
        address.target += "?" + query;
    return address;
}

/// The operations on a plain or a secure stream, so that the connection's logic is written once.
class Stream
{
public:
    virtual ~Stream() = default;
    virtual Tcp::socket& socket() = 0;
    virtual void handshake(const Address& address, Done done) = 0;
    // The operation goes on after the call returns, so the buffer here and the text in `write`
    // have to stay alive and in place until `done` is called.
    virtual void read(beast::flat_buffer& buffer, Done done) = 0;
    virtual void write(const std::string& text, Done done) = 0;
    virtual void ping(Done done) = 0;
    virtual void close(Done done) = 0;
};

template <class Layer>
class StreamOver : public Stream
{
public:
    template <class... Args>
    explicit StreamOver(Args&... args) : stream_(args...)
    {
    }

    Tcp::socket& socket() override { return beast::get_lowest_layer(stream_); }
    void handshake(const Address& address, Done done) override
    {
        stream_.async_handshake(address.host + ":" + address.port, address.target, std::move(done));
    }
    void read(beast::flat_buffer& buffer, Done done) override { stream_.async_read(buffer, withSize(std::move(done))); }
    void write(const std::string& text, Done done) override
    {
        stream_.async_write(asio::buffer(text), withSize(std::move(done)));
    }
    void ping(Done done) override { stream_.async_ping({}, std::move(done)); }
    void close(Done done) override
    {
        stream_.async_close({websocket::close_code::normal, "Normal closure"}, std::move(done));
    }

protected:
    Layer& layer() { return stream_.next_layer(); }

private:
    static auto withSize(Done done)
    {
        return [done = std::move(done)](Error error, size_t) { done(error); };
    }

    websocket::stream<Layer, false> stream_;
};

class SecureStream : public StreamOver<beast::ssl_stream<Tcp::socket>>
{
public:
    using StreamOver::StreamOver;

    void handshake(const Address& address, Done done) override
    {
        // All three settings have to be made before the TLS handshake: the peer's certificate must
        // verify, it must be issued for this host, and the host name is sent along so that a
        // server with several names can choose its certificate.
        layer().set_verify_mode(asio::ssl::verify_peer);
        layer().set_verify_callback(asio::ssl::host_name_verification(address.bareHost()));
        SSL_set_tlsext_host_name(layer().native_handle(), address.bareHost().c_str());
        layer().async_handshake(asio::ssl::stream_base::client, [this, address, done = std::move(done)](Error error) {
            if (error)
                done(error);
            else
                StreamOver::handshake(address, done);
        });
    }
};

bool isProtocolViolation(Error error)
{
    return error == websocket::condition::protocol_violation || error == websocket::error::message_too_big;
}

} // namespace

/// Everything but `send`, `close` and `abandon` runs on the connection's thread.
class WebSocket::Connection
{
public:
    Connection(std::chrono::milliseconds pingInterval, Handlers handlers)
        : pingInterval_(pingInterval), handlers_(std::move(handlers))
    {
    }

    void run(const std::string& url)
    {
        const std::optional<Address> address = parseAddress(url);
        Error error;
        Tcp::resolver::results_type endpoints;
        if (address)
            endpoints = Tcp::resolver(context_).resolve(address->bareHost(), address->port, error);
        // This exchange and the one in `abandon` decide who came first. If the owner did, the
        // thread leaves without calling a handler; otherwise the owner sees `Running` and joins.
        if (stage_.exchange(Stage::Running) == Stage::Abandoned)
            return;
        if (endpoints.empty()) {
            handlers_.onError();
            return;
        }
        connect(*address, endpoints);
        context_.run();
    }

    bool send(std::string text)
    {
        // Runs on the caller's thread. True means only that the text was handed to the
        // connection's thread, which alone touches `outgoing_`, so the queue needs no lock; if the
        // connection ends first, the text is dropped.
        if (!open_)
            return false;
        asio::post(context_, [this, text = std::move(text)]() mutable {
            outgoing_.push_back(std::move(text));
            writeNext();
        });
        return true;
    }

    void close()
    {
        // Clearing `open_` first makes later calls to `send` fail and a second `close` do nothing,
        // as does a `close` before the connection is open.
        if (!open_.exchange(false))
            return;
        asio::post(context_, [this] {
            closeWanted_ = true;
            limitTime(kClosingLimit);
            writeNext();
        });
    }

    /// Whether the thread ends at once. A name look-up cannot be interrupted; the thread then ends unheard after it.
    bool abandon()
    {
        // The context is never restarted, so a stop that comes before `context_.run()` still makes
        // that call return at once.
        context_.stop();
        return stage_.exchange(Stage::Abandoned) == Stage::Running;
    }

private:
    enum class Stage { Resolving, Running, Abandoned };

    void connect(const Address& address, const Tcp::resolver::results_type& endpoints)
    {
        stream_ = createStream(address.secure);
        limitTime(kOpeningLimit);
        asio::async_connect(stream_->socket(), endpoints, [this, address](Error error, const Tcp::endpoint&) {
            if (error)
                return end(handlers_.onError);
            stream_->socket().set_option(Tcp::no_delay(true), error);
            stream_->handshake(address, [this](Error refusal) { refusal ? end(handlers_.onError) : becomeOpen(); });
        });
    }

    std::unique_ptr<Stream> createStream(bool secure)
    {
        if (!secure)
            return std::make_unique<StreamOver<Tcp::socket>>(context_);
        Error withoutRoots;
        tls_.emplace(asio::ssl::context::tls_client).set_default_verify_paths(withoutRoots);
        return std::make_unique<SecureStream>(context_, *tls_);
    }

    void becomeOpen()
    {
        // The cancelled wait completes with an error and so leaves the socket alone. `open_` is
        // set before `onOpen` so that the handler can already send, and reading starts after it so
        // that no message precedes it.
        deadline_.cancel();
        open_ = true;
        handlers_.onOpen();
        readNext();
        pingLater();
    }

    void readNext()
    {
        // One read is kept pending while the connection is open: Beast also handles pings and
        // close frames within it, and its failure is how a lost connection gets reported.
        stream_->read(incoming_, [this](Error error) {
            if (error)
                return end(isProtocolViolation(error) ? handlers_.onError : handlers_.onClose);
            handlers_.onMessage(beast::buffers_to_string(incoming_.data()));
            incoming_.clear();
            readNext();
        });
    }

    /// After a failed write `writing_` stays set; the pending read reports the end, behind what has arrived.
    void writeNext()
    {
        if (writing_ || (outgoing_.empty() && !closeWanted_))
            return;
        writing_ = true;
        // With three texts queued and a close wanted, three writes complete one after another
        // before the close frame goes out; `writing_` then stays set and nothing can follow it.
        if (outgoing_.empty())
            return stream_->close([this](Error) { end(handlers_.onClose); });
        // The write refers to the text inside the queue, so it is removed only on completion.
        // Adding to the back of a deque leaves its other elements in place.
        stream_->write(outgoing_.front(), [this](Error error) {
            if (error) {
                open_ = false;
                return;
            }
            writing_ = false;
            outgoing_.pop_front();
            writeNext();
        });
    }

    void pingLater()
    {
        pingTimer_.expires_after(pingInterval_);
        pingTimer_.async_wait([this](Error) {
            // The next interval starts only when the ping has completed, and the chain ends at the
            // first expiry that finds the connection closed.
            if (open_)
                stream_->ping([this](Error) { pingLater(); });
        });
    }

    /// Closing the socket makes whatever is pending fail, and that reports the end.
    void limitTime(std::chrono::seconds limit)
    {
        deadline_.expires_after(limit);
        deadline_.async_wait([this](Error cancelled) {
            if (!cancelled)
                closeSocket();
        });
    }

    void end(const std::function<void()>& report)
    {
        // A failing read, the closing handshake and a failed opening can each lead here; only the
        // first gets to report.
        if (std::exchange(ended_, true))
            return;
        open_ = false;
        closeSocket();
        context_.stop();
        report();
    }

    void closeSocket()
    {
        Error alreadyClosed;
        stream_->socket().close(alreadyClosed);
    }

    const std::chrono::milliseconds pingInterval_;
    const Handlers handlers_;
    std::atomic<Stage> stage_ = Stage::Resolving;
    std::atomic<bool> open_ = false;

    beast::flat_buffer incoming_;
    std::deque<std::string> outgoing_;
    bool writing_ = false;
    bool closeWanted_ = false;
    bool ended_ = false;

    // Declared before the timers, the TLS context and the stream, and so destroyed after those
    // that use it.
    asio::io_context context_;
    asio::steady_timer deadline_{context_};
    asio::steady_timer pingTimer_{context_};
    std::optional<asio::ssl::context> tls_;
    std::unique_ptr<Stream> stream_;
};

// The thread holds its own share of the connection, which therefore outlives this object if the
// thread has to be detached.
WebSocket::WebSocket(std::string url, std::chrono::milliseconds pingInterval, Handlers handlers)
    : connection_(std::make_shared<Connection>(pingInterval, std::move(handlers))),
      thread_([connection = connection_, url = std::move(url)] { connection->run(url); })
{
}

WebSocket::~WebSocket()
{
    if (connection_->abandon())
        thread_.join();
    else
        thread_.detach();
}

bool WebSocket::send(std::string text)
{
    return connection_->send(std::move(text));
}

void WebSocket::close()
{
    connection_->close();
}

} // namespace ax::network
