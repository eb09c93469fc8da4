// The offline screens in each language, for the eye: every text must fit its place.

#include "dialogs/DialogMessage.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "member/DialogMemberSingle.h"
#include "member/DialogReset.h"
#include "member/DialogTransfer.h"
#include "scenes/SceneSelectSingle.h"
#include "support/game/Game.h"

#include <fmt/format.h>

using namespace testing;

namespace {

class OfflineLooks : public TestWithParam<uint8_t>
{
protected:
    void shoot(std::string_view name)
    {
        game.advance(1);
        game.screenshot(fmt::format("offline-{}-{}", name, GetParam()));
    }

    Game game{{.language = GetParam()}};
};

} // namespace

TEST_P(OfflineLooks, EveryScreenOfTheOfflineRecord)
{
    game.enter(SceneSelectSingle::create());
    game.waitFor("input");
    shoot("nickname");
    game.click("cancel");
    game.restart();

    ProfileSqlite& profile = Game::profile();
    profile.setString("Games_Nickname", "月下品茶的人");
    profile.setString("Games_History", "00002710,00002a30,000024b8,00002ee0,00003200,");
    profile.setString("Games_Card1",
                      "00006553f10001000000006100000000000000414141111213141516171819212223240000000000000000");
    profile.setInt("Games_CardCount", 1);
    for (const auto& [key, value] : {std::pair{"Games_Zhimo", 3},
                                     {"Games_Hu", 2},
                                     {"Games_TotalRound", 12},
                                     {"Games_ZhimoC", 1},
                                     {"Games_TotalRoundC", 2},
                                     {"Games_TotalTimeC", 600},
                                     {"Games_MonthPoint1", 4500},
                                     {"Games_WeekHu2", 3}}) {
        profile.setInt64(key, value);
    }
    game.enter(SceneSelectSingle::create());
    shoot("menu");
    game.click("setting");
    shoot("sidemenu");
    game.click("item1007");
    shoot("language");
    game.click("cancel");
    game.advance(1);

    game.click("avatar");
    game.waitForDialog<DialogMemberSingle>();
    shoot("profile");
    game.click("tab2");
    game.wheel({800, 300}, 20);
    shoot("record");
    game.click("tab3");
    shoot("rename");
    game.click("tab2");
    game.click("clear");
    game.waitForDialog<DialogReset>();
    shoot("reset");
    game.click("cancel");
    game.advance(0.5f);
    game.click("back");
    game.waitUntilNoDialog();

    game.open(DialogTransfer::createDialog(game.scene()));
    shoot("transfer");
    game.click("cancel");
    game.waitUntilNoDialog();
    // A minute after an upload: the code, with the time it has left.
    profile.setString("TransferCode", "K7Q2M9");
    profile.setInt64("TransferTime", Function::nowSeconds() - 60);
    game.open(DialogTransfer::createDialog(game.scene()));
    shoot("transfer-code");
    game.click("cancel");
    game.waitUntilNoDialog();

    // At the table, the question before leaving it.
    game.click("startgame");
    game.awaitScene(SceneId::GameOffline);
    game.advance(3);
    game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
    game.waitForDialog<DialogMessage>();
    shoot("leave-table");
    EXPECT_THAT(game.takeMisses(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, OfflineLooks,
                         Values(Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish));
