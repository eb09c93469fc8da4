/*
 * Builds the offline menu from back to front: wallpaper, hanging sign, news line, stage, player
 * card and buttons. init loads the profile before it builds, because the avatar icon depends on
 * the role found there. The name, points and news widgets are created empty and given names, by
 * which the entry code later finds and fills them. The sign and the stage start off screen and
 * slide in together by actions.
 */
#include "scenes/SceneSelectSingle.h"

#include "app/App.h"
#include "assets/Global.h"
#include "foundation/MemberState.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/window/Application.h"
#include "widgets/Buttons.h"
#include "widgets/CMarquee.h"
#include "widgets/CNumberAnim.h"
#include "widgets/CScrollText.h"

#include <fmt/format.h>

using namespace ax;

namespace {

// Shared by the sign and the stage, so both move from 0.8 to 1.8 seconds after they start running.
constexpr float kEntryDelay = 0.8f;
constexpr float kSlideSeconds = 1;
// The sign hangs on long cords from above the top row, so that it comes to rest over the buttons.
constexpr Vec2 kLogoPlace{1060, 720};
// The sign's lower edge starts at y 720 and comes to rest at 720 - 305 = 415.
constexpr float kLogoDrop = 305;
constexpr Vec2 kLogoOnSign{180, 79};
constexpr float kLogoScale = 0.72f;
// The stage is placed this far below its goal and rises by the same amount: from 24 - 570 = -546
// to 24.
constexpr float kStageRise = 570;
constexpr Vec2 kStagePlace{215, 24};

// A beam on the stage. The swings are relative turns, so their degrees must add up to 0, as in -30
// + 60 - 30; otherwise the beam would drift further with each repeat.
struct StageLight
{
    std::string_view frame;
    Vec2 place;
    /// Seconds and degrees of the swings that repeat for ever.
    std::initializer_list<std::pair<float, float>> swings;
};

const StageLight kStageLights[] = {
    {"stagelight1", {80, 56}, {{1.3f, -30}, {2.6f, 60}, {1.3f, -30}}},
    {"stagelight1", {260, 56}, {{1.3f, 30}, {2.6f, -60}, {1.3f, 30}}},
    {"stagelight2", {71, -5}, {{2.6f, -70}, {2.6f, 70}}},
    {"stagelight3", {273, -5}, {{2.6f, 70}, {2.6f, -70}}},
};

// One row of the table from which addButtons makes the large buttons. The tag matters only to an
// action that reads it, as onButtonMember does to choose the profile page.
struct MenuButton
{
    std::string_view frames;
    std::string_view caption;
    /// The last letter of the resting frames of button and caption; the pressed ones have the next.
    char resting;
    float x;
    std::string_view name;
    int focusOrder;
    int tag;
    /// The server can switch the button off.
    std::optional<Feature> feature;
    /// Below 0 for none.
    float pause;
    /// Each plays its click sound itself, if any.
    void (SceneSelectSingle::*action)(CButton*);
};

constexpr float kMenuButtonY = 260;
/// The caption lies over the band at the foot of the button.
constexpr Vec2 kCaptionPlace{130, 58};

constexpr LabelSpec kNameText{.size = 40, .bold = true};

} // namespace

SceneSelectSingle* SceneSelectSingle::create()
{
    App::logoTapCount = 0;
    // The scene is owned here until it is handed to the autorelease pool, so a failed init has to
    // delete it.
    auto* scene = new SceneSelectSingle;
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    return autoreleased(scene);
}

SceneSelectSingle::SceneSelectSingle() : BaseScene(SceneId::SelectSingle) {}

bool SceneSelectSingle::init()
{
    if (!BaseScene::init())
        return false;
    App::playSelect(App::musicOn);
    // Has to come before addPlayerCard, which picks the avatar icon by MemberState::roleId.
    loadProfile();
    Global::createWallpaper(this, true);
    addLogo();
    addMarquee();
    addStage();
    addPlayerCard();
    addButtons();
    return true;
}

void SceneSelectSingle::addLogo()
{
    Sprite* board =
        addSprite(this, atlasMisc, "logobg", {.position = kLogoPlace, .anchor = Vec2::ANCHOR_MIDDLE_BOTTOM});
    addPlaced(board, App::createSprite("other", "logo"), {.position = kLogoOnSign, .scale = kLogoScale});
    board->runAction(Sequence::create(DelayTime::create(kEntryDelay),
                                      EaseSineOut::create(MoveBy::create(kSlideSeconds, {0, -kLogoDrop}))));
}

void SceneSelectSingle::addMarquee()
{
    Sprite* frame = addSprite(this, atlasMisc, "marqueebg", {.position = {431, 488}, .name = "marqueebg"});
    CMarquee* marquee = CMarquee::create({127, 16, 646, 49}, true);
    marquee->setName("marquee");
    marquee->setFontSize(42);
    // The message can be null, and one without a link is ignored without a click sound.
    marquee->onTouched = [](CMarquee*, const CMarquee::MARQUEE* message) {
        if (!message || message->link.empty())
            return;
        App::playSound(SOUNDID::Click);
        // The app gets the link first; only one that it does not take goes to the system.
        if (!App::openLink(message->link))
            Application::openURL(message->link);
    };
    frame->addChild(marquee);
}

void SceneSelectSingle::addStage()
{
    Sprite* stage = addSprite(
        this, atlasMisc, "stage",
        {.position = kStagePlace - Vec2(0, kStageRise), .anchor = Vec2::ANCHOR_MIDDLE_BOTTOM, .name = "stage"});
    for (const StageLight& light : kStageLights) {
        Sprite* beam =
            addSprite(stage, atlasMisc, light.frame, {.position = light.place, .anchor = Vec2::ANCHOR_MIDDLE_BOTTOM});
        // A negative order draws the beam behind the stage's own picture, although it is the
        // stage's child.
        beam->setLocalZOrder(-1);
        Vector<FiniteTimeAction*> swings;
        for (const auto& [seconds, degrees] : light.swings)
            swings.push_back(RotateBy::create(seconds, degrees));
        // The list is wrapped in one sequence and repeated; the first light needs 1.3 + 2.6 + 1.3
        // = 5.2 seconds a round.
        beam->runAction(RepeatForever::create(Sequence::create(swings)));
    }
    stage->runAction(Sequence::create(DelayTime::create(kEntryDelay),
                                      EaseSineOut::create(MoveBy::create(kSlideSeconds, {0, kStageRise}))));
}

void SceneSelectSingle::addPlayerCard()
{
    Sprite* card = addSprite(this, atlasMisc, "nameframe",
                             {.position = {24, 589}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "nameframe"});
    auto* name = CScrollText::createWithFont({170, 30, 320, 50}, kGameFont);
    // updatePlayerInfo looks the label up by this name, so a change has to be made in both places.
    name->setName("nicknamescene");
    name->setFontSize(kNameText.size);
    name->enableBold();
    name->enableOutline(Color4B::BLACK, 2);
    name->setTextColor(Color4B::WHITE);
    card->addChild(name);
    const auto member = [this](CButton* sender) { onButtonMember(sender); };
    // An area without a picture over the name. Its tag becomes the page of DialogMemberSingle in
    // onButtonMember, just as for the avatar and the change button.
    addSceneButton(
        card,
        {.position = {345, 55}, .size = {350, 80}, .name = "namebutton", .tag = 1, .focusOrder = 2, .feedback = false},
        member);

    Sprite* frame = addSprite(this, atlasMisc, "avatarframe",
                              {.position = {24, 582}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "avatarframe"});
    const Vec2 middle = (frame->getContentSize() / 2).toVec2();
    addSprite(frame, atlasRole, fmt::format("icon{}", MemberState::roleId),
              {.position = middle, .size = {95, 94}, .name = "icon"});
    addSceneButton(
        frame, {.position = middle, .size = {95, 94}, .name = "avatar", .tag = 1, .focusOrder = 1, .feedback = false},
        member);
    addSprite(frame, atlasMisc, "level1", {.position = {middle.x, 0}, .scale = 0.7f, .name = "level", .z = 1});
    addSceneButton(this,
                   {.frames = "btnchange", .position = {392, 92}, .tag = 1, .focusOrder = 4, .z = 1, .feedback = false},
                   member);

    Sprite* points = addSprite(this, atlasMisc, "pointframe", {.position = {799, 611}});
    CNumberAnim* number = CNumberAnim::create(250, 54, kGameFont);
    // Also looked up by name in updatePlayerInfo, which rolls the number to the player's points.
    number->setName("point");
    number->setThousandsSeparator(true);
    number->setTextColor(Color4B::WHITE);
    number->setPosition(80, 12);
    points->addChild(number);
}

void SceneSelectSingle::addButtons()
{
    // The table sits inside the member function because the actions are private members, which
    // code outside the class cannot name.
    static constexpr MenuButton kMenuButtons[] = {
        {.frames = "btnstart",
         .caption = "titlestart",
         .resting = 'a',
         .x = 555,
         .name = "startgame",
         .focusOrder = 5,
         .tag = Node::INVALID_TAG,
         .feature = Feature::OfflineTable,
         .pause = -1,
         .action = &SceneSelectSingle::startTable},
        {.frames = "btnrank",
         .caption = "titlerank",
         .resting = 'c',
         .x = 835,
         .name = "leaderboard",
         .focusOrder = 6,
         .tag = Node::INVALID_TAG,
         .feature = Feature::OfflineLeaderboards,
         .pause = 0,
         .action = &SceneSelectSingle::showBoards},
        {.frames = "achievement",
         .caption = "titleachievement",
         .resting = 'a',
         .x = 1115,
         .name = "achievement",
         .focusOrder = 9,
         .tag = 2,
         .feature = std::nullopt,
         .pause = 0,
         .action = &SceneSelectSingle::onButtonMember},
    };
    addSceneButton(this, {.frames = "btnmenu", .position = {1209, 651}, .name = "setting", .focusOrder = 3},
                   [this] { onButtonSetting(); });
    for (const MenuButton& spec : kMenuButtons) {
        const std::string normal = std::string(spec.frames) + spec.resting;
        // The pressed frame is the next letter: "btnstarta" gives "btnstartb", and "btnrankc"
        // gives "btnrankd". A new row needs both pictures in the atlas.
        const std::string pressed = std::string(spec.frames) + static_cast<char>(spec.resting + 1);
        CButton* button = addSceneButton(this,
                                         {.atlas = &atlasSelect,
                                          .normal = normal,
                                          .pressed = pressed,
                                          .position = {spec.x, kMenuButtonY},
                                          .name = spec.name,
                                          .tag = spec.tag,
                                          .focusOrder = spec.focusOrder,
                                          .feedback = false,
                                          .pause = spec.pause},
                                         [this, action = spec.action](CButton* sender) { (this->*action)(sender); });
        // The caption gets the same resting letter as its button, so the two sets of frames have
        // to be lettered alike.
        addCaptionFrames(button, atlasLocale, spec.caption, kCaptionPlace, spec.resting);
        // A row without a feature is always enabled; the others follow the server's switch as it
        // stands when the menu is built.
        button->setEnabled(!spec.feature || App::isEnabled(*spec.feature));
    }
}
