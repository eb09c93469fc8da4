/*
 * Plays the show for a win, by discard in showHu and by self-draw in showZhimo. Both open one
 * stage on the table and put skeleton layers on it, whose events then drive the steps: "Card_in"
 * brings the winning tile, and "End" closes the stage or, for a self-draw, leads to a second part
 * with the winner. The show finishes by posting TableEvent::WinShown, also when its first skeleton
 * can't be made. A call that finds the stage taken returns without posting anything, as the
 * running show will do so.
 */
#include "overlays/MiscItem.h"

#include "app/App.h"
#include "assets/SpineRole.h"
#include "assets/UploadRole.h"
#include "foundation/core/Random.h"
#include "overlays/ShowParts.h"
#include "platform/engine/actions/Actions.h"
#include "table/CardImage.h"
#include "table/TableEvents.h"
#include "table/TableValues.h"
#include "widgets/Backdrops.h"
#include "widgets/Sprites.h"

using namespace ax;

namespace {

// Doubles as the mark of a taken stage: openStage refuses while a child of the table bears this
// name.
constexpr char kStage[] = "showAnimation";
constexpr char kCard[] = "card";
constexpr char kBottomLayer[] = "spine1";
constexpr char kTopLayer[] = "spine2";

constexpr float kLayerTimeScale = 0.9f;
constexpr float kCardScale = 1.8f;
// Role ids from here up are drawn by UploadRole from a picture, lower ones by SpineRole.
constexpr int kFirstUserMadeRole = 0xFF00;

// The z orders on the stage.
constexpr int kDimZ = -1;
constexpr int kBackdropZ = 1;
constexpr int kMiddleZ = 2;
constexpr int kFrontZ = 3;
constexpr int kAboveAllZ = 4;

/// How a player enters. The places are those before the slide.
struct Entrance
{
    const char* name;
    float x;
    /// The height of the feet. Short characters stand higher, so that they look over their name plate.
    float y;
    float shortY;
    float shortestY;
    float scale;
    float rotation;
    float plateX;
    // Added to x and plateX alike: the winner ends at 640 + 320 = 960 with the plate at 690 + 320
    // = 1010, while the discarder goes the other way, to 320.
    float slide;
    bool overshoots = false;
};

constexpr Entrance kWinner{.name = "showwinner",
                           .x = 640,
                           .y = 40,
                           .shortY = 120,
                           .shortestY = 150,
                           .scale = 1.2f,
                           .rotation = 5,
                           .plateX = 690,
                           .slide = 320};
constexpr Entrance kDiscarder{.name = "showdiscarder",
                              .x = 640,
                              .y = 100,
                              .shortY = 180,
                              .shortestY = 210,
                              .scale = 1,
                              .rotation = -5,
                              .plateX = 590,
                              .slide = -320};
constexpr Entrance kSelfDrawer{.name = "showwinner",
                               .x = 0,
                               .y = 40,
                               .shortY = 120,
                               .shortestY = 160,
                               .scale = 1.2f,
                               .rotation = 0,
                               .plateX = 40,
                               .slide = 950,
                               .overshoots = true};

// Picks one of the entrance's three heights by role: for kWinner, role 1 stands at 120, role 15 at
// 150 and role 7 at 40.
float standingHeight(const Entrance& entrance, int roleId)
{
    if (roleId == 1 || roleId == 5)
        return entrance.shortY;
    return roleId >= 14 && roleId <= 16 ? entrance.shortestY : entrance.y;
}

/// Null when the character's files are missing.
Node* makeCharacter(const ShownPlayer& player, const std::string& mood)
{
    if (player.roleId >= kFirstUserMadeRole) {
        // The picture is found by uploadRoleId; roleId has only told which kind of character this
        // is.
        auto* role = UploadRole::create(&atlasUpload, App::getPictureUrl(player.uploadRoleId));
        if (role)
            role->playAction(mood);
        return role;
    }
    auto* role = SpineRole::create(App::normalizeRoleId(player.roleId));
    if (role)
        role->playAnimation(mood, false);
    return role;
}

void bringOn(Node* stage, const ShownPlayer& player, const Entrance& entrance, const std::string& mood)
{
    // Character and name plate share this panel, so one slide moves both, while the tilt is set on
    // the character alone and leaves the plate level.
    auto* panel = Node::create();
    panel->setOpacity(0);
    stage->addChild(panel, kMiddleZ, entrance.name);

    // Without a character the plate still comes on, so the player is at least named.
    if (Node* character = makeCharacter(player, mood)) {
        const Vec2 feet{entrance.x, standingHeight(entrance, player.roleId)};
        addPlaced(panel, character, {.position = feet, .scale = entrance.scale, .name = "character"})
            ->setRotation(entrance.rotation);
    }
    addNamePlate(panel, player.nickname, {.position = {entrance.plateX, 120}, .anchor = {0.5f, 0}, .scale = 1.5f});

    ActionInterval* slide = MoveBy::create(atTableSpeed(0.6f), entrance.slide, 0);
    if (entrance.overshoots)
        slide = EaseBackOut::create(slide);
    panel->runAction(Spawn::create(FadeIn::create(atTableSpeed(0.4f)), slide));
}

/// Null while another show has the stage.
Node* openStage(Node* table)
{
    if (table->getChildByName(kStage))
        return nullptr;
    auto* stage = addPlaced(
        table, Node::create(),
        {.position = {640, 0}, .anchor = {0.5f, 0}, .size = {1280, 720}, .name = kStage, .z = TableZ::WinShow});
    // Wider than the screen, since the table shakes.
    addPlaced(stage, makePlate({1312, 752}, Color4B(kDialogBackdrop)), {.position = kTableCenter, .z = kDimZ});
    return stage;
}

void closeStage(Node* stage)
{
    // The game goes on from here, so the next win must find the stage free.
    stage->setName("");
    // WinShown goes out as the fade begins, so the old stage may still be visible while the game
    // moves on.
    stage->runAction(Sequence::create(FadeOut::create(atTableSpeed(0.5f)), RemoveSelf::create()));
    postTableEvent(TableEvent::WinShown);
}

// For a stage on which the show never began: it goes at once, without a fade, but WinShown is
// still posted, or whoever waits for it would wait forever.
void abandonStage(Node* stage)
{
    stage->removeFromParent();
    postTableEvent(TableEvent::WinShown);
}

Node* makeLayer(const std::string& animation, ShowListener listener = {})
{
    return makeShowSkeleton({"result", animation, kLayerTimeScale * TableValues::stepTimeFactor}, std::move(listener));
}

void celebrate(Node* stage)
{
    App::playSound(SOUNDID::Cheer);
    addParticles(stage, readParticles("firework.plist"), kTableCenter);
}

Node* addWinningTile(Node* stage, Tile tile, Vec2 position, int z)
{
    auto* card = addPlaced(stage, CardImage::getInstance()->createSeatCard(ViewSeat::Own, tile),
                           {.position = position, .scale = kCardScale, .name = kCard, .z = z});
    // The tile starts unseen, so each caller has to run an action with a FadeIn on it.
    card->setOpacity(0);
    return card;
}

FiniteTimeAction* squash()
{
    // The two ScaleBy steps multiply: 1.8 becomes 1.98 wide and 1.62 high, then 1.782 both ways.
    // The closing ScaleTo is absolute and brings back the exact 1.8.
    return Sequence::create(ScaleBy::create(0.08f, 1.1f, 0.9f), ScaleBy::create(0.08f, 0.9f, 1.1f),
                            ScaleTo::create(0.08f, kCardScale));
}

void dropWinningTile(Node* stage, Tile tile)
{
    const float fall = atTableSpeed(0.2f);
    // Falls from the top edge of the stage, and is squashed only after it has landed.
    addWinningTile(stage, tile, {640, 720}, kFrontZ)
        ->runAction(Sequence::create(
            Spawn::create(EaseBackIn::create(MoveTo::create(fall, kTableCenter)), FadeIn::create(fall)), squash()));
}

/// The second stage of a self-drawn win: the tile steps aside for the winner.
void presentSelfDrawer(Node* stage, const ShownPlayer& winner)
{
    // The layers are hidden, not removed, because this runs inside the listener of the bottom one,
    // which must outlive the call.
    for (const char* name : {kBottomLayer, kTopLayer}) {
        if (Node* layer = stage->getChildByName(name))
            layer->setVisible(false);
    }
    if (Node* card = stage->getChildByName(kCard)) {
        card->setPosition(400, 430);
        // The new layer and the winner both come in at kMiddleZ, and the tile has to stay in front
        // of them.
        card->setLocalZOrder(kAboveAllZ);
    }

    // The listener holds its own copy of the winner, since the events come after this call has
    // returned.
    Node* layer = makeLayer(inLanguage("Result2_out_"), [=](Node*, const std::string& event) {
        if (event == "Role_in")
            bringOn(stage, winner, kSelfDrawer, "Happy");
        else if (event == "End")
            closeStage(stage);
    });
    if (layer)
        stage->addChild(layer, kMiddleZ);
    else
        closeStage(stage);
}

} // namespace

// The bottom layer's events time the show: the tile drops at "Card_in" and the stage closes at
// "End". The two players don't wait for an event but slide in from the start.
void MiscItem::showHu(Tile tile, const ShownPlayer& winner, const ShownPlayer& discarder, bool own)
{
    Node* stage = openStage(table_);
    if (!stage)
        return;
    Node* backdrop = makeLayer("Result1_in_bottom", [=](Node*, const std::string& event) {
        if (event == "Card_in")
            dropWinningTile(stage, tile);
        else if (event == "End")
            closeStage(stage);
    });
    if (!backdrop)
        return abandonStage(stage);

    stage->addChild(backdrop, kBackdropZ);
    bringOn(stage, winner, kWinner, "Happy");
    bringOn(stage, discarder, kDiscarder, randomRange(0, 1) ? "Nervous" : "Cry");
    // It shares kMiddleZ with the players, and nodes of equal z are drawn in the order they were
    // added, so adding it after them puts it in front.
    stage->addChild(makeShowSkeleton({"result", inLanguage("Result1_in_top_"), kLayerTimeScale}), kMiddleZ);
    if (own)
        celebrate(stage);
}

// Differs from showHu in that the tile appears in place at the centre, and "End" starts the second
// part. The stage closes, and WinShown is posted, only when that part is over.
void MiscItem::showZhimo(Tile tile, const ShownPlayer& winner, bool own)
{
    Node* stage = openStage(table_);
    if (!stage)
        return;
    Node* backdrop = makeLayer("Result2_in_bottom", [=](Node*, const std::string& event) {
        if (event == "Card_in")
            addWinningTile(stage, tile, kTableCenter, kMiddleZ)
                ->runAction(Spawn::create(squash(), FadeIn::create(0.02f)));
        else if (event == "End")
            presentSelfDrawer(stage, winner);
    });
    if (!backdrop)
        return abandonStage(stage);

    // Both layers get names here because presentSelfDrawer looks them up to hide them.
    stage->addChild(backdrop, kBackdropZ, kBottomLayer);
    stage->addChild(makeLayer("Result2_in_top"), kFrontZ, kTopLayer);
    if (own)
        celebrate(stage);
}
