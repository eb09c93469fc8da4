/*
 * Creates sprites and flat plates and puts them in their parent, with all the positioning going
 * through `place`.
 */
#include "widgets/Sprites.h"

namespace {

constexpr unsigned kPlateSegments = 40;

} // namespace

void place(ax::Node& node, const Placement& placement)
{
    node.setPosition(placement.position);
    node.setAnchorPoint(placement.anchor);
    // The size is set before scaling, so a node of 100 at scale 0.4 covers 40 of its parent.
    if (!placement.size.isEmpty())
        node.setContentSize(placement.size);
    node.setScale(placement.scale);
    if (!placement.name.empty())
        node.setName(placement.name);
    node.setLocalZOrder(placement.z);
}

ax::Sprite* addSprite(ax::Node* parent, const Texture& atlas, std::string_view frame, const Placement& placement)
{
    return addPlaced(parent, atlas.createSprite(frame), placement);
}

ax::DrawNode* makePlate(ax::Size size, ax::Color4B color, float cornerRadius)
{
    auto* plate = ax::DrawNode::create();
    if (cornerRadius > 0)
        plate->drawSolidRoundedRect(ax::Vec2::ZERO, size.toVec2(), cornerRadius, kPlateSegments, color);
    else
        plate->drawSolidRect(ax::Vec2::ZERO, size.toVec2(), color);
    // Drawing does not give the node a size, so it is set by hand for anchors and layout to work
    // with.
    plate->setContentSize(size);
    return plate;
}

ax::DrawNode* addPlate(ax::Node* parent, const ax::Rect& area, ax::Color4B color, float cornerRadius)
{
    // The plate is drawn from its own origin, and the placement then moves it to the area's
    // origin.
    return addPlaced(parent, makePlate(area.size, color, cornerRadius), Placement::filling(area));
}
