/*
 * Pictures a player by an atlas icon or by an uploaded picture, depending on whether the role id
 * reaches App::kUploadedRoleId. addAvatar compares the id as it is given, while addOtherPlayer
 * normalizes it first and falls back to a built-in icon when offline.
 */
#include "widgets/Avatar.h"

#include "app/App.h"
#include "widgets/pictures/CDownloadSprite.h"

#include <algorithm>

namespace {

constexpr int kHighestLevel = 21;

} // namespace

ax::Node* addAvatar(ax::Node* parent, int roleId, uint32_t userId, const Placement& placement)
{
    return roleId >= App::kUploadedRoleId ? addUploadedPicture(parent, userId, placement)
                                          : addRoleIcon(parent, roleId, placement);
}

ax::Node* addRoleIcon(ax::Node* parent, int roleId, const Placement& placement)
{
    return addSprite(parent, atlasRole, "icon" + std::to_string(App::normalizeRoleId(roleId)), placement);
}

ax::Node* addUploadedPicture(ax::Node* parent, uint32_t userId, const Placement& placement)
{
    CDownloadSprite* picture = addPlaced(parent, CDownloadSprite::create(), placement);
    picture->startDownload(App::getPictureUrl(userId), true, CDownloadSprite::kHalfHour);
    return picture;
}

ax::Node* addOtherPlayer(ax::Node* parent, int roleId, uint32_t userId, bool online, const Placement& placement)
{
    int shown = App::normalizeRoleId(roleId);
    if (shown >= App::kUploadedRoleId) {
        if (online)
            return addUploadedPicture(parent, userId, placement);
        // Taken from the id as given, so a player keeps the same icon as long as the role count
        // stays. With a divisor of 10, id 23 gives 3 + 1, so "icon4". The clamp keeps the divisor
        // from being 0 and the result within the built-in roles.
        shown = roleId % std::clamp(App::roleCount, 1, App::kLastBuiltInRoleId) + 1;
    }
    return addSprite(parent, atlasRole, shown > 0 ? "icon" + std::to_string(shown) : "icon", placement);
}

void addLevelBadge(ax::Node* parent, int level, const Placement& placement)
{
    if (level >= 1 && level <= kHighestLevel)
        addSprite(parent, atlasMisc, "level" + std::to_string(level), placement);
}
