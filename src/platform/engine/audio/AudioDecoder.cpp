#include "platform/engine/audio/AudioDecoder.h"

#include <algorithm>
#include <cstdio>

namespace ax {

namespace {

constexpr int kMaxChannels = 2;
constexpr int kMaxSampleRate = 192000;

int16_t toSample(float value)
{
    // The constant comes first so that a NaN is replaced by it.
    return static_cast<int16_t>(std::min(1.0f, std::max(-1.0f, value)) * INT16_MAX);
}

} // namespace

std::unique_ptr<AudioDecoder> AudioDecoder::open(const std::string& fullPath)
{
    std::unique_ptr<AudioDecoder> decoder(new AudioDecoder);
    decoder->file_.reset(sf_open(fullPath.c_str(), SFM_READ, &decoder->info_));
    const bool usable = decoder->file_ && decoder->frameCount() > 0 && decoder->channels() <= kMaxChannels &&
                        decoder->sampleRate() <= kMaxSampleRate;
    return usable ? std::move(decoder) : nullptr;
}

std::vector<int16_t> AudioDecoder::read(int64_t frames)
{
    // A loud MP3 decodes to values beyond full scale, which the library's own 16-bit reader would wrap around.
    std::vector<float> values(frames * channels());
    values.resize(std::max<sf_count_t>(sf_readf_float(file_.get(), values.data(), frames), 0) * channels());

    std::vector<int16_t> samples(values.size());
    std::ranges::transform(values, samples.begin(), toSample);
    return samples;
}

void AudioDecoder::rewind()
{
    sf_seek(file_.get(), 0, SEEK_SET);
}

} // namespace ax
