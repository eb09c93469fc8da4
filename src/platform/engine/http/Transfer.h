#pragma once

#include "platform/engine/http/HttpClient.h"

#include <curl/curl.h>

#include <chrono>

namespace ax::network {

/// One request on its way through libcurl, for as long as this object lives.
class Transfer
{
public:
    Transfer(CURLM* multi, HttpRequest request);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool uses(const CURL* handle) const { return handle == handle_.get(); }
    /// Whether no byte has moved for longer than the request allows.
    bool hasStalled() const;
    HttpResponse finish(CURLcode result);

private:
    using SteadyClock = std::chrono::steady_clock;

    void configure();
    static size_t onBody(char* bytes, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);

    CURLM* multi_;
    HttpRequest request_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
    std::vector<uint8_t> body_;
    curl_off_t bytesMoved_ = 0;
    SteadyClock::time_point lastMove_ = SteadyClock::now();
};

} // namespace ax::network
