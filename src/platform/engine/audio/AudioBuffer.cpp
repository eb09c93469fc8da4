/*
 * Ties the lifetime of one OpenAL buffer name to the object; `fill` copies samples into it, taking
 * channel count and rate from the decoder that read them.
 */
#include "platform/engine/audio/AudioBuffer.h"

#include "platform/engine/audio/AudioDecoder.h"

#include <AL/al.h>

namespace ax {

AudioBuffer::AudioBuffer()
{
    alGenBuffers(1, &name_);
}

AudioBuffer::~AudioBuffer()
{
    alDeleteBuffers(1, &name_);
}

void AudioBuffer::fill(std::span<const int16_t> samples, const AudioDecoder& decoder)
{
    alBufferData(name_, decoder.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), decoder.sampleRate());
}

} // namespace ax
