/*
 * Applies the start-up broadcast and keeps it for starts without a usable reply. A fresh reply and
 * a stored one take the same path: the status is checked, a handler reads the text into the
 * settings, and the result goes to the cache and the profile. The marquee takes its messages from
 * those settings.
 */
#include "app/App.h"

#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "net/XmlBroadcastHandler.h"
#include "widgets/CMarquee.h"

namespace {

constexpr std::string_view kCacheName = "broadcast";

bool applyBroadcast(std::string_view reply, XmlBroadcastHandler::Age age)
{
    // The handler changes settings while it reads, so it only gets a reply that is known to be good.
    if (XmlBasic status; !status.parse(reply) || !status.succeeded())
        return false;
    XmlBroadcastHandler handler(age);
    handler.parse(reply);
    App::saveBroadcast(reply, handler);
    return true;
}

} // namespace

void App::readBroadcast(bool answered, std::string_view body)
{
    // A reply that came but fails the status check falls through to the stored one as well.
    if (answered && applyBroadcast(body, XmlBroadcastHandler::Age::Fresh))
        return;
    const ax::Data stored = Function::getCacheFile(kCacheName, Function::kAnyAge);
    if (!stored.empty())
        applyBroadcast(Function::decrypt(stored.text()), XmlBroadcastHandler::Age::Stored);
}

void App::saveBroadcast(std::string_view reply, const XmlBroadcastHandler& handler)
{
    // Encrypted here and decrypted in `readBroadcast`; the two must stay a pair, or a stored reply
    // could not be parsed.
    Function::putCacheFile(kCacheName, Function::encrypt(reply));

    ProfileSqlite& profile = *ProfileSqlite::getInstance();
    profile.setString("IPC", ipCountry);
    profile.setUInt64("Function", functionMask);
    profile.setInt("Change3Card", change3Card.toInt());
    profile.setInt("BaseFactor5x", baseFactor5x.toInt());
    profile.setInt("RewardNoAds", rewardNoAds.toInt());
    profile.setLong("KeepAlive", keepAlive);
    profile.setLong("KeepAliveCount", keepAliveCount);
    profile.setBool("Referrer", referrer);
    profile.setInt64("Create", createTime);
    profile.setInt("RatingDay", ratingDay);
    profile.setString("MyReferrerID", myReferrerId);
    profile.setString("ReferrerID", referrerId);
    for (const RemoteSetting& setting : handler.settings())
        setting.storeIn(profile);
}

void App::fillMarquee(CMarquee* marquee)
{
    marquee->addMessages(marqueeItems);
    // Counted after adding, so messages that the marquee held before also keep the default one
    // out.
    if (marquee->getMessageCount() == 0)
        marquee->addMessage(localized("txt_defaultmarquee"), localized("url_home"));
}
