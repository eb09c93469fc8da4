// The speech bubble of the menus.

#include "app/App.h"
#include "assets/Global.h"
#include "assets/Texture.h"
#include "foundation/Configuration.h"
#include "platform/desktop/Desktop.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/render/Sprite.h"
#include "widgets/Buttons.h"
#include "widgets/Labels.h"

using namespace ax;

namespace {

constexpr char kBubble[] = "saydialog";
constexpr char kIcon[] = "line";
constexpr char kButton[] = "button";
constexpr int kBubbleZ = 100;
constexpr float kHiddenScale = 0.1f;
constexpr int kIconCount = 4;
constexpr int kCyclesPerButton = 3;
constexpr LabelSpec kText{.size = 30,
                          .color = Color4B::BLACK,
                          .position = {240, 78},
                          .box = {270, 90},
                          .align = Align::Left,
                          .name = "text",
                          .z = 1};

// The next bubble, in whichever scene, goes on where the last one stopped.
size_t sayIndex = 0;
// Both counts also run on from bubble to bubble. The icon follows lineCount and not sayIndex, so a
// line has no icon of its own.
int cycleCount = 0;
int lineCount = 0;

void addIcon(Node* bubble, int number)
{
    Sprite* icon = atlasMisc.createSprite(kIcon + std::to_string(number));
    icon->setPosition(60, 76);
    bubble->addChild(icon, 0, kIcon);
}

// Shares the bubble's space with the text and stays hidden until prepareNextCycle gives it a turn.
// The address is read at the tap, not here; when it is empty the tap opens nothing.
void addStoreButton(Node* bubble)
{
    CButton* button =
        setUpButton(CButton::create(atlasLocale.createSprite("linestore")),
                    {.position = {193, 77}, .feedback = false, .pause = kScenePause}, [] {
                        if (const std::string url = Configuration::get(Configuration::kStickerUrl); !url.empty())
                            openURL(url);
                    });
    button->setVisible(false);
    bubble->addChild(button, 1, kButton);
}

// Runs as the last step of a cycle, when the bubble has shrunk and faded. Every third call swaps
// the text for the button: calls 1 and 2 bring lines, call 3 the button, calls 4 and 5 lines
// again.
void prepareNextCycle(Node* bubble)
{
    const bool showsButton = ++cycleCount % kCyclesPerButton == 0;
    Label* text = bubble->getChildByName<Label>(kText.name);
    text->setVisible(!showsButton);
    bubble->getChildByName(kButton)->setVisible(showsButton);
    bubble->removeChildByName(kIcon);
    if (showsButton)
        return;

    // A button cycle has returned before this point, so it uses up no line. After the opening icon
    // 0, the first bubble goes on with 1, 2, 3 and 0 again.
    addIcon(bubble, ++lineCount % kIconCount);
    if (++sayIndex >= App::sayLines.size())
        sayIndex = 0;
    // If the list has been emptied since the bubble appeared, the old text stays.
    if (!App::sayLines.empty())
        text->setString(App::sayLines[sayIndex]);
}

// Takes 6.5 seconds and ends at the opacity and scale it began with, so it can repeat without a
// jump.
Sequence* createCycle()
{
    return Sequence::create(
        DelayTime::create(0.5f), Spawn::create(FadeIn::create(0.5f), EaseBackOut::create(ScaleTo::create(0.5f, 1))),
        DelayTime::create(5),
        Spawn::create(FadeOut::create(0.5f), EaseBackIn::create(ScaleTo::create(0.5f, kHiddenScale))),
        CallFuncN::create(prepareNextCycle));
}

} // namespace

Node* Global::createSayDialog(Node* scene)
{
    if (App::sayLines.empty() || scene->getChildByName(kBubble))
        return nullptr;
    // The index outlives the scene, and a list that has become shorter since would leave it past
    // the end.
    if (sayIndex >= App::sayLines.size())
        sayIndex = 0;

    Sprite* bubble = atlasMisc.createSprite("dialog");
    bubble->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    bubble->setPosition(214, 438);
    // Opacity and scale must start as the cycle leaves them, for it opens with a wait before the
    // bubble fades in.
    bubble->setOpacity(0);
    bubble->setScale(kHiddenScale);
    scene->addChild(bubble, kBubbleZ, kBubble);

    addLabel(bubble, App::sayLines[sayIndex], kText);
    addIcon(bubble, 0);
    addStoreButton(bubble);
    bubble->runAction(RepeatForever::create(createCycle()));
    return bubble;
}
