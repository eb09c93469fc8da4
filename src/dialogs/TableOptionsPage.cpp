/*
 * Fills a dialog given by the caller with an options page: a background, a summary of the session
 * at the table and a choice of table cloth. The cloth choice keeps its state in the check boxes
 * alone, which are found again by their names. addClothChoice creates them, onCheckBackground
 * unticks the others when one changes, and storeClothChoice reads them back. Nothing is saved
 * before that last call, so a caller drops the choice by leaving it out.
 */
#include "dialogs/TableOptionsPage.h"

#include "app/App.h"
#include "dialogs/BaseDialog.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "table/TableValues.h"
#include "widgets/Buttons.h"

using namespace ax;

namespace {

constexpr Size kPageSize{842, 510};

constexpr Rect kSummaryArea{31, 286, 780, 132};
constexpr Color4B kSummaryGround{164, 198, 228, 255};
constexpr Color4B kSummaryInk{49, 48, 72, 255};
constexpr int kSummaryColumns = 4;
// Four columns and the margin take 772 of the panel's width of 780. In height, two rows of a
// heading over a figure make four lines of 33, the panel's 132.
constexpr float kColumnWidth = 190;
constexpr float kLineHeight = 33;
constexpr float kSummaryMargin = 12;
constexpr LabelSpec kHeading{
    .size = 22, .outline = {kSummaryInk, 2}, .bold = true, .italic = true, .align = Align::Left, .wrap = false};
constexpr LabelSpec kFigure{.size = 28, .color = kSummaryInk, .align = Align::Left, .wrap = false};

constexpr LabelSpec kCaption{
    .size = 36, .outline = {{19, 44, 85, 255}, 2}, .bold = true, .align = Align::Left, .wrap = false};
constexpr Size kCaptionSize{102, 44};

/// Cloth 0 changes from table to table.
constexpr float kClothX[] = {190, 320, 440, 560, 680};
constexpr Color4B kSampleFrame{226, 176, 74, 255};
// The number of positions decides how many boxes are made, searched and stored. A further position
// also needs a sample picture, such as "t5a" for cloth 5.
constexpr int kClothCount = std::size(kClothX);

/// The picture is taller than the page, which takes its two ends.
void addBackground(Node* dialog)
{
    Texture2D* picture = App::getTexture("other", "dialog1.png");
    const Size half{kPageSize.width, kPageSize.height / 2};
    // Texture rectangles count y from the top, nodes from the bottom. The picture's top 255
    // therefore go to page height 255 and its last 255 to page height 0; what lies between is left
    // out.
    const auto addHalf = [&](float pictureY, float pageY) {
        addPlaced(dialog, Sprite::createWithTexture(picture, {{0, pictureY}, half}),
                  {.position = {0, pageY}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    };
    addHalf(0, half.height);
    addHalf(picture->getContentSize().height - half.height, 0);
}

std::string timeAtTable()
{
    // The largest unit that is not zero picks the text, and the smaller ones are given even when
    // they are 0: 3725 seconds use "time_spend2" with 1, 2 and 5. The text is made once, so it
    // does not run on while the page is open.
    const DurationParts time = Function::splitSeconds(Function::nowSeconds() - TableValues::sessionStartTime.toInt64());
    if (time.days > 0)
        return localized("time_spend1", time.days, time.hours, time.minutes, time.seconds);
    if (time.hours > 0)
        return localized("time_spend2", time.hours, time.minutes, time.seconds);
    if (time.minutes > 0)
        return localized("time_spend3", time.minutes, time.seconds);
    return localized("time_spend4", time.seconds);
}

void addSummary(Node* dialog)
{
    const auto count = [](const CryptNum& number) { return formatThousands(number.toInt64()); };
    // The order is the layout: the first four figures form the upper row, the others the lower.
    const std::pair<std::string_view, std::string> figures[] = {
        {"option_round", count(TableValues::sessionHandCount)},
        {"option_point", count(TableValues::sessionNetPoints)},
        {"option_gameover", count(TableValues::sessionDrawnHands)},
        {"option_time", timeAtTable()},
        {"option_zhimo", count(TableValues::sessionSelfDrawnWins)},
        {"option_hu", count(TableValues::sessionDiscardWins)},
        {"option_lose", count(TableValues::sessionOthersSelfDrawn)},
        {"option_gun", count(TableValues::sessionDealIns)},
    };
    Node* panel = addPlate(dialog, kSummaryArea, kSummaryGround, 10);
    int index = 0;
    for (const auto& [key, figure] : figures) {
        // Index 5 is column 1 of the lower row: x = 12 + 190 = 202 and y = 0, with its heading at
        // 31. In the upper row the figure stands at 66 and the heading at 97. The width is 6 less
        // than the column, which keeps neighbours apart.
        Rect line{kSummaryMargin + kColumnWidth * static_cast<float>(index % kSummaryColumns),
                  index < kSummaryColumns ? 2 * kLineHeight : 0, kColumnWidth - 6, kLineHeight};
        addLabel(panel, figure, kFigure.filling(line).named(key));
        line.origin.y += kLineHeight - 2;
        addLabel(panel, localized(key), kHeading.filling(line));
        ++index;
    }
}

std::string clothName(int cloth)
{
    return "cloth" + std::to_string(cloth);
}

// Null when the dialog has no box for that number.
CCheckBox* findCloth(const Node* dialog, int cloth)
{
    return dialog->getChildByName<CCheckBox>(clothName(cloth));
}

void onCheckBackground(BaseDialog* dialog, const CCheckBox* sender)
{
    App::playSound(SOUNDID::Click);
    dialog->clearFocus();
    for (int cloth = 0; cloth < kClothCount; ++cloth) {
        CCheckBox* other = findCloth(dialog, cloth);
        if (other == sender)
            continue;
        // The callback is taken off while the box is unticked. Left in place, it could run this
        // function again with that box as the sender, which would untick the one just chosen.
        auto callback = std::exchange(other->onChanged, nullptr);
        other->setChecked(false);
        other->onChanged = std::move(callback);
    }
}

void addClothSample(CCheckBox* box, int cloth)
{
    // In the box's own coordinates, so the sample shrinks with the box: at its scale of 0.6, the
    // frame of 96 by 72 appears as about 58 by 43.
    const Vec2 beside{box->getWidth() + 5, box->getHeight() / 2};
    if (cloth == 0) {
        addLabel(box, localized("option_random"),
                 {.size = 40,
                  .color = Color4B::BLACK,
                  .position = beside,
                  .anchor = Vec2::ANCHOR_MIDDLE_LEFT,
                  .box = {136, 56},
                  .align = Align::Left,
                  .wrap = false});
        return;
    }
    Node* frame = addPlate(box, {beside.x, beside.y - 36, 96, 72}, kSampleFrame, 8);
    addPlaced(frame, App::createSprite("bg", "t" + std::to_string(cloth) + "a"), Placement::filling({5, 5, 86, 62}));
}

} // namespace

// The background has to come first, as later children of the same z order are drawn over it.
void addOptionsPage(BaseDialog* dialog)
{
    dialog->setContentSize(kPageSize);
    addBackground(dialog);
    addSprite(dialog, atlasLocale, "titleoption", {.position = {421, 472}});
    addSummary(dialog);
}

void addOptionCaption(BaseDialog* dialog, std::string_view key, float y)
{
    addLabel(dialog, localized(key), kCaption.filling({{40, y}, kCaptionSize}));
}

void addClothChoice(BaseDialog* dialog, float y)
{
    addOptionCaption(dialog, "option_color", y);
    for (int cloth = 0; cloth < kClothCount; ++cloth) {
        CCheckBox* box = CCheckBox::create(atlasMisc.createSprite("check0"), atlasMisc.createSprite("check1"));
        addPlaced(dialog, box,
                  {.position = {kClothX[cloth], y + kCaptionSize.height / 2}, .scale = 0.6f, .name = clothName(cloth)});
        addClothSample(box, cloth);
        box->onChanged = [dialog](const CCheckBox* sender, bool) { onCheckBackground(dialog, sender); };
    }
    // A stored cloth outside 0 to 4 has no box, and then none is ticked.
    if (CCheckBox* present = findCloth(dialog, TableValues::tableColor))
        present->setChecked(true);
}

// Call it only after addClothChoice on the same dialog, for every box is taken to exist. The first
// ticked box counts and goes to both the profile and the present table; with none ticked, both
// keep their old cloth.
void storeClothChoice(const BaseDialog* dialog)
{
    for (uint8_t cloth = 0; cloth < kClothCount; ++cloth) {
        if (findCloth(dialog, cloth)->isChecked()) {
            ProfileSqlite::getInstance()->setInt("TableColor", cloth);
            TableValues::tableColor = cloth;
            return;
        }
    }
}
