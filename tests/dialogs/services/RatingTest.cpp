/*
 * Drives Rating::checkRating in a running game and checks when the rating prompt comes up and what
 * each answer leaves behind. The decision rests on shared state: LastRate and RateCount in the
 * profile, the session's net points in TableValues and the showRating switch in RemoteSettings.
 * makeDue() sets the day and the points so that a prompt is due, and check() makes the call and
 * returns the dialog or null. The last test reaches the same rule by entering the offline menu
 * instead of calling it.
 */
#include "scenes/Rating.h"
#include "app/App.h"
#include "app/RemoteSettings.h"
#include "dialogs/DialogRating.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "scenes/SceneSelectSingle.h"
#include "support/game/Game.h"
#include "table/TableValues.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t kDay = 86400;

struct RatingTest : testing::Test
{
    // These two are static and outlive the game, so a value left here would decide the next test.
    ~RatingTest() override
    {
        RemoteSettings::showRating = false;
        TableValues::sessionNetPoints = 0;
    }

    ProfileSqlite& profile() { return Game::profile(); }

    /// The prompt is due: its day has passed and the session was won.
    void makeDue(int64_t won = 500)
    {
        profile().setInt64("LastRate", Function::nowSeconds() - 1);
        TableValues::sessionNetPoints = won;
    }

    DialogRating* check()
    {
        Rating::checkRating(game.scene());
        game.advance(0.4f);
        return game.dialog<DialogRating>();
    }

    Game game;
};

TEST_F(RatingTest, TheFirstCallOnlyPlansTheDayEvenAfterAWin)
{
    TableValues::sessionNetPoints = 800;
    const int64_t now = Function::nowSeconds();
    EXPECT_FALSE(check());
    const int64_t due = profile().getInt64("LastRate");
    // The upper bound has a second to spare, as the clock may tick between reading now and the
    // call.
    EXPECT_GE(due, now + 3 * kDay);
    EXPECT_LE(due, now + 14 * kDay + 1);
    EXPECT_EQ(TableValues::sessionNetPoints.toInt64(), 800) << "the session counts until the day has come";
}

TEST_F(RatingTest, ADuePromptCountsItselfAndLaterPutsItOffByTheServersDays)
{
    App::ratingDay = 45;
    makeDue();
    profile().setInt("RateCount", 2);
    ASSERT_TRUE(check());
    EXPECT_EQ(profile().getInt("RateCount"), 3);
    EXPECT_EQ(TableValues::sessionNetPoints.toInt64(), 0);
    const int64_t now = Function::nowSeconds();
    game.click("later");
    game.waitUntilNoDialog();
    // 45 days are 3,888,000 seconds; the 2 allow for the time between reading the clock and the
    // click.
    EXPECT_NEAR(profile().getInt64("LastRate"), now + 45 * kDay, 2);
    EXPECT_THAT(game.desktop().openedUrls, IsEmpty());

    // Needed again: the prompt set the points to 0, and "later" moved LastRate 45 days ahead.
    makeDue();
    ASSERT_TRUE(check());
    game.press(KeyCode::KEY_ENTER);
    game.waitUntilNoDialog();
    EXPECT_THAT(game.desktop().openedUrls,
                ElementsAre("ms-windows-store://review/?productid=" + localized("windowid")));
}

TEST_F(RatingTest, NoPromptAfterFourOrWithoutAWinUnlessTheServerAsks)
{
    const struct
    {
        const char* what;
        int count;
        int64_t won;
    } cases[] = {{"four shown", 4, 500}, {"even", 0, 0}, {"lost", 0, -300}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        makeDue(row.won);
        profile().setInt("RateCount", row.count);
        EXPECT_FALSE(check());
        EXPECT_EQ(profile().getInt("RateCount"), row.count);
    }
    // A refused prompt leaves the points of the last row alone, while a shown one sets them to 0.
    EXPECT_EQ(TableValues::sessionNetPoints.toInt64(), -300);

    // The switch beats every other condition: five prompts shown, a lost session and no day
    // planned. Such a prompt is not counted either, so RateCount stays at 5.
    RemoteSettings::showRating = true;
    profile().setInt("RateCount", 5);
    profile().remove("LastRate");
    ASSERT_TRUE(check());
    EXPECT_EQ(profile().getInt("RateCount"), 5);
    EXPECT_FALSE(RemoteSettings::showRating) << "the next call follows the rule again";
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    EXPECT_FALSE(check());
}

TEST_F(RatingTest, TheLightTurnsBehindThePromptAfterASecond)
{
    makeDue();
    DialogRating* dialog = check();
    ASSERT_TRUE(dialog);
    // check() has advanced 0.4 s, so the light is not due yet; 1.2 s more pass the first second.
    EXPECT_FALSE(dialog->getChildByName("light"));
    game.advance(1.2f);
    ax::Node* light = dialog->getChildByName("light");
    ASSERT_TRUE(light);
    EXPECT_FLOAT_EQ(light->getScaleY(), 0.5625f);
    EXPECT_EQ(light->getLocalZOrder(), -1);
    // The scene's dim layer stays behind the dialog and so behind the light.
    const ax::Node* dim = game.scene()->getChildByTag(BaseDialog::kDimLayerTag);
    ASSERT_TRUE(dim);
    EXPECT_LT(dim->getLocalZOrder(), dialog->getLocalZOrder());
    game.advance(1.5f);
    game.screenshot("rating");
}

TEST_F(RatingTest, TheOfflineMenuAsksAfterAWinningSessionAndNotAgain)
{
    profile().setString("Games_Nickname", "Lin Mei");
    makeDue();
    game.enter(SceneSelectSingle::create());
    game.waitForDialog<DialogRating>();
    game.click("later");
    game.waitUntilNoDialog();

    // With a new win, only the day that "later" put off can hold the prompt back.
    TableValues::sessionNetPoints = 500;
    game.enter(SceneSelectSingle::create());
    game.advance(1);
    EXPECT_FALSE(game.dialog<DialogRating>());
}

} // namespace
