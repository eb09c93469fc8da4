/*
 * Opens the news dialog against the test server and checks what reaches its list, its web view and
 * the file cache. Request U14 brings the list; a test that needs another reply, or a late one,
 * arranges it on the server before the dialog opens. The open() helper waits for the replies and
 * steps once, so the assertions after it see the list already read. Results reported by dialogs
 * opened through it gather in one vector, in closing order.
 */
#include "assets/Texture.h"
#include "dialogs/DialogNews.h"
#include "engine_ext/web/WebView.h"
#include "foundation/core/Function.h"
#include "platform/engine/text/Label.h"
#include "support/game/Game.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct NewsTest : testing::Test
{
    DialogNews* open()
    {
        auto* dialog = game.open(DialogNews::createDialog(game.scene()));
        dialog->onResult = [this](DialogNews*, DialogResult result) { results.push_back(result); };
        game.awaitReplies();
        game.step();
        return dialog;
    }

    /// Whether the row wears that frame of the language atlas on its normal face.
    bool rowTag(int row, std::string_view frame) const
    {
        // The tag is taken to be the first child of the row's normal face, so a child put in
        // before it breaks this check. A child that is no sprite becomes null here, and the return
        // turns that into false.
        auto* tag =
            dynamic_cast<ax::Sprite*>(game.find("row" + std::to_string(row) + "/normal")->getChildren().at(0).get());
        ax::Rect expected;
        bool rotated = false;
        // Fills both the rectangle and the rotation; the rectangle alone is compared, so frames
        // are told apart by their place in the atlas.
        atlasLocale.getTexture(frame, expected, rotated);
        return tag && tag->getTextureRect() == expected;
    }

    bool chosen(int row) const
    {
        return game.find("row" + std::to_string(row))->getChildByName("selected")->isVisible();
    }

    ax::ui::WebView* content() const { return game.find<ax::ui::WebView>("content"); }

    /// Until the page has loaded, and a little more for it to be drawn.
    void awaitPage()
    {
        game.awaitUntil([&] { return !content()->isLoading(); }, 30);
        // Half a second on the steady clock, which a change of the system time cannot shorten or
        // stretch.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        game.awaitUntil([&] { return std::chrono::steady_clock::now() >= until; });
    }

    Game game{{.server = true}};
    // Runs on over several dialogs in one test, so a check of it must list the earlier closings
    // too.
    std::vector<DialogResult> results;
};

TEST_F(NewsTest, TheListComesOnceAndATouchShowsItsItemAndMarksItsRowOnly)
{
    DialogNews* dialog = open();
    ASSERT_EQ(dialog->news().size(), 3u);
    EXPECT_TRUE(rowTag(0, "newstag1a")) << "type 1 is an event";
    EXPECT_TRUE(rowTag(1, "newstag2a"));
    EXPECT_EQ(game.text("row0"), "2026-12-24");
    // The first item is shown as soon as the list comes.
    EXPECT_THAT(content()->getRequestedContent(), HasSubstr("<p>Until the end of the month"));
    EXPECT_EQ(game.text("title"), "Winter Solstice Cup: self-draws pay double");

    game.click("row1");
    // This item is a web page, so its address itself is requested, while row 0 hands over its text
    // as HTML.
    EXPECT_EQ(content()->getRequestedContent(), game.server().server().url("/news/table-rules"));
    EXPECT_EQ(game.text("title"), "Online table rules updated");
    EXPECT_EQ(game.text("time"), "2026-12-20");
    awaitPage();
    game.screenshot("news");
    game.click("row0");
    EXPECT_THAT(content()->getRequestedContent(), HasSubstr("<p>Until the end of the month"));
    EXPECT_TRUE(chosen(0));
    EXPECT_FALSE(chosen(1));
    EXPECT_FALSE(chosen(2));

    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    EXPECT_THAT(results, ElementsAre(DialogResult::Cancel));

    // Within ten minutes the page is read again from what was kept.
    open();
    // The count covers the whole test: a request from the second opening would make it 2.
    EXPECT_EQ(game.server().calls("U14").size(), 1u);
    EXPECT_EQ(game.dialog<DialogNews>()->news().size(), 3u);
}

TEST_F(NewsTest, AReplyThatCannotBeUsedLeavesAnEmptyPageThatCloses)
{
    const std::vector<std::pair<std::string, standin::WebReply>> faults = {
        {"empty", {.body = ""}},
        {"garbage", {.body = "<result code=\"100\"><news"}},
        {"server error", {.status = 500}},
    };
    for (const auto& [what, reply] : faults) {
        SCOPED_TRACE(what);
        game.server().misbehave("U14", reply);
        DialogNews* dialog = open();
        EXPECT_THAT(dialog->news(), IsEmpty());
        // Index 0 lies outside an empty list, so the call must leave the page without content
        // instead of reading an item.
        dialog->showNews(0);
        EXPECT_TRUE(content()->getRequestedContent().empty());
        game.click("back");
        game.waitUntilNoDialog();
    }
    // A refusal is well-formed XML, unlike the garbage above, and still must not be kept. This
    // dialog is closed with Enter, which gives the single Confirm at the end of the results.
    game.server().answer("U14", standin::refusalXml("Closed for the night"));
    open();
    game.press(KeyCode::KEY_ENTER);
    game.waitUntilNoDialog();
    EXPECT_THAT(results,
                ElementsAre(DialogResult::Cancel, DialogResult::Cancel, DialogResult::Cancel, DialogResult::Confirm));
    EXPECT_TRUE(Function::getCacheFile("news", Function::kAnyAge).empty()) << "nothing bad is kept";
}

TEST_F(NewsTest, AnItemWithoutItsAttributesIsANoticeWrittenOut)
{
    // The first item lacks a type, the second lacks the web mark. The unknown elements inside and
    // beside the items are skipped, which leaves a list of two, and "TRUE" in capitals counts as
    // set.
    game.server().answer("U14",
                         standin::resultXml(R"(<news web="TRUE"><content>https://example.test/a</content></news>)"
                                            R"(<news type="257"><content>&lt;b&gt;bold&lt;/b&gt;</content>)"
                                            R"(<other>x</other></news><other/>)"));
    DialogNews* dialog = open();
    ASSERT_EQ(dialog->news().size(), 2u);
    EXPECT_TRUE(dialog->news()[0].web);
    // 257 is 256 + 1, so dropping what lies above the low byte leaves 1.
    EXPECT_EQ(dialog->news()[1].type, 1) << "the type keeps its low eight bits";
    EXPECT_FALSE(dialog->news()[1].web);
    game.click("row1");
    EXPECT_EQ(content()->getRequestedContent(), "<b>bold</b>");
}

TEST_F(NewsTest, ClosingBeforeTheReplyReadsItIntoTheClosedPage)
{
    game.server().holdBack("U14");
    // Opened directly, because open() would wait for the reply that is being held back.
    game.open(DialogNews::createDialog(game.scene()));
    game.click("back");
    game.waitUntilNoDialog();
    game.server().holdBack("U14", false);
    game.server().server().releaseDelayed();
    game.awaitReplies();
    // The kept file is the evidence that the reply was still read after the dialog had closed.
    EXPECT_FALSE(Function::getCacheFile("news", Function::kAnyAge).empty());
}

} // namespace
