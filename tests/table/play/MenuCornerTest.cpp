// The invisible menu corner lies over the end of the own hand and over the result panel's buttons. A press that lands
// on a tile or a button that is shown there is theirs, at any pace of a double or triple click.

#include "platform/engine/scene/EventDispatcher.h"
#include "rules/GameMsg.h"
#include "support/rules/Hands.h"
#include "table/play/OnlineTable.h"

#include <fmt/format.h>

#include <cmath>

using namespace testing;

namespace {

constexpr std::string_view kHand = "123m 789m 12345p 5556s E";

class MenuCorner : public OnlineTable, public WithParamInterface<float>
{
protected:
    void SetUp() override { receive(handUnderWay(kHand)); }

    /// The middle of what the node and the corner share on the screen.
    ax::Vec2 underTheCorner(const ax::Node* node)
    {
        const auto box = [](const ax::Node* shown) {
            return shown->getNodeToWorldTransform().apply(ax::Rect(ax::Vec2::ZERO, shown->getContentSize()));
        };
        const ax::Rect shared = box(node).intersection(box(table().getChildByName("optionextend")));
        EXPECT_GT(shared.size.width * shared.size.height, 0) << node->getDescription() << " lies beside the corner";
        return {shared.getMidX(), shared.getMidY()};
    }

    const ax::Node* rightmostTile(Tile tile)
    {
        const ax::Node* rightmost = nullptr;
        for (const ax::Node* sprite : game.find("hand0")->getChildren()) {
            if (sprite->getTag() == tile && (!rightmost || sprite->getX() > rightmost->getX()))
                rightmost = sprite;
        }
        return rightmost;
    }

    size_t sentWithCode(MsgCode code)
    {
        const std::vector<std::string> sent = takeSent();
        return std::ranges::count_if(sent, [code](const std::string& message) { return codeOf(message) == code; });
    }
};

} // namespace

// Beyond the double-click time the third click is one of its own, on the corner, which is back where the tile was.
TEST_P(MenuCorner, ATripleClickOnTheDrawnTileDiscardsItAndOpensTheMenuOnlyByAClickOfItsOwn)
{
    const bool isDoubleClick = ax::EventDispatcher::isWithinDoubleClickTime(std::lround(GetParam() * 1000));
    const Tile drawn = tileOf("N");
    receive(GameMsgBytePair{{MsgCode::TileDrawn, 0, kOwn}, drawn, 1});
    promptDiscard();
    game.clickRepeatedly(underTheCorner(rightmostTile(drawn)), 3, GetParam());
    game.advance(1);
    EXPECT_EQ(sentWithCode(MsgCode::Discard), 1u);
    EXPECT_EQ(game.find("gamemenu") != nullptr, !isDoubleClick);
}

TEST_P(MenuCorner, AClickOnATileThatStandsUnderTheCornerOpensNoMenu)
{
    const Tile drawn = tileOf("N");
    receive(GameMsgBytePair{{MsgCode::TileDrawn, 0, kOwn}, drawn, 1});
    promptDiscard();
    game.clickRepeatedly(game.find("hand0")->getChildByTag(drawn), 2, GetParam());
    game.advance(1);
    ASSERT_EQ(sentWithCode(MsgCode::Discard), 1u);
    ASSERT_TRUE(game.find("optionextend"));
    // The east wind, the last tile of the hand now, reaches a little under the corner.
    game.clickRepeatedly(underTheCorner(rightmostTile(tileOf("E"))), 2, GetParam());
    game.advance(1);
    EXPECT_FALSE(game.find("gamemenu"));
}

TEST_P(MenuCorner, ADoubleClickOnTheResultsReadyAnswersItAndOpensNoMenu)
{
    receive(leftWinsOnTheOwnDiscard());
    const ax::Node* ready = game.waitFor("readybutton", 5);
    game.advance(1.5f);
    game.clickRepeatedly(underTheCorner(ready), 2, GetParam());
    game.advance(1);
    EXPECT_EQ(sentWithCode(MsgCode::Continue), 1u);
    EXPECT_FALSE(game.find("gamemenu"));
}

INSTANTIATE_TEST_SUITE_P(, MenuCorner, ValuesIn(Journey::kDoubleClickGaps), [](const TestParamInfo<float>& gap) {
    return fmt::format("at{}ms", static_cast<int>(gap.param * 1000 + 0.5f));
});
