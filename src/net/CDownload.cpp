/*
 * Runs one HTTP request at a time and reports its end through a callback. The ticket is the only
 * sign of a running request: sending sets it, and the reply or a cancel sets it back to 0.
 */
#include "net/CDownload.h"

#include "platform/engine/http/HttpClient.h"

#include <utility>

using namespace ax::network;

CDownload::~CDownload()
{
    // The reply handler captures `this`, so it must not outlive the object.
    cancel();
}

void CDownload::cancel()
{
    if (isDownloading())
        HttpClient::getInstance()->cancel(std::exchange(ticket_, 0));
}

bool CDownload::startDownload(const std::string& address, bool post, int timeoutSeconds)
{
    if (address.empty() || !onResult || isDownloading())
        return false;

    HttpRequest request{
        .type = post ? HttpRequest::Type::Post : HttpRequest::Type::Get,
        .url = address,
        .headers = {"Content-Type: application/x-www-form-urlencoded"},
        .timeoutSeconds = timeoutSeconds,
    };
    // A POST to "a?b=1" goes to "a" with the body "b=1"; a GET keeps its query in the address.
    if (const size_t query = address.find('?'); post && query != std::string::npos) {
        request.url = address.substr(0, query);
        request.body = address.substr(query + 1);
    }
    ticket_ = HttpClient::getInstance()->send(std::move(request), [this](const HttpResponse& response) {
        // Cleared before the callback runs, or a download started from there would be refused.
        ticket_ = 0;
        // The copy keeps the function alive if the callback replaces `onResult`.
        if (const auto callback = onResult)
            callback(this, response.isOk(), response.isOk() ? response.body.text() : std::string_view());
    });
    return true;
}
