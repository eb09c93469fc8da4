/*
 * Turns the XML of an atlas into the table of frames that look-ups use. The root element sets the
 * image and starts an empty table, and each sprite element with a name adds one frame to it.
 */
#include "assets/TextureHandler.h"

#include "foundation/core/Text.h"

namespace {

std::string_view textOf(const XmlAttributes& attributes, std::string_view name)
{
    const char* text = XmlHandler::getAttribute(attributes, name);
    return text ? text : "";
}

TextureFrame readFrame(const XmlAttributes& attributes)
{
    const auto number = [&](std::string_view name) {
        return static_cast<float>(XmlHandler::toInt(textOf(attributes, name)));
    };

    TextureFrame frame;
    frame.rect = {number("x"), number("y"), number("w"), number("h")};
    frame.rotated = toLowerCopy(textOf(attributes, "r")) == "y";
    // The file gives the size as it lies in the image: a rotated frame of w=30, h=50 is an upright
    // picture of 50 by 30.
    if (frame.rotated)
        std::swap(frame.rect.size.width, frame.rect.size.height);
    if (number("oW") > 0 && number("oH") > 0)
        frame.untrimmed = {number("oX"), number("oY"), number("oW"), number("oH")};
    return frame;
}

} // namespace

void TextureHandler::startElement(std::string_view name, const XmlAttributes& attributes)
{
    const std::string element = toLowerCopy(name);
    if (element == "textureatlas") {
        imagePath = textOf(attributes, "imagePath");
        width = toInt(textOf(attributes, "width"));
        height = toInt(textOf(attributes, "height"));
        frames.clear();
    } else if (element == "sprite" && !textOf(attributes, "n").empty()) {
        // Of two names that differ only in case, the first one stays.
        frames.try_emplace(toLowerCopy(textOf(attributes, "n")), readFrame(attributes));
    }
}
