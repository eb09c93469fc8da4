/*
 * Hands both stored factors to the node in one call.
 */
#include "engine_ext/actions/Scaling.h"

#include "platform/engine/scene/Node.h"

namespace ax {

void Scaling::execute(Node& target)
{
    target.setScale(scale_.x, scale_.y);
}

} // namespace ax
