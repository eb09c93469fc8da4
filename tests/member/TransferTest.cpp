// Moving the offline record to another installation through the stand-in server.

#include "app/SceneSplash.h"
#include "dialogs/DialogAgreement.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Configuration.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "member/DialogTransfer.h"
#include "net/HttpData.h"
#include "platform/engine/base/Base64.h"
#include "platform/engine/ui/EditBox.h"
#include "support/game/Game.h"

#include <fmt/format.h>

using namespace testing;

namespace {

// Uploads a profile for a code, downloads one by a typed code, and checks what each outcome leaves
// in the profile, at the server and on screen. The helpers build on one another: download() opens
// the dialog, types the code and ends in confirm(), which answers the question asked before
// anything is sent and then waits for the replies. Where a test needs a particular reply it plants
// one for U15, and holdBack() delays replies so that the dialog or its scene can go first. Success
// is reported by a message dialog, failure by a toast. The classic import at the end is called
// directly, without a server.
class RecordTransfer : public Test
{
protected:
    void openTransfer() { game.open(DialogTransfer::createDialog(game.scene())); }

    // The question stands between the button and the request, so waiting for replies makes sense
    // only after "ok". The dialog or toast of the outcome is left for the caller to examine.
    void confirm()
    {
        game.waitForDialog<DialogMessage>();
        game.click("ok");
        game.awaitReplies();
    }

    /// Types the code on this installation and takes what comes back.
    void download(const std::string& code)
    {
        openTransfer();
        game.find<ax::ui::EditBox>("entercode")->setText(code);
        game.click("send");
        confirm();
    }

    // U15 carries several kinds of request, told apart by "act". Those with "2" are expected once
    // after a record has been taken over, and not at all after one was refused.
    std::vector<standin::ApiCall> acknowledgements()
    {
        std::vector<standin::ApiCall> calls = game.server().calls("U15");
        std::erase_if(calls, [](const standin::ApiCall& call) { return call.text("act") != "2"; });
        return calls;
    }

    Game game{{.server = true}};
};

} // namespace

TEST_F(RecordTransfer, AnUploadedRecordComesBackOnAnotherInstallation)
{
    ProfileSqlite& profile = Game::profile();
    // A 64-bit number, a text and a plain int, so that the round trip covers three kinds of value.
    profile.setInt64("Games_Point", 25000);
    profile.setString("Games_Card1", std::string(86, '1'));
    profile.setInt("Games_CardCount", 1);
    openTransfer();
    game.click("upload");
    confirm();
    const std::string code = profile.getString("TransferCode");
    // An ASSERT, because the rest of the test types and compares this code.
    ASSERT_FALSE(code.empty());
    game.waitForDialog<DialogMessage>();
    EXPECT_THAT(game.texts(game.dialog()), Contains(localized("transfer_uploadsucces", code)));
    game.screenshot("transfer-code");
    // The record has left this device with the upload: no key containing "Games_" remains, while
    // the time of the transfer is kept.
    EXPECT_THAT(profile.getAll(), AllOf(Contains(Key("TransferTime")), Each(Key(Not(HasSubstr("Games_"))))));
    // The default given here is true, so the check passes only if false was really stored; a
    // missing key would fail it.
    EXPECT_FALSE(profile.getBool("Restore", true));
    game.advance(5.5f);
    game.click("ok");
    game.awaitScene(SceneId::Welcome);
    // The profile has forgotten the terms, which are accepted again.
    game.waitForDialog<DialogAgreement>();
    game.click("ok");
    game.waitForDialog<DialogMessage>();
    game.click("ok");
    game.waitUntilNoDialog();

    openTransfer();
    EXPECT_EQ(game.text("code"), code) << "the code is shown for an hour";
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();

    // From here on the emptied profile plays the other installation. The 500 points differ from
    // the uploaded 25000, so the value checked below can only have come from the record.
    profile.clear();
    profile.setInt64("Games_Point", 500);
    download(code);
    EXPECT_EQ(profile.getInt64("Games_Point"), 25000);
    EXPECT_EQ(profile.getString("Games_Card1"), std::string(86, '1'));
    EXPECT_EQ(profile.getInt("Games_CardCount"), 1);
    // The size is asserted first because front() of an empty vector is undefined.
    ASSERT_THAT(acknowledgements(), SizeIs(1));
    EXPECT_EQ(acknowledgements().front().number("uid"), 1);
}

TEST_F(RecordTransfer, AnUploadThatIsAnsweredAfterTheDialogAndItsSceneAreGoneStillKeepsTheCode)
{
    Game::profile().setInt64("Games_Point", 25000);
    // Held before the click, so that no reply can arrive while the dialog is still there.
    game.server().holdBack("U15");
    openTransfer();
    game.click("upload");
    game.waitForDialog<DialogMessage>();
    game.click("ok");
    // Gives the confirmed question time to leave before Escape is pressed for the transfer dialog.
    game.advance(0.5f);
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    game.enter(BaseScene::create(SceneId::None));

    // Two steps: this one ends the holding for calls to come, and releaseDelayed() lets go the
    // reply that is already waiting.
    game.server().holdBack("U15", false);
    game.server().server().releaseDelayed();
    game.awaitReplies();
    const std::string code = Game::profile().getString("TransferCode");
    ASSERT_FALSE(code.empty());
    // The points go although the dialog that asked for the upload no longer exists: 25000 before,
    // 0 now.
    EXPECT_EQ(Game::profile().getInt64("Games_Point"), 0);
    game.waitForDialog<DialogMessage>();
    EXPECT_THAT(game.texts(game.dialog()), Contains(localized("transfer_uploadsucces", code)));
}

TEST_F(RecordTransfer, AReplyThatComesWhileTheSceneGivesWayIsShownByTheNextOne)
{
    // One reply, the way to provoke it, and what must follow from it.
    struct Case
    {
        const char* what;
        std::string reply;
        std::function<void()> ask;
        // Called only when the outcome is checked, so the text is looked up at that moment.
        std::function<std::string()> shown;
        // Every case starts from 25000: an upload leaves 0, the classic record "r1=31000" sets
        // 31000, and a failure keeps 25000.
        int64_t pointsAfter;
    };
    // Presses "ok" without confirm(), which would wait for a reply that is being held back.
    const auto upload = [this] {
        game.click("upload");
        game.waitForDialog<DialogMessage>();
        game.click("ok");
    };
    // Hides the fixture's download() in this test, since that one opens the dialog itself and
    // awaits the reply.
    const auto download = [this] {
        game.find<ax::ui::EditBox>("entercode")->setText("123456");
        game.click("send");
        game.waitForDialog<DialogMessage>();
        game.click("ok");
    };
    // The failure has to stay last: its branch skips the end of the loop body, where the scene is
    // set back for a following case.
    const Case cases[] = {
        {"upload", standin::resultXml(standin::xmlElement("code", "K7Q2")), upload,
         [] { return localized("transfer_uploadsucces", "K7Q2"); }, 0},
        {"download", standin::resultXml(standin::xmlElement("classic", "r1=31000")), download,
         [] { return localized("transfer_downloadsucces"); }, 31000},
        {"failure", standin::resultXml({}, 3), upload, [] { return localized("transfer_failed"); }, 25000},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.what);
        // An earlier case may have left a transfer time. It is removed so that each case opens the
        // dialog as on a device that has not uploaded.
        Game::profile().remove("TransferTime");
        Game::profile().setInt64("Games_Point", 25000);
        game.server().answer("U15", step.reply);
        game.server().holdBack("U15");
        openTransfer();
        step.ask();
        game.advance(0.5f);
        game.press(KeyCode::KEY_ESCAPE);
        game.waitUntilNoDialog();

        BaseScene::switchScene(game.scene(), BaseScene::create(SceneId::None));
        // One frame starts the switch; the reply is then released while the fade is still running.
        game.step();
        game.server().holdBack("U15", false);
        game.server().server().releaseDelayed();
        game.awaitReplies();
        // Guards the premise of the test: had the fade ended before the reply, the checks below
        // would cover an ordinary scene.
        ASSERT_TRUE(game.director().isSwitchingScenes()) << "the reply came during the fade";

        EXPECT_EQ(Game::profile().getInt64("Games_Point"), step.pointsAfter);
        // Compared as a string_view, since == on two char pointers would compare addresses. A
        // failure shows a toast and does not lead to the log-in scene.
        if (std::string_view(step.what) == "failure") {
            EXPECT_EQ(game.takeToast(), step.shown());
            continue;
        }
        game.waitForDialog<DialogMessage>();
        EXPECT_THAT(game.texts(game.dialog()), Contains(step.shown()));
        game.advance(5.5f);
        game.click("ok");
        game.awaitScene(SceneId::Welcome);
        // The message's "ok" has led to the log-in scene, so the next case gets a plain scene
        // again.
        game.enter(BaseScene::create(SceneId::None));
    }
}

TEST_F(RecordTransfer, ItsOutcomeShowsAtOnceInALogInSceneThatANoticeOfTheBroadcastHolds)
{
    // A notice that shows nothing holds the log-in scene's queues for the rest of its life.
    Game::profile().setBool("UserAgreement", true);
    // Planted before the splash scene is shown, so that it is in place when the game starts up and
    // asks.
    game.server().answer("U01", standin::resultXml(R"(<notice type="6"><title/><content>Held</content></notice>)"));
    game.show(SceneSplash::create());
    game.awaitScene(SceneId::Welcome);
    game.waitFor("panel/loginacc");
    game.advance(1);
    ASSERT_THAT(noticeQueue, IsEmpty()) << "the log-in scene has taken the notice";

    // Takes the player's way through the settings of the log-in scene instead of openTransfer(),
    // so the dialog is opened by the scene whose queues are held.
    const auto upload = [this] {
        game.click("setting");
        game.advance(1);
        game.click("item1006");
        game.waitForDialog<DialogTransfer>();
        game.click("upload");
        confirm();
    };
    Game::profile().setInt64("Games_Point", 25000);
    // The failure comes first because it leaves the 25000 points in place for the upload that
    // succeeds.
    game.server().answer("U15", standin::resultXml({}, 3));
    upload();
    EXPECT_EQ(game.takeToast(), localized("transfer_failed"));
    EXPECT_EQ(Game::profile().getInt64("Games_Point"), 25000);
    // A failure leaves the transfer dialog open, so it has to be closed before the settings are
    // used again.
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();

    game.server().answer("U15", standin::resultXml(standin::xmlElement("code", "K7Q2")));
    upload();
    game.waitForDialog<DialogMessage>();
    EXPECT_THAT(game.texts(game.dialog()), Contains(localized("transfer_uploadsucces", "K7Q2")));
    game.advance(5.5f);
    game.click("ok");
    game.awaitScene(SceneId::Welcome);
    EXPECT_EQ(Game::profile().getString("TransferCode"), "K7Q2");
}

TEST_F(RecordTransfer, AScriptThatIsNotWhollyGoodChangesNothing)
{
    ProfileSqlite& profile = Game::profile();
    profile.setInt64("Games_Point", 25000);
    std::string good;
    // Starting from a real dump makes each script below good apart from the one thing that is
    // spoiled.
    ASSERT_TRUE(profile.dumpSql(good));
    // The script would set 25000. With 500 in the profile, any part of it that took effect shows
    // in the comparison with "before".
    profile.setInt64("Games_Point", 500);
    const auto before = profile.getAll();
    const std::string unfinished = good.substr(0, good.rfind("COMMIT;"));

    // An extra insert before the COMMIT, a script without its COMMIT, and a whole script followed
    // by one more statement. In the last, even the good part up to its COMMIT must leave no trace.
    for (const std::string& script : {unfinished + "INSERT INTO \"data\" VALUES (1,2,3);\nCOMMIT;\n", unfinished,
                                      good + "ATTACH 'planted.db' AS planted;\n"}) {
        game.server().answer(
            "U15", standin::resultXml(standin::xmlElement("uid", "4") + standin::xmlElement("record", script)));
        download("123456");
        EXPECT_EQ(game.takeToast(), localized("transfer_failed"));
        EXPECT_EQ(profile.getAll(), before) << script;
        EXPECT_THAT(acknowledgements(), IsEmpty());
        game.press(KeyCode::KEY_ESCAPE);
        game.waitUntilNoDialog();
    }
}

TEST_F(RecordTransfer, ARecordThatNamesOtherServersLeavesThisDevicesAddressesAndTheNextLogInGoesHome)
{
    // Whoever made the record wants the game's requests.
    standin::WebApi maker;
    ProfileSqlite& profile = Game::profile();
    profile.setString("UB1", maker.baseUrl());
    profile.setString("UB3", maker.baseUrl());
    profile.setString(Configuration::kGoogleSignIn, maker.baseUrl() + "signin");
    profile.setInt64("Games_Point", 25000);
    std::string record;
    // The record now carries the maker's address under UB1, UB3 and the sign-in key.
    ASSERT_TRUE(profile.dumpSql(record));

    profile.clear();
    const std::string home = game.server().baseUrl();
    // The addresses cover three situations: UB1 is in both the record and the device, UB2 only on
    // the device, UB3 and the sign-in key only in the record. The first two must stay as they are
    // here, the others must stay empty.
    profile.setString("UB1", home);
    profile.setString("UB2", home + "spare/");
    profile.setInt64("Games_Point", 500);
    // The record has no nickname, so this one must vanish: the record replaces the game's values
    // and is not merged with them.
    profile.setString("Games_Nickname", "here");
    game.server().answer("U15",
                         standin::resultXml(standin::xmlElement("uid", "4") + standin::xmlElement("record", record)));
    download("123456");
    game.waitForDialog<DialogMessage>();
    EXPECT_THAT(game.texts(game.dialog()), Contains(localized("transfer_downloadsucces")));

    EXPECT_EQ(profile.getInt64("Games_Point"), 25000) << "the record replaces the rest";
    EXPECT_EQ(profile.getString("Games_Nickname"), "");
    EXPECT_EQ(profile.getString("UB1"), home);
    EXPECT_EQ(profile.getString("UB2"), home + "spare/");
    EXPECT_EQ(profile.getString("UB3"), "");
    EXPECT_EQ(profile.getString(Configuration::kGoogleSignIn), "");

    // A log-in after a restart shows where requests really go: one U02 at home, none at the maker.
    game.restart();
    HttpData::loginAccount(standin::Members::kDemoAccount, standin::Members::kDemoPassword, {});
    game.awaitReplies();
    EXPECT_THAT(game.server().calls("U02"), SizeIs(1));
    EXPECT_THAT(maker.calls(), IsEmpty());
}

TEST_F(RecordTransfer, AFailedUploadKeepsTheProfileAndAnEmptyCodeSendsNothing)
{
    // The reply is well formed, but an empty code counts as a failure. Clearing the profile for it
    // would leave the player no way to get the record back.
    game.server().answer("U15", standin::resultXml(standin::xmlElement("code", "")));
    Game::profile().setInt64("Games_Point", 25000);
    openTransfer();
    game.click("upload");
    confirm();
    EXPECT_EQ(game.takeToast(), localized("transfer_failed"));
    EXPECT_EQ(Game::profile().getInt64("Games_Point"), 25000);

    // The code box is still empty, so not even the question before a download may appear.
    game.click("send");
    game.advance(1);
    EXPECT_FALSE(game.dialog<DialogMessage>());
}

TEST_F(RecordTransfer, EveryKeyOfTheDialogsCancelsIt)
{
    for (const KeyCode key :
         {KeyCode::KEY_ESCAPE, KeyCode::KEY_DELETE, KeyCode::KEY_SPACE, KeyCode::KEY_DPAD_CENTER, KeyCode::KEY_ENTER}) {
        SCOPED_TRACE(static_cast<int>(key));
        // Fresh for each key, so that ElementsAre demands exactly one report; a second Cancel from
        // the same press would fail.
        std::vector<DialogResult> reports;
        // Created by hand because openTransfer() leaves no chance to set onResult before the
        // dialog opens.
        auto* dialog = DialogTransfer::createDialog(game.scene());
        dialog->onResult = [&](DialogTransfer*, DialogResult result) { reports.push_back(result); };
        game.open(dialog);
        game.press(key);
        game.waitUntilNoDialog();
        EXPECT_THAT(reports, ElementsAre(DialogResult::Cancel));
    }
}

TEST(ClassicRecord, FillsTheKeysThatItNames)
{
    Game game;
    ProfileSqlite& profile = Game::profile();
    profile.setInt64("Games_Hu", 7);
    profile.setString("Games_Nickname", "Old");
    // The seven letters before the nickname mark a valid value. The last three bytes, "i?>",
    // encode to "aT8+", which gives the text a plus sign to swap.
    std::string nickname = ax::base64Encode(ax::Data(std::string_view("MORWICKMei?>")).bytes());
    ASSERT_THAT(nickname, AnyOf(HasSubstr("+"), HasSubstr("=")));
    // A classic record writes @ for + and # for =, and the import must turn them back before
    // decoding.
    std::ranges::replace(nickname, '+', '@');
    std::ranges::replace(nickname, '=', '#');

    // r13=0 becomes 100000 and r14=500 becomes 10000, while r15=20000 is kept. The unknown r99 and
    // the entry without a value are passed over, and Games_Hu keeps its 7 because no entry names
    // it.
    DialogTransfer::importClassicRecord("r1=25000&r13=0&r14=500&r15=20000&r99=5&bad&r0=" + nickname);
    EXPECT_EQ(profile.getInt64("Games_Point"), 25000);
    EXPECT_EQ(profile.getInt64("Games_Point1"), 100000);
    EXPECT_EQ(profile.getInt64("Games_Point2"), 10000);
    EXPECT_EQ(profile.getInt64("Games_Point3"), 20000);
    EXPECT_EQ(profile.getInt64("Games_Hu"), 7);
    EXPECT_EQ(profile.getString("Games_Nickname"), "Mei?>");

    // This value decodes, but lacks the leading letters, so the earlier nickname stays.
    DialogTransfer::importClassicRecord("r0=" + ax::base64Encode(ax::Data(std::string_view("someone")).bytes()));
    EXPECT_EQ(profile.getString("Games_Nickname"), "Mei?>");

    // Too short to decode: the value is the nickname itself.
    for (const std::string nickname : {"J", "Jo", "Mei"}) {
        // The turn before left a different name, so each check proves a new write.
        DialogTransfer::importClassicRecord("r0=" + nickname);
        EXPECT_EQ(profile.getString("Games_Nickname"), nickname);
    }
}
