/*
 * Checks the text that getDescription gives for the widgets and pictures listed: class name, tag
 * and name in a fixed form. The listed nodes are read twice, first with their defaults and then
 * with a tag and name set. CDownloadSprite is checked apart, because its text also carries the
 * address asked for.
 */
#include "assets/Texture.h"
#include "engine_ext/web/WebView.h"
#include "platform/engine/render/Sprite.h"
#include "support/game/Game.h"
#include "widgets/CBlockNode.h"
#include "widgets/CButton.h"
#include "widgets/CCharFont.h"
#include "widgets/CChartLine.h"
#include "widgets/CCheckBox.h"
#include "widgets/CMarquee.h"
#include "widgets/CNumberAnim.h"
#include "widgets/CScrollText.h"
#include "widgets/CSpinnerEx.h"
#include "widgets/CSpriteResize.h"
#include "widgets/crop/CropImage.h"
#include "widgets/pictures/AGif.h"
#include "widgets/pictures/APng.h"
#include "widgets/pictures/AWebP.h"
#include "widgets/pictures/CDownloadSprite.h"

namespace {

// Makes a new sprite on each call, as a node can have only one parent and the check box needs two.
ax::Node* frame()
{
    return atlasMisc.createSprite("check1");
}

} // namespace

TEST(DescriptionTest, EachControlAndPictureNamesItsClassTagAndName)
{
    Game game;
    ax::Rect rect;
    bool rotated = false;
    ax::Texture2D* texture = atlasMisc.getTexture("check1", rect, rotated);
    // These nodes are not put in the scene and no frame runs before they are read, so the text
    // must not depend on either.
    const std::pair<ax::Node*, std::string_view> nodes[] = {
        {CButton::create(frame()), "CButton"},
        {CCheckBox::create(frame(), frame()), "CCheckBox"},
        {CBlockNode::create(), "CBlockNode"},
        {CSpriteResize::create(texture, {}, rect, rotated), "CSpriteResize"},
        {CCharFont::create(texture, rect, rotated, "0123456789"), "CCharFont"},
        {CSpinnerEx::create(""), "CSpinnerEx"},
        {CMarquee::create({0, 0, 300, 40}, false), "CMarquee"},
        {CNumberAnim::create(200, 40, ""), "CNumberAnim"},
        {CScrollText::create({0, 0, 300, 40}, true), "CScrollText"},
        {CChartLine::create(300, 100), "CChartLine"},
        {CropImage::create({640, 360}), "CropImage"},
        {AGif::create(), "AGif"},
        {APng::create(), "APng"},
        {AWebP::create(), "AWebP"},
        {ax::ui::WebView::create(), "WebView"},
    };
    for (int tag = 0; const auto& [node, kind] : nodes) {
        // Ends the test on null, since the next line calls the node.
        ASSERT_NE(node, nullptr) << kind;
        EXPECT_EQ(node->getDescription(), fmt::format("<{} Tag=-1 Name=''>", kind));
        node->setTag(++tag);
        // The quotes inside the name come out as they are, without escaping.
        node->setName("part of 'the' table");
        EXPECT_EQ(node->getDescription(), fmt::format("<{} Tag={} Name='part of 'the' table'>", kind, tag));
    }

    // A picture from the web also gives its address, once it has been asked for one.
    CDownloadSprite* picture = game.add(CDownloadSprite::create());
    picture->setTag(3);
    picture->setName("wallpaper");
    EXPECT_EQ(picture->getDescription(), "<CDownloadSprite Tag=3 Name='wallpaper' Url=''>");
    bool failed = false;
    picture->onLoaded = [&](CDownloadSprite*, bool loaded) { failed = !loaded; };
    picture->startDownload("http://127.0.0.1:1/wallpaper.png", false, -1, 0);
    // The address shows as soon as the download is asked for, before its result is in.
    EXPECT_EQ(picture->getDescription(),
              "<CDownloadSprite Tag=3 Name='wallpaper' Url='http://127.0.0.1:1/wallpaper.png'>");
    // The callback writes to the local variable failed, so it must have run before the test
    // returns.
    game.awaitUntil([&] { return failed; });
}
