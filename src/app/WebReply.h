#pragma once

// Web requests of scenes and dialogs:
//     HttpData::getPoint(replyTo(this, [this](const WebReply& reply) { ... }));
//     requestCached(this, "news", HttpData::getNews, [this](const WebReply& reply) { ... });

#include "foundation/XmlBasic.h"
#include "net/Http.h"

namespace ax {
class Object;
}

/// A reply that has been read. `succeeded()` tells whether it counts; `root()` is null unless it was well formed.
struct WebReply : XmlBasic
{
    using Handler = std::function<void(const WebReply&)>;

    WebReply(bool answered, std::string_view body);

    /// Whether a server answered at all.
    const bool answered;
};

/// What a reply does when it says that the log-in is no longer valid: it leads to the log-in scene, and its handler
/// is not called. Only a call that may be made without a log-in ignores that.
enum class LostSession { Leave, Ignore };

/// A callback for `HttpData` that keeps the owner alive until the handler has run. By then a dialog may be closed and
/// its scene gone: its toasts and notices then go to the scene that runs, and `getScene()` is null.
Http::Callback replyTo(ax::Object* owner, WebReply::Handler handler);

/// Answers at once from the cache when a successful reply of that name was used in the last ten minutes. Otherwise it
/// calls `send`, and keeps the reply when that succeeds.
void requestCached(ax::Object* owner, const std::string& cacheName, const std::function<void(Http::Callback)>& send,
                   WebReply::Handler handler, LostSession onLost = LostSession::Leave);

/// The body of a reply of that name that was kept in the last ten minutes; empty when there is none, or when what was
/// kept cannot be read, which is then removed.
std::string cachedReply(const std::string& cacheName);

/// When a reply has said that the log-in is no longer valid, switches to the log-in scene and gives true. In the
/// log-in scene, or on the way to it, there is nothing to leave: the mark is cleared and the answer is false.
bool leaveIfSessionLost();
