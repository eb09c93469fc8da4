/*
 * Builds the addresses for the update page, for links in texts and for members' pictures, and
 * hands the first two kinds to the platform to open. Picture addresses are only returned: one is
 * built per web server, and a caller that wants just one gets a random pick.
 */
#include "app/App.h"

#include "app/HiddenTexts.h"
#include "foundation/MemberState.h"
#include "net/HttpData.h"
#include "platform/engine/base/RandomHelper.h"
#include "platform/engine/window/Application.h"

#include <fmt/core.h>

namespace {

constexpr std::string_view kUpdateLink = "update:";
constexpr std::string_view kAddressLink = "url:";

} // namespace

void App::openUpdatePage()
{
    if (updateUrl.empty()) {
        ax::Application::openURL(HiddenTexts::defaultUpdateUrl());
        return;
    }
    // An address that already has a query is continued with '&': "page?a=1" becomes "page?a=1&os="
    // and so on.
    const char separator = updateUrl.find('?') == updateUrl.npos ? '?' : '&';
    ax::Application::openURL(
        fmt::format("{}{}os={}&vc={}&v={}&exe=1", updateUrl, separator, osCode, versionCode, versionText));
}

bool App::openLink(std::string_view text)
{
    if (text.starts_with(kUpdateLink)) {
        openUpdatePage();
        return true;
    }
    // A bare "url:" is refused, since nothing would be left to open.
    if (!text.starts_with(kAddressLink) || text == kAddressLink)
        return false;
    ax::Application::openURL(std::string(text.substr(kAddressLink.size())));
    return true;
}

std::string App::getPictureUrl(unsigned userId)
{
    const std::vector<std::string> urls = getPictureUrls(userId);
    return urls.empty() ? std::string() : urls[ax::RandomHelper::randomIndex(static_cast<int>(urls.size()))];
}

std::vector<std::string> App::getPictureUrls(unsigned userId)
{
    std::vector<std::string> urls = HttpData::getUrls(HttpData::API::Picture);
    for (std::string& url : urls)
        url = fmt::format("{}?ud={}&did={}", url, userId != 0 ? userId : MemberState::userId.toUInt(), deviceId);
    return urls;
}
