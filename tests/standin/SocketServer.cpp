/*
 * Runs a WebSocket server on one thread that works through an io_context. The acceptor makes a
 * Session for each connection, and the session joins the map once its handshake succeeds. Public
 * operations are posted to that thread and look the client up there, so the map and the sessions
 * need no lock. A session lives as long as the map or a pending operation holds it.
 */
#include "standin/SocketServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <map>
#include <optional>
#include <thread>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

namespace standin {

namespace {

using Tcp = asio::ip::tcp;
using Error = beast::error_code;

// Small, so that the client's putting together of fragments is exercised all the time.
constexpr size_t kFragmentBytes = 64;

// A handler left unset is skipped, since calling an empty std::function throws.
template <class Handler, class... Args>
void notify(const Handler& handler, const Args&... args)
{
    if (handler)
        handler(args...);
}

} // namespace

// Members are destroyed from the last to the first, so the sessions and the acceptor go before the
// context their sockets belong to.
struct SocketServer::State
{
    void acceptNext();
    void withSession(Client client, std::function<void(Session&)> action);

    Handlers handlers;
    asio::io_context context;
    Tcp::acceptor acceptor{context};
    int port = 0;
    Client lastClient = 0;
    std::map<Client, std::shared_ptr<Session>> sessions;
    std::thread thread;
};

class SocketServer::Session : public std::enable_shared_from_this<Session>
{
public:
    Session(State& server, Client client, Tcp::socket socket)
        : server_(server), client_(client), stream_(std::move(socket))
    {
        // Together these two lines split a message into frames no larger than the write buffer:
        // 150 bytes leave as 64, 64 and 22.
        stream_.auto_fragment(true);
        stream_.write_buffer_bytes(kFragmentBytes);
        stream_.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::ping)
                notify(server_.handlers.onPing, client_);
        });
    }

    void start()
    {
        // The session enters the map only after the handshake, and reading starts after onOpen, so
        // onText cannot come first. A failed handshake uses up a client number but calls neither
        // onOpen nor onClose.
        stream_.async_accept([this, self = shared_from_this()](Error error) {
            if (error)
                return;
            server_.sessions.emplace(client_, self);
            notify(server_.handlers.onOpen, client_);
            readNext();
        });
    }

    void send(std::string text)
    {
        outgoing_.push_back(std::move(text));
        writeNext();
    }

    void close() { refuse(websocket::close_code::normal); }

    // Closing the socket also ends the pending read with an error, and that is where the session
    // leaves the map and onClose is called.
    void drop()
    {
        Error alreadyClosed;
        stream_.next_layer().close(alreadyClosed);
    }

private:
    void refuse(websocket::close_code code)
    {
        // The first close code stands, so a later normal close does not hide an earlier refusal.
        if (!closeCode_)
            closeCode_ = code;
        writeNext();
    }

    void readNext()
    {
        stream_.async_read(incoming_, [this, self = shared_from_this()](Error error, size_t) {
            if (error) {
                server_.sessions.erase(client_);
                const websocket::close_reason& why = stream_.reason();
                notify(server_.handlers.onClose, client_, int{why.code}, std::string(why.reason.c_str()));
                return;
            }
            // The game speaks in text frames only; anything else is a fault of the client.
            if (stream_.got_text())
                notify(server_.handlers.onText, client_, beast::buffers_to_string(incoming_.data()));
            else
                refuse(websocket::close_code::unknown_data);
            // A read appends to the buffer, so without this the next message would begin with the
            // last one.
            incoming_.clear();
            readNext();
        });
    }

    // Keeps one write in flight, as the stream requires. After send "a", send "b" and close, "a"
    // goes out, then "b", then the close frame. Once closing has begun writing_ stays true, so
    // texts queued later are not sent.
    void writeNext()
    {
        if (writing_ || (outgoing_.empty() && !closeCode_))
            return;
        writing_ = true;
        if (outgoing_.empty()) {
            stream_.async_close(*closeCode_, [self = shared_from_this()](Error) { self->drop(); });
            return;
        }
        // The buffer only points at the front string, which must stay in the queue until the write
        // is done; push_back on a deque does not move it.
        stream_.async_write(asio::buffer(outgoing_.front()), [this, self = shared_from_this()](Error error, size_t) {
            if (error)
                return drop();
            writing_ = false;
            outgoing_.pop_front();
            writeNext();
        });
    }

    State& server_;
    Client client_;
    websocket::stream<Tcp::socket, false> stream_;
    beast::flat_buffer incoming_;
    std::deque<std::string> outgoing_;
    bool writing_ = false;
    std::optional<websocket::close_code> closeCode_;
};

void SocketServer::State::acceptNext()
{
    acceptor.async_accept([this](Error error, Tcp::socket socket) {
        if (!error) {
            // The small fragments should leave at once rather than wait to be gathered into larger
            // packets.
            socket.set_option(Tcp::no_delay(true), error);
            std::make_shared<Session>(*this, ++lastClient, std::move(socket))->start();
        }
        acceptNext();
    });
}

void SocketServer::State::withSession(Client client, std::function<void(Session&)> action)
{
    // A client that has gone by the time this runs is passed over without an error.
    asio::post(context, [this, client, action = std::move(action)] {
        if (const auto found = sessions.find(client); found != sessions.end())
            action(*found->second);
    });
}

SocketServer::SocketServer(Handlers handlers, int port) : state_(std::make_unique<State>())
{
    state_->handlers = std::move(handlers);
    state_->acceptor = Tcp::acceptor(state_->context, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)});
    state_->port = state_->acceptor.local_endpoint().port();
    // The accept must be pending before the thread starts, because run returns as soon as the
    // context has no work.
    state_->acceptNext();
    state_->thread = std::thread([state = state_.get()] { state->context.run(); });
}

SocketServer::~SocketServer()
{
    // Stopping lets a running handler finish and leaves the others, timers included, unrun. The
    // server must not be destroyed from one of its own handlers, since a thread cannot join
    // itself.
    state_->context.stop();
    state_->thread.join();
}

int SocketServer::port() const
{
    return state_->port;
}

std::string SocketServer::url() const
{
    return "ws://127.0.0.1:" + std::to_string(port());
}

void SocketServer::send(Client client, std::string text)
{
    state_->withSession(client, [text = std::move(text)](Session& session) { session.send(text); });
}

void SocketServer::close(Client client)
{
    state_->withSession(client, &Session::close);
}

void SocketServer::drop(Client client)
{
    state_->withSession(client, &Session::drop);
}

void SocketServer::runAfter(std::chrono::milliseconds delay, std::function<void()> task)
{
    // The handler holds the timer, which would otherwise be destroyed on return and cancel the
    // wait.
    const auto timer = std::make_shared<asio::steady_timer>(state_->context, delay);
    timer->async_wait([timer, task = std::move(task)](Error) { task(); });
}

} // namespace standin
