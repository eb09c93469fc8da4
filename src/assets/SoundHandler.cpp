/*
 * Collects a sound pack's index during parsing: the "sound" element gives the id, and "track"
 * elements fill the map, where the first of two equal names stays.
 */
#include "assets/SoundHandler.h"

#include "foundation/core/Text.h"

void SoundHandler::startElement(std::string_view name, const XmlAttributes& attributes)
{
    // Turns a missing attribute into an empty string, as the map's key cannot be built from null.
    const auto text = [&](std::string_view attribute) {
        const char* value = getAttribute(attributes, attribute);
        return value ? value : "";
    };
    if (compareNoCase(name, "sound") == 0)
        id = toInt(text("id"));
    else if (compareNoCase(name, "track") == 0)
        tracks.try_emplace(text("name"), SoundTrack{.offset = toInt(text("offset")), .length = toInt(text("length"))});
}
