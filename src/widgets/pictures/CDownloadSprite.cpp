/*
 * Shows a picture by its address, taking it from the disk cache if a young enough copy is there
 * and else from the server. Either way the bytes go through show, which replaces the old picture
 * by an animation or a still. A still is complete at once, an animation only when its decoder has
 * ended, so a failure can come after show has returned true. Outcomes reach onLoaded through
 * report; requests and queued reports hold the node until they are done.
 */
#include "widgets/pictures/CDownloadSprite.h"

#include "foundation/core/Digest.h"
#include "platform/engine/http/HttpClient.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"
#include "widgets/pictures/AnimateImageFactory.h"
#include "widgets/pictures/PictureCache.h"

#include <fmt/core.h>

using namespace ax;

namespace {

constexpr int kTimeoutSeconds = 45;

} // namespace

CDownloadSprite::~CDownloadSprite()
{
    dropPicture();
}

std::string CDownloadSprite::getDescription() const
{
    return fmt::format("<CDownloadSprite Tag={} Name='{}' Url='{}'>", getTag(), getName(), url_);
}

void CDownloadSprite::startDownload(const std::string& url, bool useCache, int maxAgeSeconds, int retryLimit)
{
    if (downloading_)
        return;
    if (retryLimit >= 0) {
        retryLimit_ = retryLimit;
        retriesUsed_ = 0;
    }
    url_ = url;
    usesCache_ = useCache;
    if (!useCache || !showCachedCopy(maxAgeSeconds))
        fetch();
}

bool CDownloadSprite::loadWithData(std::span<const uint8_t> file)
{
    if (file.empty())
        return false;
    if (show(file, Source::Caller))
        return true;
    reportLater(false);
    return false;
}

void CDownloadSprite::removeCache(const std::string& url)
{
    PictureCache::remove(url);
}

void CDownloadSprite::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    if (picture_ && fitsSize_)
        picture_->setContentSize(size);
}

bool CDownloadSprite::showCachedCopy(int maxAgeSeconds)
{
    const Data file = PictureCache::read(url_, maxAgeSeconds);
    if (file.empty())
        return false;
    if (show(file.bytes(), Source::Cache))
        return true;
    PictureCache::remove(url_);
    return false;
}

void CDownloadSprite::fetch()
{
    downloading_ = true;
    network::HttpClient::getInstance()->send({.url = url_, .timeoutSeconds = kTimeoutSeconds},
                                             [self = RefPtr(this)](network::HttpResponse& response) {
                                                 // Cleared before the outcome is handled, because a
                                                 // retry sets it again and a callback may start
                                                 // another download.
                                                 self->downloading_ = false;
                                                 if (response.isOk())
                                                     self->onFetched(response.body);
                                                 else
                                                     self->onFetchFailed();
                                             });
}

void CDownloadSprite::onFetched(const Data& file)
{
    // Stored only once show has accepted it. For an animation that means decoding has begun;
    // onAnimationFailed deals with a file that then gives no frame.
    if (!show(file.bytes(), Source::Server))
        report(false);
    else if (usesCache_)
        PictureCache::write(url_, file.bytes());
}

void CDownloadSprite::onFetchFailed()
{
    // With a limit of 1 there are two requests: the first failure finds 0 used and retries, the
    // second finds 1 and reports.
    if (retriesUsed_ >= retryLimit_)
        return report(false);
    ++retriesUsed_;
    // What a retry brings is shown but not written to the cache.
    usesCache_ = false;
    fetch();
}

bool CDownloadSprite::show(std::span<const uint8_t> file, Source source)
{
    if (file.empty())
        return false;
    // From here on the old picture is gone, even if the new bytes hold none.
    dropPicture();
    picture_ = createAnimation(file, source);
    if (!picture_)
        picture_ = createStill(file);
    if (!picture_)
        return false;
    matchSizes();
    picture_->setAnchorPoint(Vec2::ZERO);
    addChild(picture_);
    return true;
}

Node* CDownloadSprite::createAnimation(std::span<const uint8_t> file, Source source)
{
    // Plain pictures would be accepted by createAnimateImage as well, so the test leaves those to
    // createStill. With 0 loops the count is the file's.
    AnimateImage* animation = isAnimatedImageData(file) ? createAnimateImage(file, 0, 1) : nullptr;
    if (!animation)
        return nullptr;
    // Dropping the picture cleans it up, which empties this callback.
    animation->setLoadedCallback([this, source](AnimateImage*, bool loaded) {
        if (!loaded)
            return onAnimationFailed(source);
        // Without a size given to it, an animation has none until its header is applied, so the
        // sizes are matched again here.
        matchSizes();
        report(true);
    });
    return animation;
}

Node* CDownloadSprite::createStill(std::span<const uint8_t> file)
{
    textureKey_ = "CDownloadSprite_" + std::to_string(crc32Of(file));
    Sprite* sprite = Sprite::createWithTexture(Director::getInstance()->getTextureCache()->addImage(file, textureKey_));
    if (sprite)
        reportLater(true);
    return sprite;
}

void CDownloadSprite::onAnimationFailed(Source source)
{
    dropPicture();
    // A download that was started meanwhile has its own address, and will report.
    if (downloading_)
        return;
    if (source != Source::Caller && usesCache_)
        PictureCache::remove(url_);
    if (source == Source::Cache)
        fetch();
    else
        report(false);
}

void CDownloadSprite::matchSizes()
{
    if (fitsSize_ && getContentSize() != Size())
        picture_->setContentSize(getContentSize());
    else
        Node::setContentSize(picture_->getContentSize());
}

void CDownloadSprite::dropPicture()
{
    // Leaving the parent comes first, since that runs the cleanup; the texture leaves the cache
    // after the sprite has been let go.
    if (picture_)
        picture_->removeFromParent();
    picture_.reset();
    if (!textureKey_.empty())
        Director::getInstance()->getTextureCache()->removeTextureForKey(std::exchange(textureKey_, {}));
}

void CDownloadSprite::report(bool loaded)
{
    // The callback may drop the last reference to the node. It runs from a copy on success and is
    // emptied beforehand on failure.
    const RefPtr keepAlive(this);
    if (const auto callback = loaded ? onLoaded : std::exchange(onLoaded, nullptr))
        callback(this, loaded);
}

void CDownloadSprite::reportLater(bool loaded)
{
    Director::getInstance()->getScheduler()->runOnAxmolThread([self = RefPtr(this), loaded] { self->report(loaded); });
}
