/*
 * Wraps the handlers of web requests so that a reply is parsed, checked for a lost log-in and only
 * then handed on. `requestCached` puts an encrypted cache in front, and sends cached and fresh
 * bodies down the same path.
 */
#include "app/WebReply.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "app/MenuScenes.h"
#include "foundation/MemberState.h"
#include "foundation/core/Function.h"
#include "platform/engine/scene/Director.h"

namespace {

constexpr int kCachedReplySeconds = 600;

} // namespace

std::string cachedReply(const std::string& cacheName)
{
    const ax::Data stored = Function::getCacheFile(cacheName, kCachedReplySeconds);
    if (stored.empty())
        return {};
    std::string body = Function::decrypt(stored.text());
    if (body.empty())
        Function::removeCacheFile(cacheName);
    return body;
}

WebReply::WebReply(bool answered, std::string_view body) : answered(answered)
{
    if (answered)
        parse(body);
}

Http::Callback replyTo(ax::Object* owner, WebReply::Handler handler)
{
    return [held = ax::RefPtr(owner), handler = std::move(handler)](bool answered, std::string_view body) {
        // Read before the check, so that what this reply says about the log-in already counts
        // there.
        const WebReply reply(answered, body);
        if (!leaveIfSessionLost())
            handler(reply);
    };
}

void requestCached(ax::Object* owner, const std::string& cacheName, const std::function<void(Http::Callback)>& send,
                   WebReply::Handler handler, LostSession onLost)
{
    const auto read = [held = ax::RefPtr(owner), cacheName, handler = std::move(handler),
                       onLost](bool answered, std::string_view body) {
        const WebReply reply(answered, body);
        // With `Ignore` the check is not even called, so the mark stays as it is. A reply that
        // leads away is not cached either.
        if (onLost == LostSession::Leave && leaveIfSessionLost())
            return;
        // A cached body passes here too and is stored again, which renews its time: kept at minute
        // 0 and used at minute 9, it serves until minute 19.
        if (reply.succeeded())
            Function::putCacheFile(cacheName, Function::encrypt(body));
        handler(reply);
    };
    if (const std::string cached = cachedReply(cacheName); !cached.empty())
        read(true, cached);
    else
        send(read);
}

bool leaveIfSessionLost()
{
    if (!MemberState::sessionLost)
        return false;
    // The log-in scene clears the mark as it is made; a reply that comes while it fades in would raise it again.
    if (BaseScene::currentSceneId == SceneId::Welcome) {
        MemberState::sessionLost = false;
        return false;
    }
    App::showSceneLoading();
    BaseScene::switchScene(ax::Director::getInstance()->getRunningScene(), createMenuScene(MenuMode::Login));
    return true;
}
