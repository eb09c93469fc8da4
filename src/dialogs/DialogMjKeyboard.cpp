/*
 * Puts a hand together from a grid of tile keys. Each key calls addTile, which checks the limits
 * and changes tiles_, and showTiles then redraws the strip from that vector. OK copies the vector
 * into an array of fixed size for finish. The check box works apart from this and writes its
 * setting directly.
 */
#include "dialogs/DialogMjKeyboard.h"

#include "app/App.h"
#include "app/HiddenTexts.h"
#include "foundation/Language.h"
#include "foundation/core/Function.h"
#include "table/CardImage.h"
#include "table/TableTerms.h"
#include "table/TableValues.h"
#include "widgets/Buttons.h"

using namespace ax;

namespace {

// The layout follows this table: keys start at x 135, 80 apart, so the fourteenth is at 135 + 13 *
// 80 = 1175. The rows lie at y 410, 305 and 200.
constexpr Tile kKeyRows[][14] = {
    {11, 12, 13, 14, 15, 16, 17, 18, 19, 41, 42, 43, 44, 51},
    {21, 22, 23, 24, 25, 26, 27, 28, 29, 61, 62, 63, 64, 52},
    {31, 32, 33, 34, 35, 36, 37, 38, 39, 65, 66, 67, 68, 53},
};
constexpr Vec2 kFirstKey{135, 410};
constexpr Vec2 kKeyPitch{80, 105};
constexpr float kStripPitch = 74;
constexpr int kCopiesInSet = 4;

constexpr Color4B kShade{0, 0, 0, 203};
constexpr ButtonSpec kClearButton{
    .atlas = &atlasLocale, .frames = "btnclear", .position = {1080, 660}, .name = "clear", .focusOrder = 2};

std::string today()
{
    return Function::formatTime("%Y%m%d");
}

Sprite* createTile(Tile tile)
{
    return CardImage::getInstance()->createOceanCard(ViewSeat::Own, tile);
}

} // namespace

DialogMjKeyboard* DialogMjKeyboard::createDialog(BaseScene* scene)
{
    return autoreleased(new DialogMjKeyboard(scene));
}

DialogMjKeyboard::DialogMjKeyboard(BaseScene* scene) : ResultDialog(scene)
{
    setName("tileKeyboard");
}

bool DialogMjKeyboard::create()
{
    fillScreen();
    addPlate(this, {0, 60, 1280, 600}, kShade);
    strip_ = addPlate(this, {0, 480, 1280, 100}, Color4B::WHITE);
    Vec2 position = kFirstKey;
    for (const auto& row : kKeyRows) {
        for (const Tile tile : row) {
            addKey(tile, position);
            position.x += kKeyPitch.x;
        }
        // Back to the first column and one row down.
        position = {kFirstKey.x, position.y - kKeyPitch.y};
    }
    addButton(this, okButtonAt({440, 62}), [this] { onButtonOK(); });
    addButton(this, cancelButtonAt({840, 62}), [this] { onButtonCancel(); });
    addButton(this, kClearButton, [this] { removeLastTile(); });
    addNeverWinSwitch();
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogMjKeyboard::addKey(Tile tile, Vec2 position)
{
    addChild(setUpButton(CButton::create(createTile(tile)),
                         {.position = position, .scale = 0.8f, .name = "tile" + std::to_string(tile)},
                         [this, tile] { addTile(tile); }));
}

void DialogMjKeyboard::addNeverWinSwitch()
{
    CCheckBox* box = CCheckBox::create(atlasMisc.createSprite("check0"), atlasMisc.createSprite("check1"));
    addPlaced(this, box, {.position = {100, 640}, .name = "neverWin"});
    addLabel(box, HiddenTexts::neverWinCaption(Language::languageIndex),
             {.position = {box->getWidth() + 10, box->getHeight() / 2},
              .anchor = Vec2::ANCHOR_MIDDLE_LEFT,
              .name = "caption"});
    // The setting is kept as a day, so it holds for that day only: on the next one the text
    // differs and the box opens unchecked.
    box->setChecked(TableValues::presetDay == today());
    // Assigned after setChecked, so that setting the first state cannot write to presetDay.
    box->onChanged = [](CCheckBox*, bool checked) { TableValues::presetDay = checked ? today() : ""; };
}

void DialogMjKeyboard::addTile(Tile tile)
{
    // A flower is accepted once and any other tile four times; a fifth 11, for example, is
    // ignored.
    if (tiles_.size() == kHandSize || std::ranges::count(tiles_, tile) == (isFlower(tile) ? 1 : kCopiesInSet))
        return;
    tiles_.push_back(tile);
    showTiles();
}

void DialogMjKeyboard::removeLastTile()
{
    if (!tiles_.empty())
        tiles_.pop_back();
    showTiles();
}

// Draws the whole strip anew, so it is right after adding and removing alike. Tile n, counted from
// 0, stands at x 54 + 74 * n.
void DialogMjKeyboard::showTiles()
{
    strip_->removeAllChildren();
    Vec2 position{54, 3};
    for (const Tile tile : tiles_) {
        addPlaced(strip_, createTile(tile), {.position = position, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .scale = 0.72f});
        position.x += kStripPitch;
    }
}

void DialogMjKeyboard::onButtonOK()
{
    acknowledgeInput();
    // The braces fill the array with zeros, which mark the places left over. The copy cannot run
    // past the end because addTile stops at kHandSize.
    std::array<Tile, kHandSize> hand{};
    std::ranges::copy(tiles_, hand.begin());
    finish(DialogResult::Confirm, hand);
}
