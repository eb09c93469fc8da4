/*
 * Shows big words on a banner across the table: a drawn hand, a flower replacement, the seat
 * rotation and the winds of a hand. Each show gets its banner from addBanner(), which sets
 * showing_, then hangs sprites and actions on it and ends in finish(), which clears showing_ and
 * removes the banner with its children. The timing lies in the actions, so the calls return at
 * once. What a sprite does has to fit within the banner's own sequence, since it vanishes with the
 * banner.
 */
#include "overlays/ShowWord.h"

#include "app/App.h"
#include "foundation/Language.h"
#include "overlays/ShowParts.h"
#include "platform/engine/actions/Actions.h"
#include "table/TableTerms.h"
#include "widgets/Sprites.h"

#include <vector>

using namespace ax;

namespace {

constexpr char kHomeWind[] = "homewind";
constexpr int kWindCount = 4;

constexpr Size kBannerSize{1280, 196};
constexpr float kBannerY = 260;
/// In the banner's own space.
constexpr Vec2 kMiddle{640, 98};
constexpr float kWordScale = 1.538f;
constexpr float kGlyphPitch = 200;

// The sprite starts fully transparent, so the caller has to run an action that fades it in. The
// frame's name doubles as the child's name.
Node* addUnseen(Node* banner, const Texture& atlas, std::string_view frame, Placement placement)
{
    placement.name = frame;
    auto* sprite = addSprite(banner, atlas, frame, placement);
    sprite->setOpacity(0);
    return sprite;
}

/// A cloud that crosses the banner from the right (side 1) or the left (-1), and sways there.
void addGust(Node* banner, std::string_view frame, float side)
{
    // Side 1 starts at x 940, runs to 390, sways to 440 and returns to 390. Side -1 mirrors this
    // with 340, 890, 840 and 890.
    const auto along = [side](float distance) { return Vec2(side * distance, 0); };
    addUnseen(banner, atlasGameItem, frame, {.position = kMiddle + along(300)})
        ->runAction(Sequence::create(
            Spawn::create(EaseBackOut::create(MoveTo::create(0.6f, kMiddle - along(250))), FadeIn::create(0.6f)),
            EaseSineOut::create(MoveBy::create(1, along(50))), EaseSineOut::create(MoveBy::create(1, along(-50)))));
}

std::vector<std::string> spellWinds(int roundWind, int handWind, bool english)
{
    // The wind's index comes first and the script's digit last. Round wind 1 and hand wind 2 give
    // word11, wordr1, word21 in English, and word10, wordw, word20, wordr0 otherwise.
    const auto wind = [english](int index) { return "word" + std::to_string(index) + (english ? '1' : '0'); };
    if (english)
        return {wind(roundWind), "wordr1", wind(handWind)};
    return {wind(roundWind), "wordw", wind(handWind), "wordr0"};
}

} // namespace

void ShowWord::show(SHOWWORD kind)
{
    if (kind >= SHOWWORD::FirstDrawnHand && kind <= SHOWWORD::LastDrawnHand) {
        liuJu();
    } else if (kind == SHOWWORD::FlowerReplacement) {
        puHua();
    } else if (kind == SHOWWORD::SeatRotation) {
        banfeng();
    } else if (kind >= SHOWWORD::FirstWinds && kind <= SHOWWORD::LastWinds) {
        // The winds are consecutive kinds, with four hand winds to each round wind: the kind 6
        // places after FirstWinds gives round wind 1 and hand wind 2. Reordering the enumeration
        // would break this.
        const int pair = static_cast<int>(kind) - static_cast<int>(SHOWWORD::FirstWinds);
        homeWind(pair / kWindCount, pair % kWindCount);
    }
}

void ShowWord::showHomeWindPair(uint8_t roundCode)
{
    // The round wind is lowered by one to count from 0, while the dealer's seat is used as it is.
    // A code that leads outside 0 to 3 shows nothing.
    const int roundWind = roundWindOf(roundCode) - 1;
    const int handWind = dealerSeatOf(roundCode);
    if (roundWind >= 0 && roundWind < kWindCount && handWind >= 0 && handWind < kWindCount)
        homeWind(roundWind, handWind);
}

void ShowWord::hideHomeWind()
{
    // Only homeWind() gives its banner this name, so the other words stay. Removing the node also
    // stops its actions, so the sweep does not call finish() a second time.
    if (Node* banner = table_->getChildByName(kHomeWind))
        finish(banner);
}

// x is the banner's middle. At 0 its left half lies outside the table, ready for sweepAcross(); at
// 640 it is already in its resting place.
Node* ShowWord::addBanner(float x)
{
    showing_ = true;
    auto* banner = addPlaced(
        table_, Node::create(),
        {.position = {x, kBannerY}, .anchor = {0.5f, 0}, .size = kBannerSize, .name = "banner", .z = TableZ::BigWords});
    addPlaced(banner, App::createSprite("other", "wordbg.png"), Placement::filling({Vec2(), kBannerSize}, -1));
    return banner;
}

void ShowWord::finish(Node* banner)
{
    showing_ = false;
    banner->removeFromParent();
}

void ShowWord::sweepAcross(Node* banner, float restSeconds)
{
    // With a rest of 1.5 seconds the banner lasts 2.3 in all. finish() has to come last, since it
    // removes the node that runs this sequence.
    banner->runAction(
        Sequence::create(EaseSineOut::create(MoveTo::create(0.4f, 640, kBannerY)), DelayTime::create(restSeconds),
                         Spawn::create(EaseSineIn::create(MoveTo::create(0.4f, 1280, kBannerY)), FadeOut::create(0.4f)),
                         [this, banner] { finish(banner); }));
}

void ShowWord::liuJu()
{
    Node* banner = addBanner(640);
    addUnseen(banner, atlasGameItem, inScript("liuju"), {.position = kMiddle, .scale = kWordScale, .z = 1})
        ->runAction(FadeIn::create(0.6f));
    const auto ripple = [banner] {
        // Without the skeleton the word is shown alone. The placement gives the banner's middle in
        // place of the table's centre that makeShowSkeleton() sets.
        if (Node* water = makeShowSkeleton({"water", "animation", 0.7f}))
            addPlaced(banner, water, {.position = kMiddle, .name = "water"});
    };
    banner->runAction(Sequence::create(DelayTime::create(0.5f), ripple, DelayTime::create(1), FadeOut::create(0.5f),
                                       [this, banner] { finish(banner); }));
}

void ShowWord::puHua()
{
    Node* banner = addBanner(0);
    // The word waits until the banner has arrived after 0.4 seconds, then shrinks from double size
    // to its normal one.
    addUnseen(banner, atlasGameItem, inLanguage("puhua"), {.position = kMiddle, .scale = 2 * kWordScale})
        ->runAction(Sequence::create(
            DelayTime::create(0.5f),
            Spawn::create(EaseBackOut::create(ScaleTo::create(0.5f, kWordScale)), FadeIn::create(0.5f))));
    addParticles(banner, readParticles("flower.plist"), {0, kMiddle.y}, 1000);
    sweepAcross(banner, 1.5f);
}

void ShowWord::banfeng()
{
    Node* banner = addBanner(640);
    banner->setOpacity(0);
    addUnseen(banner, atlasGameItem, inLanguage("banfeng"), {.position = {640, 400}, .scale = kWordScale, .z = 1})
        ->runAction(Spawn::create(EaseBackOut::create(MoveTo::create(0.6f, kMiddle)), FadeIn::create(0.6f)));
    addGust(banner, "banfenga", 1);
    addGust(banner, "banfengb", -1);
    // Lasts 3.6 seconds in all, so the gusts, which need 2.6, have finished swaying before the
    // fade.
    banner->runAction(Sequence::create(FadeIn::create(0.2f), DelayTime::create(3), FadeOut::create(0.4f),
                                       [this, banner] { finish(banner); }));
}

void ShowWord::homeWind(int roundWind, int handWind)
{
    Node* banner = addBanner(0);
    banner->setName(kHomeWind);
    sweepAcross(banner, 1.8f);

    const bool english = Language::languageIndex == Language::kEnglish;
    const std::vector<std::string> frames = spellWinds(roundWind, handWind, english);
    const std::string smoke = readParticles("smoke.plist");
    // Centres the row on the banner: four frames run from 340 to 940, three from 440 to 840.
    const float firstX = kMiddle.x - kGlyphPitch * static_cast<float>(frames.size() - 1) / 2;
    for (float index = 0; const std::string& frame : frames) {
        Node* glyph = addUnseen(banner, atlasGameWord, frame,
                                {.position = {firstX + index * kGlyphPitch, kMiddle.y}, .scale = 3});
        const auto puff = [glyph, smoke] { addBurstBehind(glyph, smoke); };
        // Raised after the position is set but before the delay, so the first glyph stands at
        // firstX and still waits 0.25 seconds. The fourth has landed after 1.3 seconds, well
        // before the banner leaves at 2.2. The two puffs each get their own random turn.
        ++index;
        glyph->runAction(Sequence::create(
            DelayTime::create(0.25f * index),
            Spawn::create(ScaleTo::create(0.3f, english ? 1.3f : 1), FadeIn::create(0.3f)), puff, puff));
    }
}
