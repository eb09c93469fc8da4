#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// Fetches one address at a time for its owner. Destroying it drops the result of a running download.
class CDownload
{
public:
    /// Once for each download, on the main thread; the bytes are empty on failure and valid only during the call.
    /// The next download may be started from it.
    std::function<void(CDownload*, bool success, std::string_view bytes)> onResult;

    CDownload() = default;
    ~CDownload();
    CDownload(const CDownload&) = delete;
    CDownload& operator=(const CDownload&) = delete;

    /// A POST sends what follows the first "?" as its form. False, with nothing started, without an address or a
    /// callback, or while a download runs.
    bool startDownload(const std::string& address, bool post, int timeoutSeconds);
    bool isDownloading() const { return ticket_ != 0; }
    /// Drops the running download, if any: its result never comes.
    void cancel();

private:
    uint64_t ticket_ = 0;
};
