/*
 * Carries one HTTP request through a libcurl easy handle that joins a shared multi handle on
 * construction and leaves it on destruction. While the multi handle is driven, libcurl calls back
 * with the object itself as context: `onBody` gathers the answer and `onProgress` notes when bytes
 * last moved. The owner asks `hasStalled` meanwhile and calls `finish` once at the end, since that
 * moves the body out.
 */
#include "platform/engine/http/Transfer.h"

namespace ax::network {

namespace {

constexpr size_t kLargestBody = size_t{64} << 20;
constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

} // namespace

Transfer::Transfer(CURLM* multi, HttpRequest request) : multi_(multi), request_(std::move(request))
{
    configure();
    curl_multi_add_handle(multi_, handle_.get());
}

Transfer::~Transfer()
{
    curl_multi_remove_handle(multi_, handle_.get());
}

void Transfer::configure()
{
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle_.get(), option, value); };

    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a transfer waits for its name look-up.
    set(CURLOPT_QUICK_EXIT, 1L);
    // On a kept connection that turns out dead libcurl would send the request again, unknown to the caller.
    set(CURLOPT_FORBID_REUSE, 1L);

    set(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, 0L);

    // libcurl keeps only a pointer to the body, which therefore has to stay in `request_`, and
    // takes the size separately because the bytes may include zeros.
    if (request_.type == HttpRequest::Type::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.data());
        request_.headers.emplace_back("Expect:");
    } else {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
    }
    for (const std::string& header : request_.headers)
        headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
    set(CURLOPT_HTTPHEADER, headers_.get());
}

bool Transfer::hasStalled() const
{
    return SteadyClock::now() - lastMove_ > std::chrono::seconds(request_.timeoutSeconds);
}

HttpResponse Transfer::finish(CURLcode result)
{
    // An HTTP error such as 404 still arrives as `CURLE_OK` and keeps its status and body; only a
    // failed transfer gives the empty response.
    if (result != CURLE_OK)
        return {};
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = Data(std::move(body_))};
}

size_t Transfer::onBody(char* bytes, size_t size, size_t count, void* self)
{
    std::vector<uint8_t>& body = static_cast<Transfer*>(self)->body_;
    const size_t length = size * count;
    if (body.size() + length > kLargestBody)
        return CURL_WRITEFUNC_ERROR;
    body.insert(body.end(), bytes, bytes + length);
    return length;
}

int Transfer::onProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent)
{
    auto& transfer = *static_cast<Transfer*>(self);
    // libcurl also calls this while nothing moves, so only a changed sum restarts the stall clock.
    if (received + sent != transfer.bytesMoved_) {
        transfer.bytesMoved_ = received + sent;
        transfer.lastMove_ = SteadyClock::now();
    }
    return 0;
}

} // namespace ax::network
