// The background, the opening animation and the clip; the bubble and the stage have files of their own.

#include "assets/Global.h"

#include "app/App.h"
#include "app/RemoteSettings.h"
#include "foundation/Clipping.h"
#include "foundation/Language.h"
#include "foundation/core/Function.h"
#include "foundation/core/NumberText.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/ParticleSystemQuad.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "widgets/Labels.h"
#include "widgets/pictures/CDownloadSprite.h"

using namespace ax;

namespace {

constexpr Size kScreenSize{1280, 720};
constexpr Vec2 kScreenCenter = kScreenSize.toVec2() / 2;
constexpr int kWallpaperZ = -1;

constexpr char kOpening[] = "gameopening";
constexpr LabelSpec kLoadingText{.size = 80, .outline = kBlackOutline, .position = {640, 160}, .name = "label", .z = 1};

// Gives the node the full screen size whatever the picture's own, and puts it behind siblings of
// order 0 and up.
void addBehind(Node* parent, Node* wallpaper)
{
    wallpaper->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    wallpaper->setPosition(kScreenCenter);
    wallpaper->setContentSize(kScreenSize);
    parent->addChild(wallpaper, kWallpaperZ);
}

// Must run while the failed picture still has its parent, hence before `RemoveSelf` in the
// sequence. The address has been cleared by then, so `createWallpaper` takes the built-in branch
// instead of starting another download.
void replaceByBuiltInWallpaper(Node* remote)
{
    Global::createWallpaper(remote->getParent(), false);
}

Node* addRemoteWallpaper(Node* parent)
{
    CDownloadSprite* wallpaper = CDownloadSprite::create();
    wallpaper->onLoaded = [](CDownloadSprite* sprite, bool loaded) {
        if (loaded)
            return;
        // Holds beyond this scene: while the address is empty, later wallpapers are built-in ones
        // too.
        RemoteSettings::wallpaperUrl.clear();
        // The download may have outlived its scene.
        if (sprite->getParent())
            sprite->runAction(Sequence::create(CallFuncN::create(replaceByBuiltInWallpaper), RemoveSelf::create()));
    };
    addBehind(parent, wallpaper);
    wallpaper->startDownload(RemoteSettings::wallpaperUrl, true, CDownloadSprite::kOneDay);
    return wallpaper;
}

/// 1 by day, 2 at dusk and 3 at night.
int timeOfDay()
{
    // Hours 6 to 15 give 1, 16 to 19 give 2, and 20 to 5 give 3.
    const int hour = textToInt(Function::formatTime("%H"));
    if (hour >= 6 && hour < 16)
        return 1;
    return hour >= 16 && hour < 20 ? 2 : 3;
}

Node* addBuiltInWallpaper(Node* parent, bool alternate)
{
    // At 17 o'clock this is "bg2.jpg", or "bgs2.jpg" for the alternate set.
    Sprite* wallpaper = App::createSprite("bg", (alternate ? "bgs" : "bg") + std::to_string(timeOfDay()) + ".jpg");
    addBehind(parent, wallpaper);
    return wallpaper;
}

Data readParticleSettings()
{
    const FileUtils::Probing probing;
    return App::getFileData("other", "bg.plist");
}

void addParticles(Node* wallpaper)
{
    ParticleSystemQuad* particles = ParticleSystemQuad::createFromPlist(readParticleSettings().text());
    if (!particles)
        return;
    particles->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Relative to the wallpaper, whose size `addBehind` has set to the screen's, so this is its
    // middle as well. As a child the effect goes when the wallpaper is removed, and a replacement
    // brings its own.
    particles->setPosition(kScreenCenter);
    particles->setAutoRemoveOnFinish(true);
    // In front of a downloaded picture too, which becomes a child later.
    wallpaper->addChild(particles, 1);
}

void showOpening()
{
    spine::SkeletonAnimation* doors = App::createSkeleton("other", kOpening);
    if (!doors)
        return;
    Node* container = Node::create();
    doors->setPosition(kScreenCenter);
    container->addChild(doors, 0, kOpening);
    // Plays the entrance once. Its "End" event starts the loop and adds the loading text, so the
    // text does not show before the doors have reached that point. The listener belongs to this
    // track entry, not to the animations set later.
    doors->setTrackEventListener(doors->setAnimation(0, "Opening_in", false),
                                 [doors, container](spine::TrackEntry*, const spine::Event& event) {
                                     if (event.name != "End")
                                         return;
                                     doors->setAnimation(0, "Opening_loop", true);
                                     addLabel(container, localized("txt_loading"), kLoadingText);
                                 });
    // The director draws this node over the running scene and apart from it, so the doors stay in
    // place while scenes change beneath them.
    Director::getInstance()->setNotificationNode(container);
}

void hideOpening()
{
    // There is none when the skeleton could not be loaded or the opening has already been taken
    // down.
    Node* container = Director::getInstance()->getNotificationNode();
    if (!container)
        return;
    container->removeChildByName(kLoadingText.name);
    if (auto* doors = container->getChildByName<spine::SkeletonAnimation>(kOpening)) {
        doors->setAnimation(0, "Opening_out", false);
        doors->runAction(Sequence::create(DelayTime::create(2), RemoveSelf::create()));
    }
    // Half a second longer than the doors need, so they have removed themselves before the
    // container is let go.
    container->runAction(
        Sequence::create(DelayTime::create(2.5f), [] { Director::getInstance()->setNotificationNode(nullptr); }));
}

} // namespace

Node* Global::createWallpaper(Node* parent, bool alternate)
{
    // `alternate` matters only for the built-in picture; a remote one ignores it.
    Node* wallpaper =
        RemoteSettings::wallpaperUrl.empty() ? addBuiltInWallpaper(parent, alternate) : addRemoteWallpaper(parent);
    addParticles(wallpaper);
    return wallpaper;
}

void Global::createLoading(bool show)
{
    if (show)
        showOpening();
    else
        hideOpening();
}

// Wraps the view in a clipping node that takes over its size, anchor and position. The caller adds
// the returned node where the view would have gone; the view itself must not have a parent yet, as
// it becomes a child here.
ClippingNode* Global::clipScrollView(extension::ScrollView* view)
{
    ClippingNode* clip = createClippingRect(view->getViewSize());
    clip->setContentSize(view->getViewSize());
    clip->setAnchorPoint(view->getAnchorPoint());
    clip->setPosition(view->getPosition());
    clip->addChild(view);

    // The clip node does the cutting from here on. The view's anchor and position are reset only
    // after they were copied above; otherwise the offset would apply twice, and a view at (100,
    // 50) would appear at (200, 100).
    view->setClippingToBounds(false);
    view->setAnchorPoint(Vec2::ZERO);
    view->setPosition(Vec2::ZERO);
    return clip;
}
