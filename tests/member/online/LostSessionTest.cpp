// A reply that says the log-in is no longer valid takes the player back to the log-in scene, whichever call it answers.

#include "app/App.h"
#include "dialogs/DialogLeaderBoard.h"
#include "dialogs/DialogMessage.h"
#include "dialogs/DialogNews.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/XmlBase.h"
#include "member/DialogReferrer.h"
#include "member/DialogReferrerClaim.h"
#include "member/DialogRegister.h"
#include "member/DialogService.h"
#include "member/DialogTransfer.h"
#include "platform/engine/ui/EditBox.h"
#include "scenes/ReferralBonus.h"
#include "scenes/SceneSelectConnect.h"
#include "scenes/SceneSelectSingle.h"
#include "support/game/Game.h"

using namespace testing;

namespace {

// Runs a table of server calls through one loop, in which each entry names the key to answer and
// the steps that make the game send it. The loop logs in, plants the lost-session reply, lets the
// entry ask, and waits for the log-in scene. One Game serves all entries, so what an entry sets in
// the profile or in App carries over to the next.
struct LostCall
{
    const char* what;
    /// The call's address key at the stand-in.
    const char* key;
    // Only brings the call about; waiting for the outcome is left to the loop.
    std::function<void(Game&)> ask;
};

// For the entries whose request is sent only after a question is answered.
void confirmQuestion(Game& game)
{
    game.waitForDialog<DialogMessage>();
    game.click("ok");
}

const LostCall kLostCalls[] = {
    {"referral page", "U31", [](Game& game) { game.open(DialogReferrer::createDialog(game.scene())); }},
    {"referral claim", "U31",
     [](Game& game) {
         game.open(DialogReferrerClaim::createDialog(game.scene(), 3, 100));
         game.click("plus");
         game.click("ok");
     }},
    {"prize registration", "U29",
     [](Game& game) {
         game.open(DialogRegister::createDialog(game.scene()));
         game.click("registerDialog/point");
         game.click("registerDialog/ok");
         confirmQuestion(game);
     }},
    {"customer service", "U05",
     [](Game& game) {
         game.open(DialogService::createDialog(game.scene()));
         for (const auto& [box, text] : {std::pair{"contact", "lin@example.org"}, {"message", "A question"}}) {
             // The box is clicked and typed into like a player would do it; the Tab ends the entry
             // before the next box is clicked.
             game.click(game.find<ax::ui::EditBox>(std::string("serviceDialog/") + box));
             game.step();
             game.type(text);
             game.press(KeyCode::KEY_TAB);
         }
         game.click("serviceDialog/send");
     }},
    {"record transfer", "U15",
     [](Game& game) {
         game.open(DialogTransfer::createDialog(game.scene()));
         game.click("upload");
         confirmQuestion(game);
     }},
    {"news", "U14", [](Game& game) { game.open(DialogNews::createDialog(game.scene())); }},
    {"leader boards", "U26",
     [](Game& game) { game.open(DialogLeaderBoard::createDialog(game.scene(), PlayerPool::Online)); }},
    {"referral bonus", "U31",
     [](Game& game) {
         // The menu makes this call on entry, so the state it depends on must be set before the
         // scene is created.
         App::referrer = true;
         App::myReferrerId = "LIN42";
         ReferralBonus::waiting = 0;
         game.enter(SceneSelectConnect::create());
     }},
    {"offline menu's rewards", "U33",
     [](Game& game) {
         // The same scene makes different calls depending on the profile: a nickname with Restore
         // off leads to U33, no nickname with Restore on leads to U28.
         Game::profile().setString("Games_Nickname", "Lin Mei");
         Game::profile().setBool("Restore", false);
         game.enter(SceneSelectSingle::create());
     }},
    {"offline menu's restore", "U28",
     [](Game& game) {
         Game::profile().remove("Games_Nickname");
         Game::profile().setBool("Restore", true);
         game.enter(SceneSelectSingle::create());
     }},
};

} // namespace

TEST(LostSession, EveryReplyThatSaysSoLeadsToTheLogInScene)
{
    Game game{{.server = true}};
    for (const LostCall& call : kLostCalls) {
        SCOPED_TRACE(call.what);
        // The turn before ended with a lost log-in, so each one needs a new log-in.
        game.logIn();
        // A plain scene under the menu's id, not the real menu, so that the entry's own steps make
        // the call.
        game.enter(BaseScene::create(SceneId::SelectConnect));
        game.server().answer(call.key, standin::resultXml({}, XmlBase::kSessionLost));
        call.ask(game);
        game.awaitScene(SceneId::Welcome);
        EXPECT_FALSE(MemberState::sessionLost) << "the log-in scene starts afresh";
        // Takes the lost-session reply away again. U31 serves three entries, and a leftover could
        // end a later log-in too early.
        game.server().answer(call.key, standin::resultXml());
    }
}
