#pragma once

#include "platform/engine/base/RefPtr.h"
#include "platform/engine/scene/Node.h"
#include "widgets/pictures/FrameSink.h"
#include "widgets/pictures/WorkerThread.h"

namespace ax {
class ClippingRectangleNode;
class Image;
class Sprite;
class Texture2D;
} // namespace ax

/// Plays an animated picture. The file is decoded on a worker while the first frames are already on screen; the node
/// itself is touched on the main thread only. Without a size of its own it takes the file's.
class AnimateImage : public ax::Node
{
public:
    enum class Type { None, Apng, WebP, Gif };
    static constexpr int kEndless = -1;
    using LoadedCallback = std::function<void(AnimateImage*, bool)>;
    using FrameCallback = std::function<void(AnimateImage*, int)>;
    /// Takes one frame out of a file, or null when the file has no such frame.
    using FrameImageCallback = std::function<void(int frame, ax::RefPtr<ax::Image> image)>;

    ~AnimateImage() override;
    bool init() override;

    /// Decodes the file on the calling thread, before it returns: whether it gave any frame. The frames still reach
    /// the node through the main thread's queue, so the node must live until the next frame of the game. A node
    /// decodes one file only.
    bool initWithData(std::span<const uint8_t> file, bool playing, float speed);
    /// With a frame number of 0 or more and a callback, composes the frames up to that one and hands it to the
    /// callback, and leaves the node as it is; the callback is called once, with null when the file ends before. Else
    /// decodes the whole file into the node as `initWithData` does. Whether a frame came out.
    bool load(std::span<const uint8_t> file, int frameIndex, const FrameImageCallback& onFrame);

    /// Starts over with the frames that are there.
    void play(bool playing, int loops, float speed);
    /// These two concern the animation alone, not the node's actions and listeners.
    void pause() { playing_ = false; }
    void resume() { playing_ = true; }
    void setSpeed(float speed) { speed_ = speed; }

    /// As many as the file announces.
    int64_t getFrameCount() const { return declaredFrames_; }
    /// `None` until there is a frame.
    Type getImageType() const { return frames_.empty() ? Type::None : format_.type; }
    ax::Texture2D* getFrameTexture(size_t index) const;

    /// Called once when decoding has ended, with whether it gave any frame.
    void setLoadedCallback(LoadedCallback callback) { onLoaded_ = std::move(callback); }
    /// Called with a frame's number when it arrives, and each time the animation shows it.
    void setFrameCallback(FrameCallback callback) { onFrame_ = std::move(callback); }

    /// Stretches the frames; they stay clipped to the size that the node had when decoding began.
    using Node::setContentSize;
    void setContentSize(const ax::Size& size) override;
    void onEnter() override;
    void update(float dt) override;
    /// Also empties the callbacks.
    void cleanup() override;

protected:
    struct Format
    {
        Type type;
        /// Begins the texture keys.
        std::string_view name;
        size_t minimumSize;
        /// Runs on the worker.
        void (*load)(std::span<const uint8_t> file, FrameSink& sink);
    };

    explicit AnimateImage(const Format& format) : format_(format) {}

    /// Makes a node of a subclass that has been given nothing to decode yet; null when `init` fails.
    template <class Kind>
    static Kind* created(Kind* node)
    {
        ax::autoreleased(node);
        return node->init() ? node : nullptr;
    }
    /// The node, decoding a copy of the file on its worker; null when the file is too short. With 0 loops the count is
    /// left to the file.
    template <class Kind>
    static Kind* decoding(Kind* node, std::span<const uint8_t> file, int loops, float speed)
    {
        return node && node->startDecoding(file, loops, speed) ? node : nullptr;
    }

private:
    class Courier;

    struct FrameInfo
    {
        float delay = 0;
        /// The texture cache has answered, with or without a texture.
        bool loaded = false;
        ax::Sprite* sprite = nullptr;
    };

    bool startDecoding(std::span<const uint8_t> file, int loops, float speed);
    /// Gives the texture keys their start, from the kind of node and the file.
    void nameAfter(std::string_view kind, std::span<const uint8_t> file);

    std::string frameKey(size_t index) const;
    void applyHeader(const AnimationHeader& header);
    void requestTexture(const ax::Image& pixels, float delay);
    void addFrame(size_t index, ax::Texture2D* texture);
    bool isDecodingBehindPlayback() const;
    /// The frames that have come, and the background.
    void hideEverything() const;
    void finishWhenComplete();

    void rewind();
    /// False at the end of the last loop.
    bool advance();
    void showFrame(size_t index);
    void reportFrame(size_t index);

    const Format format_;
    std::string keyPrefix_;
    int64_t declaredFrames_ = 0;
    std::vector<FrameInfo> frames_;
    ax::ClippingRectangleNode* holder_ = nullptr;
    int64_t firstFrameMillis_ = 0;
    bool decoded_ = false;

    int64_t loops_ = kEndless;
    float speed_ = 1;
    bool playing_ = true;
    bool animating_ = false;
    size_t shown_ = 0;
    int64_t loopsDone_ = 0;
    float secondsLeft_ = 0;

    LoadedCallback onLoaded_;
    FrameCallback onFrame_;
    /// How steps that wait for the main thread find the node; null once it is gone.
    const std::shared_ptr<AnimateImage*> address_ = std::make_shared<AnimateImage*>(this);
    WorkerThread worker_;
};
