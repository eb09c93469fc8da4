/*
 * Builds the pieces that the table's shows share: picture names for the current language,
 * skeletons that play once, particles, name plates and clipped portraits. Skeletons and particles
 * come back as null when their data cannot be used, so a show can go on without them. A skeleton
 * is handed over without a parent, while the add functions attach what they make.
 */
#include "overlays/ShowParts.h"

#include "app/App.h"
#include "foundation/Clipping.h"
#include "foundation/Language.h"
#include "foundation/core/Random.h"
#include "platform/engine/render/ParticleSystemQuad.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "widgets/Avatar.h"
#include "widgets/CScrollText.h"

#include <memory>
#include <utility>

namespace {

constexpr char kFolder[] = "other";
constexpr ax::Rect kNicknameArea{14, 11, 254, 35};

void listen(spine::SkeletonAnimation* skeleton, spine::TrackEntry* entry, const std::string& awaitedEvent,
            ShowListener listener)
{
    // The awaited event passes only the first time, other events each time. If the animation fires
    // "End" and then completes, the completion is swallowed; if it never fires "End", the
    // completion reports it. The flag is shared because report is copied into both callbacks, and
    // a plain bool would be tracked separately in each.
    auto report = [=, listener = std::move(listener),
                   reported = std::make_shared<bool>(false)](const std::string& event) {
        if (event != awaitedEvent || !std::exchange(*reported, true))
            listener(skeleton, event);
    };
    skeleton->setTrackEventListener(entry, [=](spine::TrackEntry*, const spine::Event& event) { report(event.name); });
    skeleton->setCompleteListener([=](spine::TrackEntry*) { report(awaitedEvent); });
}

} // namespace

std::string inLanguage(std::string_view stem)
{
    return std::string(stem) + std::to_string(Language::languageIndex);
}

std::string inScript(std::string_view stem)
{
    return std::string(stem) + (Language::languageIndex == Language::kEnglish ? '2' : '0');
}

ax::Node* makeShowSkeleton(const ShowAnimation& show, ShowListener listener)
{
    auto* skeleton = App::createSkeleton(kFolder, show.skeleton);
    auto* entry = skeleton ? skeleton->setAnimation(0, show.animation, false) : nullptr;
    // Without a skeleton or an animation the listener is dropped and never called, so a caller
    // that waits for the event has to check for null.
    if (!entry)
        return nullptr;
    entry->setTimeScale(show.timeScale);
    skeleton->setPosition(kTableCenter);
    if (listener)
        listen(skeleton, entry, show.awaitedEvent, std::move(listener));
    return skeleton;
}

ax::Node* addParticles(ax::Node* parent, std::string_view plist, ax::Vec2 position, int z)
{
    auto* particles = ax::ParticleSystemQuad::createFromPlist(plist);
    if (!particles)
        return nullptr;
    particles->setAutoRemoveOnFinish(true);
    return addPlaced(parent, particles, {.position = position, .name = "particles", .z = z});
}

void addBurstBehind(ax::Node* picture, std::string_view plist)
{
    // A child with a negative z order is drawn before its parent, and it moves and disappears
    // together with the picture.
    if (auto* burst = addParticles(picture, plist, picture->getCenter(), -1))
        burst->setRotation(static_cast<float>(randomRange(0, 359)));
}

std::string readParticles(const std::string& file)
{
    return std::string(App::getFileData(kFolder, file).text());
}

void addNamePlate(ax::Node* parent, const std::string& nickname, const Placement& placement)
{
    auto* text = CScrollText::create(kNicknameArea, true);
    text->setName("nickname");
    text->setAnchorPoint(ax::Vec2::ANCHOR_BOTTOM_LEFT);
    text->setTextColor(ax::Color4B::WHITE);
    text->setFontSize(30);
    text->enableBold();
    text->setString(nickname);
    addSprite(parent, atlasGameItem, "name", placement)->addChild(text);
}

void addPortrait(ax::Node* parent, int roleId, uint32_t uploadRoleId, const Placement& placement)
{
    // The clipping node carries the position, so the avatar starts at 0, 0 inside it and has the
    // same size.
    addAvatar(addPlaced(parent, createClippingRect(placement.size), placement), roleId, uploadRoleId,
              Placement::filling({{}, placement.size}));
}
