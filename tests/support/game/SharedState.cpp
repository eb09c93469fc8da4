/*
 * Restores process-wide variables to the values they had when the reset first ran. Groups of
 * variables are handed to a helper that copies them and returns a function writing those copies
 * back. The functions sit in a static array, so the copies are made once, on the first call; that
 * call and each later one then run through the whole array. The first call therefore has to come
 * before anything alters the variables, or the altered values count as the fresh ones.
 */
#include "support/game/SharedState.h"

#include "app/App.h"
#include "app/NoticeEntry.h"
#include "app/RemoteSettings.h"
#include "app/RewardTimers.h"
#include "app/ToastEntry.h"
#include "foundation/MemberState.h"
#include "foundation/OnlineState.h"
#include "foundation/SessionSettings.h"
#include "foundation/core/CryptTimer.h"
#include "member/DialogService.h"
#include "scenes/ReferralBonus.h"
#include "table/TableValues.h"

#include <functional>

namespace {

/// Copies the variables now, and gives a function that writes the copies back.
template <class... Variables>
std::function<void()> remember(Variables&... variables)
{
    // The references lead to the caller's own variables, not to anything local, so they stay good
    // after this returns; the variables must outlive the function, as statics do. The lambda is
    // not mutable, so its copies are const: assigning from them copies rather than moves, and they
    // can be written back any number of times. A variable that is 3 now and 7 later becomes 3
    // again at each call.
    return [&variables..., ... copies = variables] { ((variables = copies), ...); };
}

} // namespace

// A variable that no entry names keeps what one test left in it for the next, so a new
// process-wide value needs a place in the list. Being named in two entries makes no conflict,
// because all the copies are taken before the first of them is written back.
void resetSharedState()
{
    // What `App::init` reads from the profile with a fixed default needs no entry.
    static const std::function<void()> restorers[] = {
        remember(noticeQueue, toastQueue, serverTimeOffset),
        remember(ReferralBonus::waiting, ReferralBonus::onlineRate, ReferralBonus::offlineRate),
        remember(App::startOffline, App::menuMode, App::cacheMaxAge, App::pollInterval, App::keepAlive,
                 App::keepAliveCount, App::updateUrl, App::marqueeItems, App::sayLines, App::links, App::playlist,
                 App::roleCount, App::logoTapCount, App::fullScreen, App::extendedScreen, App::fitScale,
                 App::contentScale, App::visibleOrigin),
        remember(RemoteSettings::update, RemoteSettings::featured, RemoteSettings::wallpaperUrl,
                 RemoteSettings::welcomeRoles, RemoteSettings::myIconUrl, RemoteSettings::myIconLink,
                 RemoteSettings::showMore, RemoteSettings::agreementUrl, RemoteSettings::privacyUrl,
                 RemoteSettings::ruleUrl, RemoteSettings::showRating, RemoteSettings::weekMonthLeaderboards,
                 RemoteSettings::luck, RemoteSettings::streakLimit, RemoteSettings::recordUploadInterval,
                 RemoteSettings::offlineUpdates),
        remember(MemberState::userId, MemberState::account, MemberState::loginKey, MemberState::loginKind,
                 MemberState::sessionLost, MemberState::coins, MemberState::points, MemberState::level,
                 MemberState::roleId, MemberState::extraRoleIds, MemberState::availableRoleIds,
                 MemberState::registerPrompt, MemberState::purchaseOfferState, MemberState::paymentDone),
        remember(OnlineState::offlineMode, OnlineState::serverUserId, OnlineState::currentNetwork,
                 OnlineState::currentServerId, OnlineState::serverName, OnlineState::mustLeaveServer,
                 OnlineState::returnedFromTable, OnlineState::recentlyLeftTables),
        remember(noAdsTimer, factor5xTimer, change3Timer, TableValues::stepTimeFactor, TableValues::tableColor,
                 TableValues::tablePaused, TableValues::debugMode, TableValues::debugPresetHand,
                 TableValues::presetDay),
        remember(SessionSettings::di, SessionSettings::tai, SessionSettings::speed, SessionSettings::rounds,
                 SessionSettings::roundsWaived, SessionSettings::note, SessionSettings::password,
                 SessionSettings::tableNumber, SessionSettings::tableKind, SessionSettings::ownIsMaster,
                 SessionSettings::noteAllowed, SessionSettings::passwordAllowed, SessionSettings::speedAllowed,
                 SessionSettings::roundsAllowed, SessionSettings::stakePairs, SessionSettings::newPasswordStyle),
        remember(TableValues::stepTimeFactor, TableValues::tableColor, TableValues::tablePaused,
                 TableValues::change3SkipOffer, TableValues::change3SwapsLeft, TableValues::debugMode,
                 TableValues::debugPresetHand, TableValues::presetDay, TableValues::sessionStartTime,
                 TableValues::sessionHandCount, TableValues::sessionDrawnHands, TableValues::sessionSelfDrawnWins,
                 TableValues::sessionDiscardWins, TableValues::sessionDealIns, TableValues::sessionOthersSelfDrawn,
                 TableValues::sessionNetPoints),
        remember(DialogService::lastSendTime),
    };
    for (const auto& restore : restorers)
        restore();
}
