/*
 * Builds a multipart body once and posts it to a list of addresses, moving on to the next one
 * after each response that is not OK. The state of a post travels inside its response handler, so
 * posts share nothing but the id counter. The callback gets the first good reply, deciphered where
 * possible, or the last failure.
 */
#include "net/Http.h"

#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "platform/engine/http/HttpClient.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"

#include <fmt/core.h>

#include <atomic>

using namespace ax::network;

namespace {

constexpr std::string_view kPlainReplyStart = "<result";

struct PendingRequest
{
    // Stays whole while each attempt sends a copy, so that the next address gets the same headers
    // and body.
    HttpRequest request;
    std::vector<std::string> urls;
    // The entry of `urls` being tried. It only grows, so each entry gets at most one attempt.
    size_t index = 0;
    Http::Callback callback;
};

std::string filePartHeader(const std::string& key)
{
    // After the resize there are exactly three parts, with missing ones empty: "photo,a.png" gets
    // the default content type.
    std::vector<std::string> parts = splitString(key, ",");
    parts.resize(3);
    return fmt::format("Content-Disposition: form-data; name=\"{}\"; filename=\"{}\"\r\n"
                       "Content-Type: {}\r\nContent-Transfer-Encoding: binary\r\n",
                       parts[0], parts[1], parts[2].empty() ? "application/octet-stream" : parts[2]);
}

std::string multipartBody(const std::string& boundary, const Http::Form& fields, const Http::Files& files)
{
    std::string body;
    const auto addPart = [&](const std::string& header, std::string_view content) {
        // The header already ends in a line break, so the one added here makes the blank line that
        // parts it from the content.
        body += fmt::format("--{}\r\n{}\r\n{}\r\n", boundary, header, content);
    };
    for (const auto& [name, value] : fields)
        addPart(fmt::format("Content-Disposition: form-data; name=\"{}\"\r\nContent-Type: text/plain\r\n", name),
                value);
    for (const auto& [key, bytes] : files)
        addPart(filePartHeader(key), bytes.text());
    // The two dashes after the last boundary mark the end of the form.
    return body + "--" + boundary + "--\r\n";
}

/// What cannot be deciphered is passed on as it came, because replies that begin with "<?xml" are plain too.
std::string readable(std::string_view body)
{
    if (body.starts_with(kPlainReplyStart))
        return std::string(body);
    return Function::decryptData(body).value_or(std::string(body));
}

// The record is moved along, not shared, so that the last owner of the callback is always the main thread.
void sendToCurrentAddress(PendingRequest pending)
{
    HttpRequest request = pending.request;
    request.url = pending.urls[pending.index];
    HttpClient::getInstance()->send(std::move(request), [pending = std::move(pending)](HttpResponse& answer) mutable {
        // With two addresses, a failure at index 0 sends to index 1, and a failure there reports
        // false with the body as it came.
        if (!answer.isOk() && ++pending.index < pending.urls.size())
            sendToCurrentAddress(std::move(pending));
        else if (pending.callback)
            pending.callback(answer.isOk(), answer.isOk() ? readable(answer.body.text()) : answer.body.text());
    });
}

} // namespace

int Http::post(std::vector<std::string> urls, const Form& fields, const Files& files, Callback callback,
               int timeoutSeconds)
{
    if (urls.empty()) {
        // Queued instead of called directly, so that the callback runs on the main thread in this
        // case too.
        if (callback)
            ax::Director::getInstance()->getScheduler()->runOnAxmolThread(
                [callback = std::move(callback)] { callback(false, {}); });
        return kNoAddress;
    }

    // The header and the body must name the same boundary, so it is made once for both.
    const std::string boundary = toStringInt64(Function::clockMillis());
    HttpRequest request{
        .type = HttpRequest::Type::Post,
        .headers = {"Content-Type: multipart/form-data; boundary=" + boundary},
        .body = multipartBody(boundary, fields, files),
        .timeoutSeconds = timeoutSeconds,
    };
    // The list is not empty here, which makes the starting index 0 valid.
    sendToCurrentAddress({.request = std::move(request), .urls = std::move(urls), .callback = std::move(callback)});

    // Atomic because posts may come from several threads at once.
    static std::atomic<int> lastId = 0;
    return ++lastId;
}
