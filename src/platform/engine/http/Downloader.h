#pragma once

#include "platform/engine/http/HttpClient.h"

#include <list>

namespace ax::network {

/// Fetches addresses into memory for one owner, on whose main thread it reports. Destroying it, also from inside
/// one of its callbacks, cancels what is still under way.
class Downloader
{
public:
    /// With the bytes of a 200 answer.
    std::function<void(Data&)> onDataTaskSuccess;
    /// After any other answer, or none.
    std::function<void()> onTaskError;

    Downloader() = default;
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    void createDownloadDataTask(std::string url);

private:
    void report(HttpResponse& response) const;

    std::list<HttpClient::Ticket> tasks_;
};

} // namespace ax::network
