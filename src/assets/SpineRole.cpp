#include "assets/SpineRole.h"

#include "app/App.h"

namespace {

constexpr bool hasSkinForEachMood(int roleId)
{
    return roleId > 14 && roleId != 17 && roleId != 19;
}

} // namespace

SpineRole* SpineRole::create(int roleId)
{
    SpineRole* role = ax::autoreleased(new SpineRole(roleId));
    return App::loadSkeleton(*role, "role", "role" + std::to_string(roleId)) ? role : nullptr;
}

spine::TrackEntry* SpineRole::playAnimation(const std::string& name, bool loop)
{
    spine::TrackEntry* entry = setAnimation(0, name, loop);
    if (entry && hasSkinForEachMood(roleId_)) {
        // A mood without a skin of its own leaves the role with none.
        setSkin({});
        setSkin(name);
    }
    return entry;
}
