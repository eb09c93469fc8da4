/*
 * Keeps a pool of WebSocket connections that are used again once they are idle. The transport's
 * handlers queue messages under a lock and post status changes to the main thread, where the
 * callback runs, while the owner takes messages out one at a time. The state decides what is
 * allowed: connecting needs Idle and sending needs an open connection. `startup` must come before
 * the first `acquire`.
 */
#include "net/WSNetwork.h"

#include "foundation/core/Frame.h"
#include "platform/engine/http/WebSocket.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"

#include <utility>
#include <vector>

using ax::network::WebSocket;

namespace {

constexpr auto kPingInterval = std::chrono::seconds(5);

bool started = false;

// Instances sit behind pointers, so growth of the vector does not move them and the pointers from
// `acquire` stay valid.
std::vector<std::unique_ptr<WSNetwork>>& pool()
{
    static std::vector<std::unique_ptr<WSNetwork>> instances;
    return instances;
}

} // namespace

WSNetwork::WSNetwork() = default;

WSNetwork::~WSNetwork()
{
    dropTransport();
}

void WSNetwork::startup()
{
    started = true;
}

void WSNetwork::shutdown()
{
    started = false;
    for (const auto& instance : pool()) {
        // The instance stays in the pool, disconnected, for use after another `startup`.
        instance->dropTransport();
        instance->statusCallback_ = nullptr;
    }
}

WSNetwork* WSNetwork::acquire()
{
    if (!started)
        return nullptr;
    for (const auto& instance : pool()) {
        // An instance stays Idle until `connect`, so a second `acquire` before that returns the
        // same one.
        if (instance->state_ == State::Idle)
            return instance.get();
    }
    return pool().emplace_back(new WSNetwork).get();
}

void WSNetwork::connect(const std::string& url, StatusCallback callback, Mode mode)
{
    if (state_ != State::Idle)
        return;
    // An idle instance can still hold the ended transport and unread messages of its last
    // connection.
    dropTransport();
    mode_ = mode;
    // An empty callback keeps the one given to `setStatusCallback`.
    if (callback)
        statusCallback_ = std::move(callback);

    // Set before the transport exists, because a handler that runs early would otherwise have its
    // state overwritten.
    state_ = State::Connecting;
    transport_ = std::make_unique<WebSocket>(url, kPingInterval,
                                             WebSocket::Handlers{
                                                 .onOpen = [this] { onOpen(); },
                                                 .onMessage = [this](std::string text) { onMessage(std::move(text)); },
                                                 .onClose = [this] { onClose(); },
                                                 .onError = [this] { onError(); },
                                             });
}

bool WSNetwork::send(std::string_view payload)
{
    return isOpen() && transport_->send(mode_ == Mode::Scrambled ? wrapFrame(payload) : std::string(payload));
}

std::string WSNetwork::popMessage()
{
    const std::scoped_lock lock(incomingMutex_);
    if (incoming_.empty())
        return {};
    std::string message = std::move(incoming_.front());
    incoming_.pop_front();
    return message;
}

void WSNetwork::close()
{
    // The exchange succeeds only from Open; otherwise it writes the actual state into `found`. A
    // connection still being made is dropped without a status, and Closing and Idle are left
    // alone.
    State found = State::Open;
    if (state_.compare_exchange_strong(found, State::Closing))
        transport_->close();
    else if (found == State::Connecting)
        dropTransport();
}

void WSNetwork::setStatusCallback(StatusCallback callback)
{
    statusCallback_ = std::move(callback);
}

void WSNetwork::dropTransport()
{
    // No handler runs once the transport is gone, so what follows needs no lock.
    transport_.reset();
    // Statuses still queued for the old connection no longer match and are discarded.
    ++generation_;
    incoming_.clear();
    state_ = State::Idle;
}

void WSNetwork::onOpen()
{
    state_ = State::Open;
    postStatus(STATUS::OPEN);
}

void WSNetwork::onMessage(std::string text)
{
    if (mode_ == Mode::Plain)
        return append(std::move(text));

    UnwrappedFrame frame = unwrapFrame(text);
    // A faulty frame is reported but not queued, and the connection stays as it is.
    if (frame.fault == FrameFault::None)
        append(std::move(frame.payload));
    else
        postStatus(frame.fault == FrameFault::Undecodable ? STATUS::DECODE_FAILED : STATUS::TAG_MISMATCH);
}

void WSNetwork::onClose()
{
    // Queued behind unread messages, so the reader gets those before it meets the end.
    append(std::string(kCloseMarker));
    state_ = State::Idle;
    postStatus(STATUS::CLOSED);
}

void WSNetwork::onError()
{
    // A failure while connecting is told by the status alone, without a marker.
    if (state_ != State::Connecting)
        append(std::string(kCloseMarker));
    state_ = State::Idle;
    postStatus(STATUS::ERROR);
}

void WSNetwork::append(std::string message)
{
    const std::scoped_lock lock(incomingMutex_);
    incoming_.push_back(std::move(message));
}

void WSNetwork::postStatus(STATUS status)
{
    // The number is copied when posting: a status posted under 4 is dropped if the count is 5 when
    // it runs.
    ax::Director::getInstance()->getScheduler()->runOnAxmolThread([this, status, generation = generation_] {
        if (generation == generation_)
            deliverStatus(status);
    });
}

void WSNetwork::deliverStatus(STATUS status)
{
    // A copy is called, and cleared beforehand, because the callback may replace itself or connect anew.
    const bool isLast = status == STATUS::CLOSED || status == STATUS::ERROR;
    // A final status uses the callback up, so the next connection needs one given again.
    if (const StatusCallback callback = isLast ? std::exchange(statusCallback_, nullptr) : statusCallback_)
        callback(this, status);
}
