/*
 * Drives one OpenAL source, either from a whole clip attached to it or from a queue of
 * quarter-second pieces decoded from a stream. A clip needs no further help, but a stream depends
 * on regular calls of `update`, which drops played pieces, decodes new ones and restarts a source
 * that ran dry.
 */
#include "platform/engine/audio/AudioPlayer.h"

#include "platform/engine/audio/AudioDecoder.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace ax {

namespace {

// A stream is kept two seconds ahead, which outlasts any hiccup of a busy machine.
constexpr int kPiecesPerSecond = 4;
constexpr size_t kPiecesAhead = 8;

} // namespace

AudioPlayer::AudioPlayer(float volume)
{
    alGenSources(1, &source_);
    alSourcef(source_, AL_GAIN, volume);
    // The default, linear interpolation, makes speech of a low sample rate harsh. The last resampler is the finest.
    if (alIsExtensionPresent("AL_SOFT_source_resampler"))
        alSourcei(source_, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
}

AudioPlayer::AudioPlayer(std::shared_ptr<const AudioBuffer> clip, bool loop, float volume) : AudioPlayer(volume)
{
    clip_ = std::move(clip);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip_->name()));
    alSourcei(source_, AL_LOOPING, loop);
    alSourcePlay(source_);
}

AudioPlayer::AudioPlayer(std::unique_ptr<AudioDecoder> stream, bool loop, float volume) : AudioPlayer(volume)
{
    stream_ = std::move(stream);
    loopsStream_ = loop;
    if (queuePiece())
        keepPlaying();
}

AudioPlayer::~AudioPlayer()
{
    // The body runs before the members are destroyed, so the buffers are already detached when
    // they are deleted.
    alDeleteSources(1, &source_);
}

void AudioPlayer::setPaused(bool paused)
{
    paused_ = paused;
    if (paused)
        alSourcePause(source_);
    else if (sourceValue(AL_SOURCE_STATE) == AL_PAUSED)
        alSourcePlay(source_);
}

bool AudioPlayer::update()
{
    // A paused source is not in the playing state and would be taken for one that has ended.
    if (paused_)
        return true;
    if (!stream_)
        return sourceValue(AL_SOURCE_STATE) == AL_PLAYING;

    // Comes before queueing: a source that ran dry would otherwise replay its old pieces when
    // restarted.
    dropPlayedPieces();
    while (pieces_.size() < kPiecesAhead && queuePiece())
        keepPlaying();
    return !pieces_.empty();
}

int AudioPlayer::sourceValue(int parameter) const
{
    ALint value = 0;
    alGetSourcei(source_, parameter, &value);
    return value;
}

void AudioPlayer::keepPlaying()
{
    // A source that runs dry stops by itself.
    if (sourceValue(AL_SOURCE_STATE) != AL_PLAYING)
        alSourcePlay(source_);
}

// OpenAL returns buffers in the order they were queued, so the name is always that of the front
// piece. It must be unqueued before it is deleted.
void AudioPlayer::dropPlayedPieces()
{
    for (int played = sourceValue(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint name = 0;
        alSourceUnqueueBuffers(source_, 1, &name);
        pieces_.pop_front();
    }
}

// At 44100 Hz a piece is 11025 frames. A looping stream is rewound once; if it is still empty, it
// counts as ended.
bool AudioPlayer::queuePiece()
{
    const int frames = stream_->sampleRate() / kPiecesPerSecond;
    std::vector<int16_t> samples = stream_->read(frames);
    if (samples.empty() && loopsStream_) {
        stream_->rewind();
        samples = stream_->read(frames);
    }
    if (samples.empty())
        return false;

    pieces_.emplace_back().fill(samples, *stream_);
    const ALuint name = pieces_.back().name();
    alSourceQueueBuffers(source_, 1, &name);
    return true;
}

} // namespace ax
