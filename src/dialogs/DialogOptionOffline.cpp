/*
 * Fills the options page of the offline table with a speed slider, the cloth choice and the swap
 * offer switch. The slider's percentage and TableValues::stepTimeFactor are converted into each
 * other: addSpeedChoice places the slider from the factor, and its listener writes the factor
 * back. That leaves only the cloth to be stored on OK.
 */
#include "dialogs/DialogOptionOffline.h"

#include "app/App.h"
#include "dialogs/TableOptionsPage.h"
#include "foundation/Language.h"
#include "table/SwapOfferSwitch.h"
#include "table/TableValues.h"
#include "widgets/Buttons.h"
#include "widgets/Sliders.h"

#include <cmath>

using namespace ax;

namespace {

/// The step time factor at the slider's left end; it is less by one at the right end.
constexpr float kSlowest = 1.5f;
constexpr int kPercentPerName = 20;
constexpr int kLastSpeedName = 4;

constexpr LabelSpec kSpeedText{
    .size = 36, .color = Color4B::RED, .fill = {680, 231, 114, 44}, .wrap = false, .name = "speed"};

// Each name covers 20 percent: 0 to 19 gives game_speed0, and 50 gives game_speed2. At 100 the
// division yields 5, which the cap brings back to 4.
std::string speedName(int percent)
{
    return localized("game_speed" + std::to_string(std::min(percent / kPercentPerName, kLastSpeedName)));
}

} // namespace

DialogOptionOffline* DialogOptionOffline::createDialog(BaseScene* scene)
{
    return autoreleased(new DialogOptionOffline(scene));
}

DialogOptionOffline::DialogOptionOffline(BaseScene* scene) : ResultDialog(scene)
{
    setName("optionsDialog");
}

bool DialogOptionOffline::create()
{
    addOptionsPage(this);
    addButton(this, okButtonAt({421, 62}), [this] { onButtonOK(); });
    addSpeedChoice();
    addClothChoice(this, 168);
    addSwapOfferSwitch(this, {.position = {421, 135}});
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogOptionOffline::addSpeedChoice()
{
    addOptionCaption(this, "option_speed", 230);
    ui::Slider* slider = addSlider(this, {.position = {400, 250}, .name = "slider"});
    // A factor of 1.0 is 50 percent. Rounding matters: 1.5f - 1.2f is slightly under 0.3, which
    // truncation would turn into 29 instead of 30.
    slider->setPercent(static_cast<int>(std::lround((kSlowest - TableValues::stepTimeFactor) * 100)));

    addSprite(this, atlasMisc, "inputbox1", Placement::filling({670, 226, 32, 54}));
    addSprite(this, atlasMisc, "inputbox2", Placement::filling({702, 226, 70, 54}));
    addSprite(this, atlasMisc, "inputbox1", Placement::filling({772, 226, 32, 54}))->setFlippedX(true);
    Label* name = addLabel(this, speedName(slider->getPercent()), kSpeedText);

    // Attached after the slider is placed, so that opening the dialog does not write a rounded
    // factor back.
    slider->addEventListener([name](const ui::Slider* sender, ui::Slider::EventType) {
        name->setString(speedName(sender->getPercent()));
        TableValues::stepTimeFactor = kSlowest - static_cast<float>(sender->getPercent()) / 100;
    });
}

void DialogOptionOffline::onButtonOK()
{
    storeClothChoice(this);
    ResultDialog::onButtonOK();
}
