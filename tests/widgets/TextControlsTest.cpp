/*
 * Checks text that moves, counts or wraps, by running the game for set times and reading the
 * labels' text and edges. The marquee tests share one ticker on kStrip, which gets its messages
 * before it is started. The others make a number, a scrolling box, a glyph strip or toasts, and
 * compare them with worked-out sizes and times.
 */
#include "assets/Texture.h"
#include "support/game/Game.h"
#include "widgets/CCharFont.h"
#include "widgets/CMarquee.h"
#include "widgets/CNumberAnim.h"
#include "widgets/CScrollText.h"
#include "widgets/Labels.h"
#include "widgets/Toast.h"

#include <set>

namespace {

constexpr ax::Rect kStrip{300, 400, 400, 48};
const std::string kLongText = "A very long announcement about this evening's tournament";

struct MarqueeTest : testing::Test
{
    Game game;

    // Built with game, so it must stay declared after it.
    CMarquee* ticker = game.add(CMarquee::create(kStrip, true));
};

struct TextControlsTest : testing::Test
{
    Game game;
};

TEST_F(MarqueeTest, ShowsItsMessagesInTurnUntilTheyRunOut)
{
    ticker->addMessage("A", "");
    ticker->addMessage("B", "", ax::Color4B::RED, 1);
    ticker->addMessage("C", "", ax::Color4B::RED, 0);
    ticker->start();
    game.advance(1);
    std::string shown;
    for (int turn = 0; turn < 7; ++turn) {
        shown += game.text("message");
        EXPECT_NEAR(game.centerOf(game.find("message")).distance(game.centerOf(ticker)), 0, 0.5f);
        game.advance(5.4f);
    }
    // B had one showing. A, added without a count, and C, with 0, keep taking turns.
    EXPECT_EQ(shown, "ABCACAC");
}

TEST_F(MarqueeTest, ScrollsAWideTextToItsEndAndBackAndStopsWhenEmpty)
{
    ticker->addMessage(kLongText, "", ax::Color4B::WHITE, 1);
    ticker->start();
    const ax::Node* text = game.find("message");
    // A text 800 wide on the strip of 400 would take (2 + 4.5) / 2 = 3.25 s one way.
    const float oneWay = (text->getContentSize().width / kStrip.size.width + 4.5f) / 2;
    game.advance(0.5f + oneWay + 0.5f);
    EXPECT_NEAR(text->getRight(), kStrip.size.width, 0.5f);
    game.advance(0.5f + oneWay + 0.1f);
    EXPECT_NEAR(text->getLeft(), 0, 0.5f);
    game.waitUntilGone("message", 0.5f);
}

TEST_F(MarqueeTest, ReportsTheMessageOnShowAndReadsMarkup)
{
    std::vector<std::string> links;
    ticker->onTouched = [&](CMarquee*, const CMarquee::MARQUEE* message) { links.push_back(message->link); };
    ticker->addMessage("<font color=\"#FF0000\">Hot</font> news", "first");
    ticker->addMessage("a <font too many", "second");
    ticker->start();
    // A message with markup is not shown by a plain label. The tag in the second message is never
    // closed, so that text appears as written.
    EXPECT_EQ(game.find<ax::Label>("message"), nullptr);
    game.click(ticker);
    // A touch that begins outside and ends on the ticker is not a click, so it adds no link.
    game.drag({100, 100}, game.centerOf(ticker));
    game.advance(6);
    EXPECT_EQ(game.text("message"), "a <font too many");
    game.click(ticker);
    EXPECT_EQ(links, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TextControlsTest, ANumberCountsInAFewStepsFromThePreviousTarget)
{
    CNumberAnim* number = game.add(CNumberAnim::create(250, 54, kGameFont));
    number->setThousandsSeparator(true);
    number->setNumberNoDelay(1'000'000, 2);
    std::set<std::string> texts;
    for (int frame = 0; frame < 125; ++frame) {
        game.step();
        texts.insert(number->getString());
    }
    EXPECT_EQ(number->getString(), "1,000,000");
    // 125 frames give at most 32 texts, so the number changes every few frames and not in each.
    EXPECT_GT(texts.size(), 15u);
    EXPECT_LE(texts.size(), 32u);

    number->setNumber(-123'456, 0, 3);
    EXPECT_EQ(number->getString(), "-123,456");
    number->setNumberNoDelay(500, 2);
    game.step();
    number->setNumberNoDelay(501, 2);
    game.advance(1);
    // The second count starts from 500, the target before it, and not from the number on show.
    // About halfway to 501 it still reads 500.
    EXPECT_EQ(number->getString(), "500");
}

TEST_F(TextControlsTest, AScrollingTextMovesOnlyWhenTooWide)
{
    CScrollText* box = game.add(CScrollText::createWithFont(kStrip, kGameFont));
    const ax::Node* label = box->getChildren().front();
    box->setString(kLongText);
    game.advance(3);
    EXPECT_NEAR(label->getRight(), kStrip.size.width, 0.5f);
    game.advance(3.5f);
    EXPECT_NEAR(label->getLeft(), 0, 0.5f);
    game.advance(2);
    EXPECT_LT(label->getLeft(), -10);

    box->setString("Mei");
    box->setAlignment(ax::TextHAlignment::RIGHT);
    game.advance(2);
    EXPECT_FLOAT_EQ(label->getRight(), kStrip.size.width);
}

TEST_F(TextControlsTest, AGlyphStripSkipsWhatItLacks)
{
    CCharFont* digits = CCharFont::createWithFrame(atlasMisc, "slider1", "0123456789");
    digits->setSpacing(-12, 0);
    digits->setString("1:23");
    // The strip has no colon, so three glyphs of 44 remain, with two gaps of -12, which makes 108.
    // The glyph 2 begins at 44 - 12 = 32.
    EXPECT_EQ(digits->getContentSize(), ax::Size(3 * 44 - 2 * 12, 24));
    EXPECT_EQ(digits->getChildByName("2")->getX(), 32);
    digits->setString("12\n3");
    EXPECT_EQ(digits->getContentSize(), ax::Size(76, 48));
    // Lines are 24 high and y counts from the bottom, so the first line stands at 24 and the last
    // at 0.
    EXPECT_EQ(digits->getChildByName("1")->getY(), 24);
    EXPECT_EQ(digits->getChildByName("3")->getPosition(), ax::Vec2::ZERO);
}

TEST_F(TextControlsTest, AToastStaysItsTimeButAtLeastASecond)
{
    // A time of 0 is raised to 1 s, and 3 s stays as asked.
    for (const auto& [asked, seconds] : {std::pair(0.f, 1.f), std::pair(3.f, 3.f)}) {
        bool finishedInScene = false;
        // The parent is not null only while the toast is in the scene, so the callback must come
        // before its removal.
        game.add(Toast::create("Saved", asked, 1, [&](Toast* toast) { finishedInScene = toast->getParent(); }));
        game.advance(seconds - 0.1f);
        EXPECT_FALSE(finishedInScene);
        EXPECT_EQ(game.find("bubble")->getHeight(), 150);
        game.waitUntilGone("bubble", 0.2f);
        EXPECT_TRUE(finishedInScene);
    }
}

TEST_F(TextControlsTest, AToastWrapsAWideTextInEveryScript)
{
    // The Chinese texts have no spaces, so their lines must break between characters.
    const std::pair<const char*, std::string> texts[] = {
        {"hant", "今晚八點的比賽即將開始，請各位玩家準時入座，逾時視同棄權"},
        {"hans", "今晚八点的比赛即将开始，请各位玩家准时入座，逾时视同弃权"},
        {"en", kLongText},
    };
    for (const auto& [code, text] : texts) {
        game.add(Toast::create(text, 3, 2));
        game.advance(1);
        // A bubble with one line is 150 high, as the test above shows.
        EXPECT_EQ(game.find("bubble")->getHeight(), 180) << code;
        EXPECT_GT(game.find<ax::Label>("text")->getStringNumLines(), 1) << code;
        game.screenshot(std::string("toast-") + code);
        game.waitUntilGone("bubble", 2.5f);
    }
}

} // namespace
