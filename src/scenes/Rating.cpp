/*
 * Shows the rating dialog when a planned time and a prompt count, both kept in the profile, allow
 * it or the server's flag forces it. The dialog's result then plans the next time. The session's
 * points and the flag are reset on the way, so neither brings the prompt twice.
 */
#include "scenes/Rating.h"

#include "app/App.h"
#include "app/RemoteSettings.h"
#include "dialogs/DialogRating.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "platform/desktop/Desktop.h"
#include "platform/engine/base/RandomHelper.h"
#include "table/TableValues.h"

namespace {

// The first prompt waits three to fourteen days from the first call.
constexpr int kFirstWaitFrom = 3 * 86400;
constexpr int kFirstWaitTo = 14 * 86400;
constexpr int kMostPrompts = 4;
constexpr int64_t kSecondsADay = 86400;

} // namespace

void Rating::checkRating(BaseScene* scene)
{
    ProfileSqlite& profile = *ProfileSqlite::getInstance();
    const int64_t now = Function::nowSeconds();
    int64_t due = profile.getInt64("LastRate", 0);
    if (due == 0) {
        // At least three days ahead, so the call that plans the day does not prompt unless forced.
        due = now + ax::RandomHelper::random_int(kFirstWaitFrom, kFirstWaitTo);
        profile.setInt64("LastRate", due);
    }
    const bool forced = RemoteSettings::showRating;
    if (!forced && (TableValues::sessionNetPoints.toInt64() <= 0 || due >= now))
        return;
    TableValues::sessionNetPoints = 0;
    if (!forced) {
        const int count = profile.getInt("RateCount", 0);
        if (count >= kMostPrompts)
            return;
        profile.setInt("RateCount", count + 1);
    }
    auto* dialog = DialogRating::createDialog(scene);
    dialog->onResult = [now](DialogRating*, DialogResult result) {
        // Counted from the check, whatever the answer: a ratingDay of 30 adds 2,592,000 seconds.
        ProfileSqlite::getInstance()->setInt64("LastRate", now + App::ratingDay * kSecondsADay);
        if (result == DialogResult::Confirm)
            openStoreReview(localized("windowid"));
    };
    dialog->show();
    RemoteSettings::showRating = false;
}
