/*
 * Asks two configured addresses for the device's IP address and its country. Each lookup keeps its
 * own downloader, made on first use and held until it is released. An answer reaches the callback
 * only if it is not empty.
 */
#include "foundation/core/Function.h"

#include "foundation/Configuration.h"
#include "foundation/core/Text.h"
#include "platform/engine/http/Downloader.h"

#include <memory>

namespace {

constexpr size_t kCountryCodeLength = 2;

constinit std::unique_ptr<ax::network::Downloader> addressLookup;
constinit std::unique_ptr<ax::network::Downloader> countryLookup;

void lookUp(std::unique_ptr<ax::network::Downloader>& lookup, std::string_view setting,
            Function::LookupCallback callback)
{
    const std::string url = Configuration::get(setting);
    if (url.empty())
        return;
    if (!lookup)
        lookup = std::make_unique<ax::network::Downloader>();
    // The handler is set before the task is created. It replaces the one from an earlier call on
    // the same downloader, and no handler is set for failures here.
    lookup->onDataTaskSuccess = [callback = std::move(callback)](const ax::Data& answer) {
        if (callback && !answer.empty())
            callback(std::string(answer.text()));
    };
    lookup->createDownloadDataTask(url);
}

} // namespace

void Function::getIP(LookupCallback callback)
{
    lookUp(addressLookup, Configuration::kIpUrl, std::move(callback));
}

void Function::getIPCountry(LookupCallback callback)
{
    lookUp(countryLookup, Configuration::kCountryUrl, [callback = std::move(callback)](const std::string& answer) {
        // The wrapping lambda is never empty, so the check in lookUp cannot notice a missing
        // callback. An answer of "us" and a line break is passed on as "US".
        if (callback)
            callback(toUpperCopy(answer.substr(0, kCountryCodeLength)));
    });
}

void Function::releaseIPRequests()
{
    countryLookup.reset();
    addressLookup.reset();
}
