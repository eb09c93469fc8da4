/*
 * Runs the browser program as a child and trades messages with it over a socket pair without
 * blocking. Sending queues bytes and pushes out what the socket takes; the rest goes out on a
 * later send or receive. Receiving first serves messages already buffered, and only then touches
 * the socket. An error, a closed socket or a broken stream sets `ended_`, after which nothing is
 * sent or read.
 */
#include "platform/desktop/BrowserProcess.h"

#include "platform/desktop/Process.h"
#include "platform/engine/base/Log.h"

#include <cerrno>
#include <mutex>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::string_view kProgramName = "zelomar-web";
/// Enough for a few frames of a large page, so that the browser seldom waits for the game.
constexpr int kSocketBuffer = 8 << 20;

constinit std::mutex programMutex;
std::string programOverride;

std::string program()
{
    // Held while the string is copied, since `setProgram` may change it from another thread.
    const std::scoped_lock lock(programMutex);
    return programOverride.empty() ? companionProgram(kProgramName) : programOverride;
}

} // namespace

std::unique_ptr<BrowserProcess> BrowserProcess::start(const std::string& dataFolder)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return nullptr;
    for (const int end : ends) {
        setsockopt(end, SOL_SOCKET, SO_SNDBUF, &kSocketBuffer, sizeof kSocketBuffer);
        setsockopt(end, SOL_SOCKET, SO_RCVBUF, &kSocketBuffer, sizeof kSocketBuffer);
    }
    const auto process = startConnected({program(), "serve", dataFolder}, ends[1]);
    // The child has its own copies by now. If this one stayed open, `recv` would never report that
    // the program closed its end.
    close(ends[1]);
    if (!process) {
        close(ends[0]);
        return nullptr;
    }
    return std::unique_ptr<BrowserProcess>(new BrowserProcess(ends[0], *process));
}

bool BrowserProcess::isInstalled()
{
    return runProgram({program(), "check"}).has_value();
}

void BrowserProcess::setProgram(std::string path)
{
    const std::scoped_lock lock(programMutex);
    programOverride = std::move(path);
}

BrowserProcess::~BrowserProcess()
{
    // The program ends by itself when its socket closes; the signal is for one that is stuck.
    close(socket_);
    stopProgram(process_);
}

void BrowserProcess::send(BrowserMessage kind, std::string_view body)
{
    if (ended_)
        return;
    outgoing_ += encodeBrowserPacket(kind, body);
    flush();
}

std::optional<BrowserPacket> BrowserProcess::receive()
{
    if (auto packet = incoming_.next())
        return packet;
    flush();
    readWaiting();
    return incoming_.next();
}

void BrowserProcess::flush()
{
    while (!ended_ && !outgoing_.empty()) {
        const ssize_t sent = ::send(socket_, outgoing_.data(), outgoing_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            // A full socket or an interrupting signal is no failure: the bytes stay queued for the
            // next flush.
            if (errno != EAGAIN && errno != EINTR)
                end();
            return;
        }
        // The socket may take only part of the queue, even the middle of a message, so just the
        // sent bytes go.
        outgoing_.erase(0, static_cast<size_t>(sent));
    }
}

void BrowserProcess::readWaiting()
{
    char chunk[1 << 16];
    while (!ended_) {
        const ssize_t size = recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT);
        if (size > 0) {
            incoming_.append({chunk, static_cast<size_t>(size)});
            continue;
        }
        // A size of 0 means that the other side has closed. `errno` counts only for a negative
        // size, hence the order of the tests.
        if (size == 0 || (errno != EAGAIN && errno != EINTR))
            end();
        break;
    }
    if (incoming_.isBroken())
        end();
}

void BrowserProcess::end()
{
    // Several paths can lead here, but the warning is logged once.
    if (!ended_)
        ax::logWarning("the browser program has ended");
    ended_ = true;
    outgoing_.clear();
}
