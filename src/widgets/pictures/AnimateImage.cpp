/*
 * Decodes an animated picture and plays it as a stack of sprites, one per frame. The decoder, on a
 * worker or on the calling thread, feeds a Courier, which posts the header, the frames and the end
 * to the main thread in that order. There each frame gets a slot, a texture from the cache and
 * then a hidden sprite; once decoding has ended and the slots are answered, playback rewinds and
 * update drives it. Posted steps reach the node through a shared address that its destructor
 * clears, so late ones find nothing.
 */
#include "widgets/pictures/AnimateImage.h"

#include "foundation/core/Digest.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/ClippingRectangleNode.h"
#include "platform/engine/render/ImageCodecs.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"

#include <climits>
#include <system_error>

using namespace ax;

namespace {

// A small file can unfold into any amount of memory, so the frames beyond these are left out.
constexpr size_t kMaxDecodedBytes = size_t{512} << 20;
constexpr size_t kMaxFrames = 10000;

// A delay of 0 would give advance no time to add, and each update would run through a whole round.
constexpr float kShortestDelay = 0.01f;

TextureCache& textureCache()
{
    return *Director::getInstance()->getTextureCache();
}

/// Equal files share their textures, so one leaves the cache with its last user.
void dropUnusedTexture(const std::string& key)
{
    const Texture2D* texture = textureCache().getTextureForKey(key);
    if (texture && texture->getReferenceCount() == 1)
        textureCache().removeTextureForKey(key);
}

/// Keeps one frame of a file, and stops the decoder there.
class FrameExtractor : public FrameSink
{
public:
    explicit FrameExtractor(int wanted) : wanted_(wanted) {}

    bool begin(const AnimationHeader& header) override
    {
        header_ = header;
        return isSoundImageSize(header.width, header.height);
    }

    bool addFrame(std::span<const uint8_t> canvas, float /*delay*/) override
    {
        // Counts from 0: with 2 wanted, the calls for frames 0 and 1 pass and the third makes the
        // image.
        if (passed_++ < wanted_)
            return true;
        image_ = makeRef<Image>();
        if (!image_->initWithRawData(canvas, static_cast<int>(header_.width), static_cast<int>(header_.height)))
            image_ = nullptr;
        return false;
    }

    RefPtr<Image> take() { return std::move(image_); }

private:
    const int wanted_;
    int passed_ = 0;
    AnimationHeader header_;
    RefPtr<Image> image_;
};

// Frames handed over before the memory ran out stay, and the caller goes on to its closing steps.
// Other exceptions pass through.
void runDecoder(void (*load)(std::span<const uint8_t>, FrameSink&), std::span<const uint8_t> file, FrameSink& sink)
{
    try {
        load(file, sink);
    } catch (const std::bad_alloc&) {
        logWarning("An animated picture is too large for the memory");
    }
}

} // namespace

/// Carries what the decoder makes on the worker to the node on the main thread.
class AnimateImage::Courier : public FrameSink
{
public:
    Courier(std::shared_ptr<AnimateImage*> address, std::stop_token stop)
        : address_(std::move(address)), stop_(std::move(stop))
    {
    }

    bool begin(const AnimationHeader& header) override
    {
        if (!isSoundImageSize(header.width, header.height))
            return false;
        header_ = header;
        post([header](AnimateImage& node) { node.applyHeader(header); });
        return !stop_.stop_requested();
    }

    bool addFrame(std::span<const uint8_t> canvas, float delay) override
    {
        // Checked with the new canvas included: a 1024 by 1024 picture takes 4 MiB a frame, so 128
        // frames fit and the 129th ends the decoding.
        bytes_ += canvas.size();
        if (bytes_ > kMaxDecodedBytes || ++frames_ > kMaxFrames)
            return false;
        const auto pixels = makeRef<Image>();
        if (!pixels->initWithRawData(canvas, static_cast<int>(header_.width), static_cast<int>(header_.height)))
            return false;
        post([pixels, delay](AnimateImage& node) { node.requestTexture(*pixels, delay); });
        return !stop_.stop_requested();
    }

    bool hasFrames() const { return frames_ > 0; }

    // Must come after the last frame, because finishWhenComplete takes the slots present by then
    // for the whole picture. It also finishes a file without frames, for which no texture will
    // ever answer.
    void end()
    {
        post([](AnimateImage& node) {
            node.decoded_ = true;
            node.finishWhenComplete();
        });
    }

private:
    void post(std::function<void(AnimateImage&)> step)
    {
        // The address is read when the step runs, not when it is posted, since the node may go in
        // between. The RefPtr then holds the node through the step, whose callbacks may drop it.
        Director::getInstance()->getScheduler()->runOnAxmolThread([address = address_, step = std::move(step)] {
            if (const RefPtr node = *address)
                step(*node);
        });
    }

    std::shared_ptr<AnimateImage*> address_;
    std::stop_token stop_;
    AnimationHeader header_;
    size_t bytes_ = 0;
    size_t frames_ = 0;
};

AnimateImage::~AnimateImage()
{
    *address_ = nullptr;
    // The sprites still live here, as the holder goes later with the base class. Each gives up its
    // texture first, or the count could not fall to the cache's own reference.
    for (size_t index = 0; index < frames_.size(); ++index) {
        if (Sprite* sprite = frames_[index].sprite) {
            sprite->setTexture(nullptr);
            dropUnusedTexture(frameKey(index));
        }
    }
}

bool AnimateImage::init()
{
    holder_ = ClippingRectangleNode::create();
    addChild(holder_);
    return holder_ != nullptr;
}

bool AnimateImage::startDecoding(std::span<const uint8_t> file, int loops, float speed)
{
    if (file.size() < format_.minimumSize || !keyPrefix_.empty())
        return false;
    nameAfter(format_.name, file);
    loops_ = loops;
    speed_ = speed;

    // The node keeps itself until its decoder has ended, so that letting it go never waits for the worker, and its
    // last reference goes where the step that carries it ends: on the main thread, run or dropped unrun.
    retain();
    std::shared_ptr<void> keepAlive(this, [](void* node) { static_cast<AnimateImage*>(node)->release(); });
    try {
        worker_.start([load = format_.load, file = Data(file), address = address_,
                       keepAlive = std::move(keepAlive)](std::stop_token stop) mutable {
            Courier courier(address, std::move(stop));
            runDecoder(load, file.bytes(), courier);
            courier.end();
            Director::getInstance()->getScheduler()->runOnAxmolThread([keepAlive = std::move(keepAlive)] {});
        });
    } catch (const std::system_error&) {
        logWarning("No thread could be started to decode an animated picture");
        return false;
    }
    return true;
}

bool AnimateImage::initWithData(std::span<const uint8_t> file, bool playing, float speed)
{
    if (!keyPrefix_.empty())
        return false;
    nameAfter("animate", file);
    speed_ = speed;
    playing_ = playing;
    return load(file, -1, {});
}

bool AnimateImage::load(std::span<const uint8_t> file, int frameIndex, const FrameImageCallback& onFrame)
{
    if (frameIndex < 0 || !onFrame) {
        Courier courier(address_, {});
        runDecoder(format_.load, file, courier);
        courier.end();
        return courier.hasFrames();
    }
    FrameExtractor extractor(frameIndex);
    runDecoder(format_.load, file, extractor);
    RefPtr<Image> image = extractor.take();
    const bool found = image != nullptr;
    onFrame(frameIndex, std::move(image));
    return found;
}

void AnimateImage::nameAfter(std::string_view kind, std::span<const uint8_t> file)
{
    // With the crc 305419896 and 2048 bytes, frame 3 of a WebP node gets the key
    // awebp#305419896_2048_3.
    keyPrefix_ = fmt::format("{}#{}_{}", kind, crc32Of(file), file.size());
}

std::string AnimateImage::frameKey(size_t index) const
{
    return fmt::format("{}_{}", keyPrefix_, index);
}

Texture2D* AnimateImage::getFrameTexture(size_t index) const
{
    return textureCache().getTextureForKey(frameKey(index));
}

void AnimateImage::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    for (const FrameInfo& frame : frames_) {
        if (frame.sprite)
            frame.sprite->setContentSize(size);
    }
}

void AnimateImage::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

// A node that has left its scene shows no more frames, so its decoder may stop at the next one.
void AnimateImage::cleanup()
{
    // The callback that CDownloadSprite sets captures a bare this and relies on being emptied
    // here.
    onLoaded_ = nullptr;
    onFrame_ = nullptr;
    worker_.requestStop();
    Node::cleanup();
}

// Arrival of the frames

void AnimateImage::applyHeader(const AnimationHeader& header)
{
    declaredFrames_ = header.frameCount;
    // With 3 loops asked for and 5 in the file, the result is 5 if the header's count wins and 3
    // if not; 0 asked for takes the 5 either way.
    if (header.plays && (header.playsWin || loops_ == 0))
        loops_ = *header.plays;
    if (getContentSize() == Size())
        setContentSize(static_cast<float>(header.width), static_cast<float>(header.height));
    holder_->setContentSize(getContentSize());
    holder_->setBackgroundColor(header.background, INT_MIN);
}

void AnimateImage::requestTexture(const Image& pixels, float delay)
{
    const size_t index = frames_.size();
    // The slot is taken before the cache is asked, so frames keep the decoder's order even when
    // their textures come in another.
    frames_.push_back({.delay = std::max(delay, kShortestDelay)});

    const auto onTexture = [address = address_, index](Texture2D* texture, const std::string& key) {
        if (const RefPtr node = *address)
            node->addFrame(index, texture);
        else
            dropUnusedTexture(key);
    };
    const std::string key = frameKey(index);
    const Size size(static_cast<float>(pixels.getWidth()), static_cast<float>(pixels.getHeight()));
    textureCache().addImageAsync(key, pixels.getData().data(), size, onTexture, key);
}

void AnimateImage::addFrame(size_t index, Texture2D* texture)
{
    // Set even without a texture, else finishWhenComplete would wait for this frame forever.
    frames_[index].loaded = true;
    if (index == 0)
        firstFrameMillis_ = Clock::monotonicMillis();

    if (Sprite* sprite = Sprite::createWithTexture(texture)) {
        frames_[index].sprite = sprite;
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setContentSize(getContentSize());
        // A decoder that has fallen behind the clock shows its newest frame alone, without the background.
        const bool isBehind = !animating_ && isDecodingBehindPlayback();
        if (isBehind)
            hideEverything();
        sprite->setVisible(false);
        holder_->addChild(sprite, static_cast<int>(index), frameKey(index));
        if (!animating_ && (index == 0 || isBehind))
            showFrame(index);
        reportFrame(index);
    }
    finishWhenComplete();
}

bool AnimateImage::isDecodingBehindPlayback() const
{
    float seconds = 0;
    // Counting stops at the first slot without an answer. Three frames of 0.1 s cover 300 ms, so
    // decoding is behind once more than that has passed since the first frame arrived.
    for (size_t index = 0; index < frames_.size() && frames_[index].loaded; ++index)
        seconds += frames_[index].delay;
    return seconds * 1000 < static_cast<float>(Clock::monotonicMillis() - firstFrameMillis_);
}

void AnimateImage::hideEverything() const
{
    for (Node* child : holder_->getChildren())
        child->setVisible(false);
}

void AnimateImage::finishWhenComplete()
{
    // Tested after each texture and after the end of decoding, so whichever comes last passes. An
    // empty list passes too, and the callback then gets false.
    if (!decoded_ || !std::ranges::all_of(frames_, &FrameInfo::loaded))
        return;
    if (const auto callback = std::exchange(onLoaded_, nullptr))
        callback(this, std::ranges::any_of(frames_, &FrameInfo::sprite));
    rewind();
}

// Playback

void AnimateImage::play(bool playing, int loops, float speed)
{
    playing_ = playing;
    loops_ = loops;
    speed_ = speed;
    rewind();
}

void AnimateImage::rewind()
{
    // Frames without a texture are passed over. Since play can lead here while frames still
    // arrive, animating_ may already be on by then, and addFrame no longer jumps to late frames.
    const auto first = std::ranges::find_if(frames_, &FrameInfo::sprite);
    if (first == frames_.end())
        return;
    showFrame(first - frames_.begin());
    secondsLeft_ = first->delay;
    loopsDone_ = 0;
    animating_ = std::ranges::count_if(frames_, &FrameInfo::sprite) > 1;
    if (animating_ && playing_)
        reportFrame(shown_);
}

void AnimateImage::update(float dt)
{
    if (!animating_ || !playing_)
        return;
    // Time overshot is carried on: with 0.03 s left, a step of 0.05 s at speed 2 leaves -0.07, and
    // a next delay of 0.1 brings it back to 0.03.
    secondsLeft_ -= dt * speed_;
    // At most one round, however high the speed.
    for (size_t steps = 0; animating_ && secondsLeft_ <= 0 && steps < frames_.size(); ++steps) {
        animating_ = advance();
        if (animating_)
            reportFrame(shown_);
    }
    // Time still owed after a full round is dropped instead of piling up.
    secondsLeft_ = std::max(secondsLeft_, 0.f);
}

bool AnimateImage::advance()
{
    size_t next = shown_;
    do {
        next = (next + 1) % frames_.size();
        // With 2 loops the second return to frame 0 ends the animation, and the frame shown last
        // stays visible. The count starts at 1, so a loops_ of 0 or -1 is not met and the
        // animation goes on endlessly.
        if (next == 0 && ++loopsDone_ == loops_)
            return false;
    } while (!frames_[next].sprite);
    showFrame(next);
    secondsLeft_ += frames_[next].delay;
    return true;
}

void AnimateImage::showFrame(size_t index)
{
    // Hiding comes before showing, so a frame that is shown again stays visible. The caller must
    // pick an index with a sprite.
    if (Sprite* previous = frames_[shown_].sprite)
        previous->setVisible(false);
    shown_ = index;
    frames_[index].sprite->setVisible(true);
}

void AnimateImage::reportFrame(size_t index)
{
    // Called through a copy, because the callback may replace or empty onFrame_ while it runs.
    if (const auto callback = onFrame_)
        callback(this, static_cast<int>(index));
}
