/*
 * Shows and hides the loading animation through the director's notification node, which does not
 * belong to the running scene and so survives a change of scene. That slot holds one node: showing
 * does nothing while it is taken, and hiding leaves a node with another tag alone.
 */
#include "app/App.h"

#include "platform/engine/actions/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/skeleton/SkeletonAnimation.h"

using namespace ax;

namespace {

constexpr int kLoadingTag = 20001;
constexpr float kLoadingY = 130;
constexpr float kFadeInSeconds = 1.f;
constexpr float kFadeOutSeconds = 0.5f;

} // namespace

void App::showSceneLoading()
{
    if (Director::getInstance()->getNotificationNode())
        return;
    spine::SkeletonAnimation* loading = createSkeleton("other", "loading");
    if (!loading)
        return;
    loading->setName("sceneLoading");
    loading->setTag(kLoadingTag);
    loading->setPosition(App::designSize.width / 2 + App::visibleOrigin.x, kLoadingY + App::visibleOrigin.y);
    loading->setScale(App::contentScale);
    // Starts invisible, because `FadeIn` raises the opacity from its present value to full.
    loading->setOpacity(0);
    loading->setAnimation(0, "Loading", true);
    loading->runAction(FadeIn::create(kFadeInSeconds));
    Director::getInstance()->setNotificationNode(loading);
}

void App::hideSceneLoading()
{
    Node* loading = Director::getInstance()->getNotificationNode();
    if (!loading || loading->getTag() != kLoadingTag)
        return;
    // The slot is emptied only after the half second of fading; until then the animation still
    // fills it.
    loading->runAction(Sequence::create(FadeOut::create(kFadeOutSeconds),
                                        [] { Director::getInstance()->setNotificationNode(nullptr); }));
}
