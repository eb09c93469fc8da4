/*
 * Builds the offer's icon, its full-screen poster and the preview over that, and carries out a
 * claim of the character. The single instance tells the outcome to one callback at a time. The
 * icon opens the poster, and the buttons that leave the poster report before fadeAway() removes
 * it. A claim goes to the server through claimRole(), and only a successful reply runs
 * onClaimed(), which changes the member's data. The count of preview taps and claimPending_ are
 * shared by all posters.
 */
#include "scenes/PurchaseOffer.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "app/WebReply.h"
#include "assets/SpineRole.h"
#include "engine_ext/actions/RotateMove.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Text.h"
#include "net/HttpData.h"
#include "overlays/ShowParts.h"
#include "platform/desktop/Desktop.h"
#include "platform/engine/actions/Actions.h"
#include "scenes/LoginReply.h"
#include "widgets/Backdrops.h"
#include "widgets/Buttons.h"
#include "widgets/CBlockNode.h"
#include "widgets/KeyBlock.h"

#include <algorithm>
#include <limits>

using namespace ax;

namespace {

constexpr Size kScreen{1280, 720};
constexpr float kFadeSeconds = 0.5f;
constexpr int kPosterZ = 1000;
constexpr int kPreviewZ = 1000;
constexpr const char* kExtraRolesKey = "ExtractRole";
constexpr const char* kStickerPageSetting = "STICKER_URL";
constexpr std::string_view kKeysName = "pageKeys";

// The moods that the preview plays in turn, for as long as the program runs. "Happy" comes only on the first tap.
constexpr const char* kPreviewMoods[] = {"Happy", "Cry", "Angry", "Wait", "Surprise", "Nervous", "Pride"};
int previewTaps = 0;

const char* nextMood()
{
    const int count = static_cast<int>(std::size(kPreviewMoods));
    // The first seven taps take the list in order. After that the index goes round from 1 to 6:
    // with previewTaps at 7 it is 1, at 12 it is 6, and at 13 it is 1 again.
    const int index = previewTaps < count ? previewTaps : 1 + (previewTaps - 1) % (count - 1);
    ++previewTaps;
    return kPreviewMoods[index];
}

/// Fades out and leaves; a second call on a leaving node does nothing. Its buttons can no longer be pressed, nor
/// one that is held be let go to any effect.
void fadeAway(Node* node)
{
    if (!node || node->getName() == "leaving")
        return;
    // The new name is the mark that the test above looks for, so the fade cannot start twice.
    node->setName("leaving");
    stopInput(*node);
    node->addChild(CBlockNode::create(), std::numeric_limits<int>::max());
    // What it was opened over has the keys again, as it has the screen.
    while (Node* keys = node->getChildByName(kKeysName, true))
        keys->removeFromParent();
    // The page fades as a whole only because it and its panels pass their opacity on to their
    // children.
    node->runAction(Sequence::create(FadeOut::create(kFadeSeconds), RemoveSelf::create()));
}

/// The keys are the page's while it is open: a cancel key closes it as its own button does, and the others move the
/// focus among its buttons.
void takeKeys(Node* page, std::function<void()> close)
{
    // fadeAway() finds the keys by this name; under another they would stay held until the fade
    // has ended.
    page->addChild(KeyBlock::closedBy(std::move(close)), 0, kKeysName);
}

Node* addCurtain(Node* parent)
{
    Node* layer = Node::create();
    layer->setContentSize(kScreen);
    layer->setCascadeOpacityEnabled(true);
    addPlate(layer, {Vec2::ZERO, kScreen}, kPageBackdrop);
    parent->addChild(layer);
    return layer;
}

/// Adds the id to a comma-separated list when it is not there, and says whether it did.
bool addToIdList(std::string& list, int id)
{
    // Whole entries are compared: 2 is not in "12,20", which becomes "12,20,2". An empty list gets
    // no leading comma.
    for (const std::string& entry : splitString(list, ","))
        if (entry == std::to_string(id))
            return false;
    list += (list.empty() ? "" : ",") + std::to_string(id);
    return true;
}

} // namespace

PurchaseOffer& PurchaseOffer::getInstance()
{
    static PurchaseOffer offer;
    return offer;
}

PurchaseOffer::PurchaseOffer()
{
    atlas_.load("purchaseoffer");
}

// There is one callback at a time, so a new owner displaces the one before.
void PurchaseOffer::setResultCallback(const void* owner, std::function<void(int)> callback)
{
    owner_ = owner;
    onResult_ = std::move(callback);
}

void PurchaseOffer::clearResultCallback(const void* owner)
{
    // An owner that leaves late must not take away the callback that a newer one has set.
    if (owner_ != owner)
        return;
    owner_ = nullptr;
    onResult_ = nullptr;
}

// Does nothing when no callback is set. It runs a copy, so the function stays whole while the
// callback replaces onResult_.
void PurchaseOffer::report(int result)
{
    // The callback may set another.
    if (const auto callback = onResult_)
        callback(result);
}

CButton* PurchaseOffer::getIcon()
{
    CButton* icon = makeButton(
        {.atlas = &atlasLocale, .normal = "purchaseoffer", .name = "purchaseoffericon", .z = 199, .feedback = false},
        [this](CButton* button) {
            // The parent is looked up at the press, as the icon has none yet when it is made.
            if (Node* parent = button->getParent())
                parent->addChild(showPoster(), kPosterZ);
        });
    // The icon goes up 20 and down 20 again, so that it does not drift over many rounds of 4.5
    // seconds.
    icon->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(2), EaseElasticOut::create(MoveBy::create(1.5f, {0, 20}), 0.3f),
                         DelayTime::create(0.2f), EaseElasticIn::create(MoveBy::create(0.8f, {0, -20}), 0.3f))));
    return icon;
}

// Gives the poster without a parent; the caller must add it to a node, as getIcon() does.
Node* PurchaseOffer::showPoster()
{
    // The program may have let its textures go since the last poster, as a new window does.
    atlas_.load("purchaseoffer");
    Node* poster = Node::create();
    poster->setContentSize(kScreen);
    poster->setCascadeOpacityEnabled(true);
    poster->setName("PurchaseOffer");
    addPlate(poster, {Vec2::ZERO, kScreen}, kPageBackdrop);
    addParticles(poster, readParticles("winnerbg.plist"), {kScreen.width / 2, 0});
    poster->addChild(CBlockNode::create(true));
    takeKeys(poster, [this, poster] { close(poster); });
    addLeftPanel(poster);
    addRightPanel(poster);
    openOver(*poster, kOpeningSeconds);
    return poster;
}

void PurchaseOffer::addLeftPanel(Node* poster)
{
    Sprite* panel = addSprite(poster, atlas_, "bgl", {.position = {330, 360}});
    panel->setCascadeOpacityEnabled(true);
    const float middle = panel->getContentSize().width / 2;
    addSprite(panel, atlas_, inLanguage("textc"), {.position = {middle, 450}});
    // Calls fadeAway() and not close(), which would report Closed on top of Buy.
    addButton(
        panel,
        {.atlas = &atlas_, .normal = inLanguage("go"), .position = {middle, 200}, .name = "go", .feedback = false},
        [this, poster] {
            report(Buy);
            fadeAway(poster);
        });
    addButton(panel,
              {.atlas = &atlas_,
               .normal = inLanguage("line"),
               .position = {middle, 105},
               .name = "line",
               .feedback = false,
               .pause = kScenePause},
              [] {
                  if (const std::string page = App::getConfig(kStickerPageSetting); !page.empty())
                      openURL(page);
              });
    addLabel(panel, localized("txt_purchaselinenotinclude"),
             {.size = 24, .outline = kBlackOutline, .position = {middle, 48}, .box = {440, 32}, .name = "linenote"});
}

void PurchaseOffer::addRightPanel(Node* poster)
{
    Sprite* panel = addSprite(poster, atlas_, "bgr", {.position = {930, 360}});
    panel->setCascadeOpacityEnabled(true);
    const float middle = panel->getContentSize().width / 2;
    Sprite* title = addSprite(panel, atlas_, inLanguage("title"), {.position = {middle, 560}, .name = "title"});
    // A round takes five seconds and ends at scale 1, from where the next one starts.
    title->runAction(RepeatForever::create(
        Sequence::create(EaseBackOut::create(ScaleTo::create(1, 1.05f)), EaseBackIn::create(ScaleTo::create(2, 0.9f)),
                         EaseBackOut::create(ScaleTo::create(1, 1)), DelayTime::create(1))));
    addSprite(panel, atlas_, inLanguage("texta"), {.position = {middle, 490}});
    addSprite(panel, atlas_, inLanguage("textb"), {.position = {middle, 440}});
    // If the character cannot be created, the poster opens without it.
    if (SpineRole* role = SpineRole::create(kRoleId)) {
        role->setName("rolePoster");
        role->setPosition(middle, 120);
        role->setScale(0.62f);
        role->playAnimation("Normal", true);
        panel->addChild(role);
    }
    addButton(poster, {.atlas = &atlas_, .normal = "x", .position = {1230, 670}, .name = "x", .feedback = false},
              [this, poster] { close(poster); });
    CButton* preview = addButton(panel,
                                 {.atlas = &atlas_,
                                  .normal = inLanguage("preview"),
                                  .position = {100, 100},
                                  .name = "preview",
                                  .feedback = false},
                                 [this, poster] { showPreview(poster); });
    preview->runAction(RepeatForever::create(RotateMove::create(5, {5, 3})));
    CButton* claim = addButton(
        panel,
        {.atlas = &atlas_, .normal = inLanguage("claim"), .position = {470, 90}, .name = "claim", .feedback = false},
        [this, poster] { claimRole(poster); });
    // Read once, when the poster is built; claimRole() tests the state again at the press.
    const bool claimable = MemberState::purchaseOfferState == Claimable;
    claim->setEnabled(claimable);
    if (claimable) {
        claim->runAction(
            RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.05f), ScaleTo::create(0.5f, 1))));
    }
}

void PurchaseOffer::showPreview(Node* poster)
{
    // A child of the poster, so that it goes too when the poster fades.
    Node* preview = addCurtain(poster);
    preview->setLocalZOrder(kPreviewZ);
    preview->setName("preview");
    addSprite(preview, atlas_, "stage", {.position = {640, 10}})->setScale(2.3f, 2.0f);
    if (SpineRole* role = SpineRole::create(kRoleId)) {
        role->setName("rolePreview");
        role->setPosition(640, 90);
        role->playAnimation("Normal", true);
        // Every mood returns to the resting one.
        role->setCompleteListener([role](spine::TrackEntry* entry) {
            // The looped start is left alone, or each of its rounds would restart it. After a mood
            // the resting animation is played without a loop, and its own end leads here again, so
            // it keeps repeating.
            if (!entry->getLoop())
                role->playAnimation("Normal", false);
        });
        preview->addChild(role, 2);
    }
    // The tap area lies over the character at 100, and the closing button must be above it at 101
    // to get its own presses.
    auto* taps = CBlockNode::create(true);
    taps->onTouched = [preview](CBlockNode*) {
        // Looked up at each tap, as there may be no character.
        if (auto* role = preview->getChildByName<SpineRole>("rolePreview"))
            role->playAnimation(nextMood(), false);
    };
    preview->addChild(taps, 100);
    CButton* closing = addButton(
        preview, {.atlas = &atlas_, .normal = "x", .position = {1140, 620}, .name = "previewx", .feedback = false},
        [preview] { fadeAway(preview); });
    closing->setLocalZOrder(101);
    takeKeys(preview, [preview] { fadeAway(preview); });
    openOver(*preview, kOpeningSeconds);
}

void PurchaseOffer::close(Node* poster)
{
    // Reported first, so the callback runs before the poster begins to leave.
    report(Closed);
    fadeAway(poster);
}

void PurchaseOffer::claimRole(Node* poster)
{
    // One request at a time: a press before the reply does nothing.
    if (MemberState::purchaseOfferState != Claimable || claimPending_)
        return;
    claimPending_ = true;
    HttpData::claimRole(kRoleId, replyTo(poster, [this, poster](const WebReply& reply) {
                            // A refused claim may be tried again.
                            claimPending_ = false;
                            // A refusal leaves the poster open and the offer as it was.
                            if (!reply.succeeded())
                                return;
                            onClaimed();
                            fadeAway(poster);
                        }));
}

void PurchaseOffer::onClaimed()
{
    App::playSound(SOUNDID::Cheer);
    // From here on claimRole() turns a further claim away.
    MemberState::purchaseOfferState = NoOffer;
    if (std::ranges::find(MemberState::extraRoleIds, kRoleId) == MemberState::extraRoleIds.end())
        MemberState::extraRoleIds.push_back(kRoleId);
    ProfileSqlite& profile = *ProfileSqlite::getInstance();
    std::string unlocked = profile.getString(kExtraRolesKey);
    // The profile is written only when the id is new to the stored list.
    if (addToIdList(unlocked, kRoleId))
        profile.setString(kExtraRolesKey, unlocked);
    // Must follow the change to extraRoleIds, from which the list is rebuilt.
    refreshRoleList();
    if (BaseScene* scene = BaseScene::running()) {
        // Searches the whole tree, as getIcon() leaves it to the caller where the icon hangs.
        if (Node* icon = scene->getChildByName("purchaseoffericon", true))
            icon->removeFromParent();
    }
    // The reply may come while the menu gives way to the next scene, which then tells it.
    BaseScene::postNotice({.type = NoticeType::Text,
                           .title = localized("app_name"),
                           .text = localized("txt_purchaseoffer", localized("nickname20"))});
    // Comes last, so that the callback finds the member's data already changed.
    report(Claimed);
}
