/*
 * Sizes a scene to the director's window and anchors it in the middle, while its position ignores
 * the anchor.
 */
#include "platform/engine/scene/Scene.h"

#include "platform/engine/scene/Director.h"

namespace ax {

Scene* Scene::create()
{
    return autoreleased(new Scene);
}

Scene::Scene()
{
    setContentSize(Director::getInstance()->getWinSize());
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setIgnoreAnchorPointForPosition(true);
}

} // namespace ax
