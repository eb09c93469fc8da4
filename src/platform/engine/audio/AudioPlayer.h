#pragma once

#include "platform/engine/audio/AudioBuffer.h"

#include <deque>
#include <memory>

namespace ax {

class AudioDecoder;

/// One playing of one sound on an OpenAL source. It starts when it is made and stops when it is destroyed.
class AudioPlayer
{
public:
    /// Plays a sound that has been decoded whole.
    AudioPlayer(std::shared_ptr<const AudioBuffer> clip, bool loop, float volume);
    /// Plays a sound that `update` decodes piece by piece.
    AudioPlayer(std::unique_ptr<AudioDecoder> stream, bool loop, float volume);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    void setPaused(bool paused);
    /// Keeps a stream fed; false once the sound has ended.
    bool update();

private:
    explicit AudioPlayer(float volume);

    int sourceValue(int parameter) const;
    void keepPlaying();
    void dropPlayedPieces();
    bool queuePiece();

    unsigned source_ = 0;
    bool paused_ = false;
    std::shared_ptr<const AudioBuffer> clip_;
    std::unique_ptr<AudioDecoder> stream_;
    bool loopsStream_ = false;
    std::deque<AudioBuffer> pieces_;
};

} // namespace ax
