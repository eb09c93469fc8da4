/*
 * Shows news items in a list on the left and the chosen one on the right, with its title, time and
 * content. create builds the page first and then requests the items through the cache. onNewsReply
 * fills news_, reloads the list and opens the first item. The list callbacks read news_ by index,
 * and a touch calls showNews for the content and markRow for the highlight. The title and time
 * labels are found by name, so their names must match those in showNews.
 */
#include "dialogs/DialogNews.h"

#include "app/App.h"
#include "app/WebReply.h"
#include "engine_ext/web/WebView.h"
#include "foundation/Language.h"
#include "net/HttpData.h"
#include "widgets/Buttons.h"
#include "widgets/ListView.h"
#include "widgets/WebPages.h"

using namespace ax;

namespace {

// This type gets the "newstag1" label; all others share "newstag2".
constexpr uint8_t kEventType = 1;
constexpr Size kRowSize{464, 140};
// A height of 602 shows four whole rows of 140 (560) and part of a fifth.
constexpr Size kListSize{464, 602};
constexpr Vec2 kListPlace{6, 10};
constexpr Rect kContentArea{510, 34, 726, 537};
constexpr Vec2 kTagPlace{3, 3};
constexpr Color4B kTitleOutline{0x19, 0x32, 0x5B, 0xFF};
constexpr Color4B kRowTime{0x41, 0x58, 0x90, 0xFF};
constexpr Color4B kRowTitle{0x38, 0x38, 0x42, 0xFF};

constexpr LabelSpec kPageTitle{
    .size = 50, .outline = {kTitleOutline, 3}, .position = {150, 670}, .anchor = Vec2::ANCHOR_MIDDLE_LEFT};
// The title covers x 516 to 1231 and y 620 to 680. That lies inside the panel that addPage draws
// from 502 to 1246 and from 582 to 690, so moving one means moving the other.
constexpr LabelSpec kItemTitle{.size = 50,
                               .outline = {kTitleOutline, 3},
                               .fill = {516, 620, 715, 60},
                               .align = Align::Left,
                               .name = "title",
                               .z = 1};
constexpr LabelSpec kItemTime{.size = 30,
                              .outline = {kTitleOutline, 3},
                              .fill = {888, 588, 350, 40},
                              .align = Align::TopRight,
                              .name = "time",
                              .z = 1};
constexpr LabelSpec kRowTimeLabel{.size = 30, .color = kRowTime, .position = {330, 25}, .box = {240, 34}, .z = 1};
// The box hangs from y 118 and is 70 high, so it ends at 48 and leaves the foot of the row to the
// time.
constexpr LabelSpec kRowTitleLabel{.size = 30,
                                   .color = kRowTitle,
                                   .position = {12, 118},
                                   .anchor = Vec2::ANCHOR_TOP_LEFT,
                                   .box = {434, 70},
                                   .align = Align::TopLeft,
                                   .lineSpacing = 30,
                                   .z = 1};

// A missing child gives an empty string, so an incomplete item still makes a row.
std::string childText(const XmlNode& element, std::string_view name)
{
    const XmlNode* child = element.child(name);
    return child ? child->text : std::string();
}

DialogNews::NEWS readItem(const XmlNode& element)
{
    // The web flag decides what content means later: an address to load when it is set, HTML text
    // when it is not.
    return {.type = static_cast<uint8_t>(XmlHandler::toInt(element.attribute("type"))),
            .web = XmlHandler::toBool(element.attribute("web")),
            .time = element.attribute("time"),
            .title = childText(element, "title"),
            .content = childText(element, "content")};
}

} // namespace

DialogNews* DialogNews::createDialog(BaseScene* scene)
{
    return autoreleased(new DialogNews(scene));
}

DialogNews::DialogNews(BaseScene* scene) : ResultDialog(scene)
{
    setName("newsPage");
}

bool DialogNews::create()
{
    // Must come before the request. The reply uses the list, the web page and both labels without
    // checking them, and with a cached copy it may arrive at once.
    addPage();
    requestCached(this, "news", HttpData::getNews, [this](const WebReply& reply) { onNewsReply(reply); });
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogNews::addPage()
{
    fillScreen();
    addSprite(this, atlasMisc, "pagebg", {.position = {0, 624}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    addPlaced(this, App::createSprite("other", "memberbg"), {.position = {474, 0}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    addSprite(this, atlasMisc, "titlebg", Placement::filling({502, 582, 744, 108}));
    addSprite(this, atlasMisc, "newsbg", {.position = {11, 548}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    addButton(this, {.frames = "btnback", .position = {76, 670}, .name = "back", .focusOrder = 1, .feedback = false},
              [this] { onButtonCancel(); });
    addLabel(this, localized("title_news"), kPageTitle);
    // Both labels stay empty until showNews writes to them.
    addLabel(this, "", kItemTitle);
    addLabel(this, "", kItemTime);
    content_ = addWebPage(this, kContentArea, "content");
    list_ = ListView::create(kListSize, {.count = [this] { return news_.size(); },
                                         .height = kRowSize.height,
                                         .fill = [this](Node& row, size_t index) { fillRow(row, index); },
                                         .onTouched =
                                             [this](Node& row, size_t index) {
                                                 // The touched row is passed to markRow as a node,
                                                 // since the highlight belongs to the row and not to
                                                 // the item.
                                                 showNews(static_cast<int>(index));
                                                 markRow(row);
                                             }});
    addPlaced(this, list_, {.position = kListPlace, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "news"});
}

void DialogNews::onNewsReply(const WebReply& reply)
{
    // On failure the list and the page stay as they are.
    if (!reply.succeeded())
        return;
    news_.clear();
    // Elements with other names are skipped, so the index of a row counts news items and not XML
    // children.
    for (const XmlNode& element : reply.root()->children)
        if (element.name == "news")
            news_.push_back(readItem(element));
    // The reload follows the loop because the view takes its number of rows from news_.
    list_->reloadData();
    // With no items this does nothing, thanks to the range check in showNews.
    showNews(0);
}

void DialogNews::showNews(int index)
{
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // number.
    if (index < 0 || static_cast<size_t>(index) >= news_.size())
        return;
    const NEWS& item = news_[index];
    if (item.web)
        content_->loadURL(item.content);
    else
        content_->loadHTMLString(item.content);
    static_cast<Label*>(getChildByName("title"))->setString(item.title);
    static_cast<Label*>(getChildByName("time"))->setString(item.time);
}

// Each row holds both frames. The selected one is added later and so covers the normal one when it
// is visible, which is why markRow has just one frame to switch.
void DialogNews::fillRow(Node& row, size_t index) const
{
    const NEWS& item = news_[index];
    const bool event = item.type == kEventType;
    Sprite* normal = addSprite(&row, atlasMisc, "newsframe1", {.anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "normal"});
    // The tag is a child of its frame, so hiding the selected frame hides its tag too.
    addSprite(normal, atlasLocale, event ? "newstag1a" : "newstag2a",
              {.position = kTagPlace, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    Sprite* selected =
        addSprite(&row, atlasMisc, "newsframe2", {.anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "selected"});
    addSprite(selected, atlasLocale, event ? "newstag1b" : "newstag2b",
              {.position = kTagPlace, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    selected->setVisible(false);
    addLabel(&row, item.time, kRowTimeLabel);
    addLabel(&row, item.title, kRowTitleLabel);
}

// Compares the nodes themselves and visits every row, so the old highlight goes out in the same
// pass that lights the new one. Children without a "selected" frame are passed over.
void DialogNews::markRow(const Node& row)
{
    for (Node* each : list_->getContainer()->getChildren())
        if (Node* selected = each->getChildByName("selected"))
            selected->setVisible(each == &row);
}

/// The item's page scrolls by the keys that scroll a page; Left and Right move the focus over the list.
bool DialogNews::onKeyboard(KeyAction action, KeyCode key)
{
    // The base class has the first claim on a key, so the page does not scroll on one that the
    // dialog has already used.
    return ResultDialog::onKeyboard(action, key) || scrollPageByKey(content_, key);
}

bool DialogNews::onMouseScroll(float, float y)
{
    // The wheel moves the list wherever the pointer is; this handler does not scroll the item's
    // page.
    list_->scrollByNotches(y);
    return false;
}
