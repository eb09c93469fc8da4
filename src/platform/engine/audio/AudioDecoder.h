#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ax {

/// Reads a mono or stereo sound file as interleaved 16-bit samples.
class AudioDecoder
{
public:
    /// Null when the file is missing, damaged, empty or has more than two channels.
    static std::unique_ptr<AudioDecoder> open(const std::string& fullPath);

    int channels() const { return info_.channels; }
    int sampleRate() const { return info_.samplerate; }
    int64_t frameCount() const { return info_.frames; }

    /// The next frames; fewer at the end of the file or where it is damaged.
    std::vector<int16_t> read(int64_t frames);
    void rewind();

private:
    AudioDecoder() = default;

    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_{nullptr, sf_close};
    SF_INFO info_{};
};

} // namespace ax
