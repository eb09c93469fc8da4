#pragma once

#include "platform/engine/scene/Node.h"

#include <array>

class Texture;

namespace ax {
class Sprite;
class Texture2D;
} // namespace ax

/// A picture cut into nine pieces: the corners keep their size while edges and centre stretch to the content size.
/// It is anchored at its bottom left.
class CSpriteResize : public ax::Node
{
public:
    std::string getDescription() const override { return describeAs("CSpriteResize"); }

    /// `capInsets` is the centre piece, from the picture's bottom left; an empty one cuts into thirds. An empty `rect`
    /// is the whole texture.
    static CSpriteResize* create(ax::Texture2D* texture, const ax::Rect& capInsets, const ax::Rect& rect = {},
                                 bool rotated = false);
    static CSpriteResize* createWithFrame(const Texture& atlas, std::string_view frame, const ax::Rect& capInsets = {});

    using Node::setContentSize;
    void setContentSize(const ax::Size& size) override;

private:
    CSpriteResize(ax::Texture2D* texture, const ax::Rect& capInsets, const ax::Rect& rect, bool rotated);

    /// Rows from the bottom, each from the left.
    std::array<std::array<ax::Sprite*, 3>, 3> pieces_{};
};
