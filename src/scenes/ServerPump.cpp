/*
 * Runs two timers on the holder, one that takes messages from the connection and one that watches
 * for silence. Each message resets the silence count that keepAlive raises, and both timers end in
 * giveUp when the connection is lost.
 */
#include "scenes/ServerPump.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "foundation/Language.h"
#include "foundation/OnlineState.h"
#include "foundation/core/Function.h"
#include "net/WSNetwork.h"
#include "rules/GameMsgOnline.h"
#include "rules/MsgFields.h"

namespace {

constexpr std::string_view kPollTimer = "serverPoll";
constexpr std::string_view kKeepAliveTimer = "keepAlive";

} // namespace

void ServerPump::start()
{
    misses_ = 0;
    lastMessageTime_.reset();
    // The intervals are in milliseconds, the scheduler takes seconds: 500 becomes 0.5.
    holder_->schedule([this](float) { keepAlive(); }, App::keepAlive / 1000.f, kKeepAliveTimer);
    holder_->schedule([this](float) { processMessage(); }, App::pollInterval / 1000.f, kPollTimer);
}

void ServerPump::stop()
{
    holder_->unschedule(kKeepAliveTimer);
    holder_->unschedule(kPollTimer);
}

void ServerPump::send(const std::string& message)
{
    if (OnlineState::currentNetwork)
        OnlineState::currentNetwork->send(message);
}

void ServerPump::showNotice(BaseScene& scene, const std::string& message)
{
    if (GameMsgNotice notice; notice.parse(message))
        scene.showNotice(static_cast<NoticeType>(notice.type), notice.title, notice.text);
}

void ServerPump::queueLostNotice(BaseScene& scene)
{
    scene.showNotice(NoticeType::Text, localized("app_name"), localized("error_networkfailed"), true);
}

void ServerPump::processMessage()
{
    if (paused_ || !OnlineState::currentNetwork)
        return;
    const std::string message = OnlineState::currentNetwork->popMessage();
    if (message.empty())
        return;
    // Checked before the count is reset, since the marker is not a sign of life from the server.
    if (message == WSNetwork::kCloseMarker) {
        giveUp();
        return;
    }

    misses_ = 0;
    lastMessageTime_ = Function::nowMillis();
    switch (codeOf(message)) {
    case MsgCode::AliveCheck:
        // The server's check is answered by sending the same message back.
        send(message);
        break;
    case MsgCode::AliveProbe:
        break;
    default:
        onMessage(message);
    }
}

void ServerPump::keepAlive()
{
    const int64_t silence = patience_ == Patience::Half ? App::keepAlive / 2 : App::keepAlive;
    const bool heardLately = lastMessageTime_ && Function::nowMillis() - *lastMessageTime_ <= silence;
    if (!OnlineState::currentNetwork || heardLately)
        return;
    // A count of 0 never gives up. With 3, three probes go out and the fourth silent tick ends it.
    if (App::keepAliveCount != 0 && misses_ >= App::keepAliveCount) {
        giveUp();
        return;
    }
    ++misses_;
    send(wire::write(MsgCode::AliveProbe));
}

void ServerPump::giveUp()
{
    // Stopping comes first, so that onLost may call start again without its new timers being
    // removed.
    stop();
    App::playSound(SOUNDID::Failure);
    onLost();
}
