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
        handler(WebReply(answered, body));
    };
}

void requestCached(ax::Object* owner, const std::string& cacheName, const std::function<void(Http::Callback)>& send,
                   WebReply::Handler handler)
{
    const auto read = [held = ax::RefPtr(owner), cacheName, handler = std::move(handler)](bool answered,
                                                                                          std::string_view body) {
        const WebReply reply(answered, body);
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
    App::showSceneLoading();
    BaseScene::switchScene(ax::Director::getInstance()->getRunningScene(), createMenuScene(MenuMode::Login));
    return true;
}
