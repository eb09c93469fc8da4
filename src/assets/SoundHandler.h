#pragma once

#include "foundation/XmlHandler.h"

#include <map>
#include <string>

/// Where a track's bytes lie in the audio data of its pack.
struct SoundTrack
{
    int offset = 0;
    int length = 0;
};

/// Reads the index of a sound pack.
class SoundHandler : public XmlHandler
{
public:
    /// Names the folder that the tracks are unpacked into.
    int id = 0;
    std::map<std::string, SoundTrack> tracks;

protected:
    void startElement(std::string_view name, const XmlAttributes& attributes) override;
};
