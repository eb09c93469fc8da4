#pragma once

#include "platform/engine/base/Data.h"
#include "platform/engine/scene/Node.h"

/// A picture from the web, still or animated, with a cache on disk. Give it a size, add it to its parent and call
/// `startDownload`; it is empty until the picture is there. It stays alive until its download has ended.
class CDownloadSprite : public ax::Node
{
public:
    /// Also names the address of the picture.
    std::string getDescription() const override;

    // The usual maximum ages, in seconds.
    static constexpr int kHalfHour = 1800;
    static constexpr int kOneDay = 86400;

    static CDownloadSprite* create() { return ax::createObject<CDownloadSprite>(); }
    ~CDownloadSprite() override;

    /// Ignored while a download is under way. A cached copy younger than the maximum age is shown without asking the
    /// server. A negative retry limit keeps the present one, which is 1 at first.
    void startDownload(const std::string& url, bool useCache, int maxAgeSeconds, int retryLimit = -1);
    /// Replaces the picture by the one in the bytes of a file; false when they hold none.
    bool loadWithData(std::span<const uint8_t> file);
    static void removeCache(const std::string& url);

    /// On, as at first, the picture is stretched to the node, if that has a size. Otherwise the node takes the
    /// picture's size.
    void setFitSize(bool fit) { fitsSize_ = fit; }
    using Node::setContentSize;
    void setContentSize(const ax::Size& size) override;

    /// Called in a later frame: with true when the picture is shown, with false when there will be none, after which
    /// it is emptied.
    std::function<void(CDownloadSprite*, bool)> onLoaded;

private:
    enum class Source { Caller, Cache, Server };

    bool showCachedCopy(int maxAgeSeconds);
    void fetch();
    void onFetched(const ax::Data& file);
    void onFetchFailed();

    bool show(std::span<const uint8_t> file, Source source);
    ax::Node* createAnimation(std::span<const uint8_t> file, Source source);
    ax::Node* createStill(std::span<const uint8_t> file);
    void onAnimationFailed(Source source);
    void matchSizes();
    void dropPicture();
    void report(bool loaded);
    void reportLater(bool loaded);

    std::string url_;
    /// Of a still picture.
    std::string textureKey_;
    ax::RefPtr<ax::Node> picture_;
    int retryLimit_ = 1;
    int retriesUsed_ = 0;
    bool fitsSize_ = true;
    bool usesCache_ = false;
    bool downloading_ = false;
};
