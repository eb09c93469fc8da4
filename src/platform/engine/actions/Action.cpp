/*
 * Lets an action learn of its own removal by asking the director's action manager.
 */
#include "platform/engine/actions/Action.h"

#include "platform/engine/actions/ActionManager.h"
#include "platform/engine/scene/Director.h"

namespace ax {

bool Action::wasCancelled() const
{
    return Director::getInstance()->getActionManager()->isSteppedActionRemoved();
}

} // namespace ax
