/*
 * Plays the show for special patterns on a skeleton that hangs from the table node under one name.
 * The pattern ids are first cut down to those with a row in the table of special patterns, and the
 * first of these picks the animation. From then on the skeleton's events drive the show: one
 * brings the winner and the words, one the hand, and the last starts the end. Finishing posts the
 * table event that play may go on, and so does a show that cannot start; hiding just fades the
 * show out.
 */
#include "overlays/WinStyle.h"

#include "foundation/Language.h"
#include "foundation/core/Text.h"
#include "overlays/HandRow.h"
#include "overlays/ShowParts.h"
#include "platform/engine/actions/Actions.h"
#include "rules/StyleTable.h"
#include "table/TableEvents.h"
#include "table/TableTerms.h"
#include "widgets/Labels.h"
#include "widgets/Sprites.h"

#include <algorithm>
#include <iterator>

using namespace ax;

namespace {

constexpr char kShow[] = "winstyle";

// The animations, by the worth of a pattern.
constexpr char kFourTai[] = "Result21";
constexpr char kSixTai[] = "Result22";
constexpr char kEightTai[] = "Result23";

// Having a row in the table below is what makes a pattern special. Each pattern has one row, so
// the order of the rows has no effect; the words appear in the order of the ids passed in.
struct SpecialPattern
{
    Pattern pattern;
    const char* animation;
    /// Each is the frame "w_" + syllable.
    std::vector<const char*> syllables;
};

const SpecialPattern kSpecialPatterns[] = {
    {Pattern::TerminalsAndHonours, kFourTai, {"hun", "lao", "tou"}},
    {Pattern::AllTerminals, kEightTai, {"qing", "lao", "tou"}},
    {Pattern::PureOutside, kFourTai, {"chun", "quan", "dai", "yao"}},
    {Pattern::FourConcealedPongs, kSixTai, {"si", "an", "ke"}},
    {Pattern::FiveConcealedPongs, kEightTai, {"wu", "an", "ke"}},
    {Pattern::FourKongs, kSixTai, {"si", "gang", "zi2"}},
    {Pattern::AllPongs, kFourTai, {"peng", "peng", "hu"}},
    {Pattern::HalfFlush, kFourTai, {"hun", "yi", "se"}},
    {Pattern::LittleDragons, kSixTai, {"xiao", "san", "yuan"}},
    {Pattern::BigDragons, kEightTai, {"da", "san", "yuan"}},
    {Pattern::LittleWinds, kSixTai, {"xiao", "si", "xi"}},
    {Pattern::BigWinds, kEightTai, {"da", "si", "xi"}},
    {Pattern::FullFlush, kSixTai, {"qing", "yi", "se"}},
    {Pattern::AllHonours, kEightTai, {"zi", "yi", "se"}},
    {Pattern::Heavenly, kEightTai, {"tian", "hu"}},
    {Pattern::Earthly, kEightTai, {"di", "hu"}},
    {Pattern::Human, kEightTai, {"ren", "hu"}},
    {Pattern::EightFlowers, kEightTai, {"ba", "xian", "guo", "hai"}},
    {Pattern::RobbedFlower, kEightTai, {"qi", "qiang", "yi"}},
};

// The list below holds one center in its first entry, two in its second, and so on up to eight.
// addWords relies on this when it uses the index of a center as the index of a pattern.
struct WordLayout
{
    float scale;
    /// On the screen.
    std::vector<Vec2> centers;
};

/// For one word, for two, and so on. Words beyond the last layout are not shown.
const WordLayout kWordLayouts[] = {
    {1, {{640, 360}}},
    {0.75f, {{340, 360}, {940, 360}}},
    {0.5f, {{340, 410}, {940, 410}, {640, 310}}},
    {0.5f, {{340, 410}, {740, 410}, {540, 310}, {940, 310}}},
    {0.45f, {{300, 410}, {640, 410}, {980, 410}, {420, 310}, {860, 310}}},
    {0.45f, {{300, 410}, {640, 410}, {980, 410}, {300, 310}, {640, 310}, {980, 310}}},
    {0.35f, {{226, 420}, {492, 420}, {788, 420}, {1054, 420}, {270, 300}, {640, 300}, {1010, 300}}},
    {0.35f, {{226, 420}, {492, 420}, {788, 420}, {1054, 420}, {226, 300}, {492, 300}, {788, 300}, {1054, 300}}},
};

// The cell of one glyph before the layout's scale: three syllables make a word 630 wide, which at
// 0.5 takes 315 on the screen.
constexpr Size kGlyphSize{210, 200};

// The places below are the skeleton's, whose origin is the middle of the screen.

constexpr Vec2 kPortraitPlace{0, 240};
constexpr Size kPortraitSize{200, 200};
constexpr LabelSpec kTranslation{.size = 46,
                                 .color = {255, 237, 176, 255},
                                 .outline = {{58, 21, 18, 255}, 4},
                                 .bold = true,
                                 .position = {0, -156},
                                 .box = {1220, 60},
                                 .wrap = false,
                                 .name = "translation",
                                 .z = 1};

constexpr float kTileScale = 0.85f;
/// Below the screen, from where the tiles rise.
constexpr float kTileStartY = -530;
constexpr float kMeldGap = 10;

const SpecialPattern* findSpecial(uint16_t id)
{
    const auto* found = std::ranges::find(
        kSpecialPatterns, id, [](const SpecialPattern& special) { return static_cast<uint16_t>(special.pattern); });
    return found != std::end(kSpecialPatterns) ? found : nullptr;
}

void addWinner(Node* show, const std::string& nickname, int roleId, uint32_t uploadRoleId)
{
    // The portrait has z 1 so that the frame, though added after it, stays behind; at 208 against
    // 200 it shows 4 units on each side.
    addPortrait(show, roleId, uploadRoleId, {.position = kPortraitPlace, .size = kPortraitSize, .z = 1});
    addSprite(show, atlasMisc, "memberavatar", {.position = kPortraitPlace, .size = {208, 208}});
    addNamePlate(show, nickname, {.position = {0, 120}, .z = 1});
}

Node* makeWord(const SpecialPattern& special, const std::string& sparks)
{
    auto* word = Node::create();
    float index = 0;
    for (const char* syllable : special.syllables) {
        const std::string frame = std::string("w_") + syllable;
        // Cells stand side by side from the left: the second glyph has its center at 1.5 * 210 =
        // 315.
        const Vec2 center{(index + 0.5f) * kGlyphSize.width, kGlyphSize.height / 2};
        auto* glyph = addSprite(word, atlasGameWord, frame, {.position = center, .scale = 3, .name = frame});
        glyph->setOpacity(0);
        // Glyphs follow each other by 0.2 seconds and take 0.3 to shrink from three times their
        // size, so the third lands after 0.7. The action belongs to the glyph, so the pointer in
        // its last step cannot outlive it.
        glyph->runAction(
            Sequence::create(DelayTime::create(0.2f * index),
                             Spawn::create(FadeIn::create(0.3f), EaseBackOut::create(ScaleTo::create(0.3f, 1))),
                             [glyph, sparks] { addBurstBehind(glyph, sparks); }));
        ++index;
    }
    // Set last, when the number of glyphs is known; the word is placed by its center, which needs
    // the full size.
    word->setContentSize(index * kGlyphSize.width, kGlyphSize.height);
    return word;
}

void addWords(Node* show, const std::vector<uint16_t>& specials)
{
    // Read once here and handed to every glyph, rather than read again for each burst.
    const std::string sparks = readParticles("result2.plist");
    // Needs at least one pattern, since a size of 0 would wrap around in the subtraction; show()
    // makes no skeleton for an empty list. Ten patterns give min(10, 8) - 1 = 7, the layout for
    // eight words, and the last two are left out.
    const WordLayout& layout = kWordLayouts[std::min(specials.size(), std::size(kWordLayouts)) - 1];
    for (size_t i = 0; i < layout.centers.size(); ++i) {
        // The lookup cannot fail, because the ids have been through selectSpecialStyles.
        // Subtracting the table's center turns a place on the screen into one relative to the
        // skeleton's origin.
        addPlaced(show, makeWord(*findSpecial(specials[i]), sparks),
                  {.position = layout.centers[i] - kTableCenter, .scale = layout.scale, .name = "word", .z = 1});
    }
}

/// The brush script is Chinese in every language, so English gets the names in a line below it.
void addTranslation(Node* show, const std::vector<uint16_t>& specials)
{
    std::string names;
    // Takes in all the patterns, even those for which no word was shown. An id of 12 looks up
    // "style_12".
    for (const uint16_t id : specials)
        names += (names.empty() ? "" : ",  ") + localized(prependString("style_", intToString(id)));
    auto* label = addLabel(show, names, kTranslation);
    label->setOpacity(0);
    label->runAction(FadeIn::create(0.5f));
}

void addHand(Node* show, const MeldKinds& meldKinds, const HandSlots& tiles)
{
    auto* band = addPlaced(show, makePlate({1280, 140}, Color4B::BLACK), {.position = {0, -270}});
    band->setOpacity(0);
    band->runAction(FadeTo::create(0.5f, 200));

    // The positions are scaled further down, so the gap is divided by the scale first: 10 / 0.85 *
    // 0.85 is 10 on the screen again.
    const std::vector<LaidTile> laid = layOutHand(meldKinds, tiles, kMeldGap / kTileScale);
    // A stacked tile lies on others and takes no place of its own in the row, so it must not widen
    // it.
    const auto places =
        std::ranges::count_if(laid, [](const LaidTile& tile) { return tile.kind != LaidTile::Kind::Stacked; });
    // Half the row's width to the left of the middle: 14 places start 14 * 0.85 / 2 = 5.95 pitches
    // out.
    const Vec2 start{static_cast<float>(places) * kHandRowPitch * kTileScale / -2, kTileStartY};
    for (float delay = 0; const LaidTile& tile : laid) {
        Node* card = addLaidTile(show, tile);
        card->setPosition(start + tile.position * kTileScale);
        card->setScale(kTileScale);
        // Rises from -530 to -330, which is from 170 below the screen's lower edge to 30 above it.
        // Each tile starts 0.025 seconds after the one before, so the 17th waits 0.4.
        card->runAction(Sequence::create(DelayTime::create(delay), EaseBackOut::create(MoveBy::create(0.3f, 0, 200))));
        delay += 0.025f;
    }
}

void fadeAway(Node* show)
{
    // A show that is fading can no longer be found by hide(), and a new one can take the name at
    // once.
    show->setName("");
    show->runAction(Sequence::create(FadeOut::create(0.3f), RemoveSelf::create()));
}

void finish(Node* show)
{
    // The event goes out as the fade begins, so whoever receives it may act while the show is
    // still visible for 0.3 seconds.
    fadeAway(show);
    postTableEvent(TableEvent::SpecialPatternsShown);
}

} // namespace

std::vector<uint16_t> WinStyle::selectSpecialStyles(const std::vector<uint16_t>& patterns)
{
    std::vector<uint16_t> specials;
    // The pointer serves as the predicate: null drops the id. Repeated ids are kept.
    std::ranges::copy_if(patterns, std::back_inserter(specials), findSpecial);
    return specials;
}

bool WinStyle::show(const std::vector<uint16_t>& patterns, const std::string& nickname, int roleId,
                    uint32_t uploadRoleId, const MeldKinds& meldKinds, const HandSlots& tiles)
{
    if (patterns.empty())
        return false;

    const std::vector<uint16_t> specials = selectSpecialStyles(patterns);
    // Captures copies, because the events arrive after show() has returned and its arguments may
    // be gone.
    const auto onEvent = [=](Node* show, const std::string& event) {
        if (event == "word_in") {
            addWinner(show, nickname, roleId, uploadRoleId);
            addWords(show, specials);
            if (Language::languageIndex == Language::kEnglish)
                addTranslation(show, specials);
        } else if (event == "Card_in") {
            addHand(show, meldKinds, tiles);
        } else if (event == "End") {
            // The wait runs on the show itself, so once hide() has had the node removed, the wait
            // is gone too and nothing is posted.
            show->runAction(Sequence::create(DelayTime::create(1), [show] { finish(show); }));
        }
    };
    // The first special pattern decides, not the most valuable one: AllPongs before BigDragons
    // plays the animation for four tai.
    Node* show =
        specials.empty() ? nullptr : makeShowSkeleton({"result2", findSpecial(specials[0])->animation, 0.8f}, onEvent);
    if (show)
        table_->addChild(show, TableZ::SpecialPatterns, kShow);
    else
        postTableEvent(TableEvent::SpecialPatternsShown);
    // True even when nothing could be played, as the event has then been posted already. After
    // false no event comes, so the caller must not wait for one.
    return true;
}

void WinStyle::hide()
{
    if (Node* show = table_->getChildByName(kShow))
        fadeAway(show);
}
