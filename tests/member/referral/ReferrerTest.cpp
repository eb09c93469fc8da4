// The invitation of friends: the code, the count and the QR code of the link from the server, what the two copy
// buttons put on the clipboard, and the side menus that open it.

#include "engine_ext/web/WebView.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "member/DialogReferrer.h"
#include "platform/engine/window/GLView.h"
#include "scenes/SceneSelectConnect.h"
#include "scenes/SceneSelectSingle.h"
#include "scenes/SceneWelcome.h"
#include "support/display/VirtualDisplay.h"
#include "support/game/Game.h"
#include "widgets/pictures/PictureFiles.h"

using namespace testing;
using standin::resultXml;

namespace {

class Referrer : public Test
{
protected:
    // Returns once the replies are in, so the labels can be checked at once. What the server shall
    // answer, or what the cache holds, must be set before the call.
    DialogReferrer* open()
    {
        auto* dialog = DialogReferrer::createDialog(game.scene());
        dialog->onResult = [this](DialogReferrer*, DialogResult result) { results.push_back(result); };
        game.open(dialog);
        game.awaitReplies();
        return dialog;
    }

    std::string clipboard() const { return game.director().getGLView()->getClipboardText(); }
    // The copy buttons report through the desktop's notifications, which a recorder keeps, and not
    // through the toast inside the game.
    std::vector<std::string> desktopToasts()
    {
        std::vector<std::string> texts;
        for (const DesktopRecorder::Toast& toast : game.desktop().toasts)
            texts.push_back(toast.text);
        return texts;
    }

    /// The clipboard is the display's, and no other test may take it meanwhile.
    VirtualDisplay display;
    // Declared after the display, so it is built when the display is there and destroyed before
    // it.
    Game game{{.server = true}};
    std::vector<DialogResult> results;
};

} // namespace

TEST_F(Referrer, ShowsTheCodeTheCountAndALinkWhoseQrCodeScansFromTheScreen)
{
    open();
    // The code fades in.
    game.advance(1.6f);
    const ax::RefPtr<ax::Image> picture = game.screenshot("referrer");
    const std::string link = game.standIn().referrals.invitationLink();
    // The code is read from the pixels of the screenshot, so one that is drawn too small, cut off
    // or covered fails here even if its link is right. The tool ends its output with a line break,
    // hence the one added to the link.
    EXPECT_EQ(outputOf("zbarimg --quiet --raw --nodbus input", picture->encodePng().text()), link + "\n");
    EXPECT_EQ(game.text("code"), "ZM2046");
    EXPECT_EQ(game.text("count"), localized("referrer_count", 5));
    // The code is kept in memory, where the menus look for it before they ask for waiting bonuses,
    // and in the profile.
    EXPECT_EQ(App::myReferrerId, "ZM2046");
    EXPECT_EQ(Game::profile().getString("MyReferrerID"), "ZM2046");
    // Only the start is compared, as the address may carry more after the page's path.
    EXPECT_THAT(game.find<ax::ui::WebView>("homepage")->getRequestedContent(),
                StartsWith(game.server().server().url(standin::Referrals::kHomepage)));

    const std::vector<standin::ApiCall> calls = game.server().calls("U31");
    ASSERT_THAT(calls, SizeIs(1));
    // Type 1 asks for the invitation itself and sends no code.
    EXPECT_EQ(calls[0].text("type"), "1");
    EXPECT_EQ(calls[0].text("rid"), "");

    game.click("copy");
    EXPECT_EQ(clipboard(), "ZM2046");
    game.click("qrcopy");
    EXPECT_EQ(clipboard(), link);
    EXPECT_THAT(desktopToasts(), ElementsAre(localized("referrer_copycode"), localized("referrer_copyurl")));
    EXPECT_EQ(game.desktop().toasts[0].millis, 3000u);
}

TEST_F(Referrer, WithoutAnAnswerTheLabelsKeepTheirDashesAndNothingIsCopied)
{
    // A known text on the clipboard makes an unwanted copy visible: it would no longer read
    // "earlier".
    game.director().getGLView()->setClipboardText("earlier");
    game.server().answer("U31", standin::refusalXml("No"));
    open();
    EXPECT_EQ(game.text("code"), "-");
    EXPECT_EQ(game.text("count"), "-");
    // Without a link there is no button to copy it, while the button for the code stays and does
    // nothing.
    EXPECT_THAT(game.find("qrcopy"), IsNull());
    EXPECT_TRUE(game.find<ax::ui::WebView>("homepage")->getRequestedContent().empty());
    game.click("copy");
    EXPECT_EQ(clipboard(), "earlier");
    EXPECT_THAT(game.desktop().toasts, IsEmpty());
    EXPECT_EQ(App::myReferrerId, "");
}

TEST_F(Referrer, ReadsTheElementsInOrderSoThatTheLastLinkIsCopied)
{
    game.server().answer("U31", resultXml("<count>abc</count><url>https://a.example/1</url>"
                                          "<url>https://a.example/2</url>"));
    open();
    // A count that is no number shows as 0; the dash stands only where no count came at all.
    EXPECT_EQ(game.text("count"), localized("referrer_count", 0));
    game.click("qrcopy");
    EXPECT_EQ(clipboard(), "https://a.example/2");
}

TEST_F(Referrer, AKeptReplyIsUsedInPlaceOfTheServerAndOneThatCannotBeReadIsDropped)
{
    // A kept reply is the server's XML in encrypted form, so the test has to encrypt it as well to
    // have it read.
    Function::putCacheFile(DialogReferrer::kCacheName, Function::encrypt(resultXml("<referrer>KEPT1</referrer>")));
    open();
    EXPECT_EQ(game.text("code"), "KEPT1");
    EXPECT_THAT(game.server().calls("U31"), IsEmpty());
    game.press(ax::EventKeyboard::KeyCode::KEY_ENTER);
    game.waitUntilNoDialog();

    Function::putCacheFile(DialogReferrer::kCacheName, "not an envelope");
    open();
    EXPECT_EQ(game.text("code"), "ZM2046");
    // The calls are counted over the whole test, so this one belongs to the second opening and the
    // first made none.
    EXPECT_THAT(game.server().calls("U31"), SizeIs(1));
    // Nothing is left under the name, neither the unreadable text nor the reply that took its
    // place.
    EXPECT_TRUE(Function::getCacheFile(DialogReferrer::kCacheName, 600).empty());
    game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    // No opener listens, but each key reports as a dialog's keys do.
    EXPECT_THAT(results, ElementsAre(DialogResult::Confirm, DialogResult::Cancel));
}

TEST_F(Referrer, EachSideMenuOpensItWhileReferralsAreOn)
{
    Game::profile().setBool("UserAgreement", true);
    Game::profile().setString("Games_Nickname", "Mei");
    // Functions and not finished scenes, because each menu is entered twice and needs a new scene
    // each time, built after the switch is set.
    const std::pair<const char*, std::function<BaseScene*()>> menus[] = {
        {"log-in", [] { return SceneWelcome::create(); }},
        {"online", [] { return SceneSelectConnect::create(); }},
        {"offline", [] { return SceneSelectSingle::create(); }},
    };
    for (const bool on : {false, true}) {
        App::referrer = on;
        for (const auto& [menu, create] : menus) {
            // The log-in scene signs the member out, and the online menu would then ask for a name first.
            game.logIn();
            game.enter(create());
            game.advance(2);
            game.click("setting");
            game.waitFor("menuPage");
            game.advance(1);
            // Checked only when the page is there and a second has passed, so an absent item is
            // not merely a late one.
            EXPECT_EQ(game.find("item1008") != nullptr, on) << menu;
            if (on) {
                game.click("item1008");
                EXPECT_THAT(game.waitForDialog<DialogReferrer>(), NotNull()) << menu;
            }
        }
    }
}
