#pragma once

#include "platform/engine/scene/Node.h"

namespace ax::ui {

/// A text with markup, in the system font: `<font color="#RRGGBB" size="30">`, `<b>`, `<i>` and `<br/>`. Other
/// elements show just their text, and malformed markup is shown as it is. Lines do not wrap. The content size is the
/// text's, and the anchor its middle.
class RichText : public Node
{
public:
    /// The size and the colour are those of text for which the markup gives none.
    static RichText* createWithXML(std::string_view markup, float fontSize, const Color4B& color = Color4B::WHITE);
};

} // namespace ax::ui
