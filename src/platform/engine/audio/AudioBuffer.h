#pragma once

#include <cstdint>
#include <span>

namespace ax {

class AudioDecoder;

/// Samples in the hands of OpenAL. It must not outlive the device.
class AudioBuffer
{
public:
    AudioBuffer();
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    /// Takes samples that the decoder has read.
    void fill(std::span<const int16_t> samples, const AudioDecoder& decoder);
    unsigned name() const { return name_; }

private:
    unsigned name_ = 0;
};

} // namespace ax
