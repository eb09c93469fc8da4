/*
 * Builds the invitation dialog from two pages, one with the code, the count and the QR code, the
 * other with a web page, and fills them from a single XML reply. A kept reply and one from the
 * server take the same path through onReferrerResult, which finds the nodes to fill by name. The
 * pages must therefore exist before the information is requested. The code goes into
 * App::myReferrerId and the profile, the link into link_, and the copy buttons read them from
 * there.
 */
#include "member/DialogReferrer.h"

#include "app/App.h"
#include "app/WebReply.h"
#include "engine_ext/web/WebView.h"
#include "foundation/Language.h"
#include "foundation/MainWindow.h"
#include "foundation/ProfileSqlite.h"
#include "net/HttpData.h"
#include "platform/desktop/Desktop.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/render/Texture2D.h"
#include "widgets/Buttons.h"
#include "widgets/WebPages.h"
#include "widgets/pictures/QrTexture.h"

using namespace ax;

namespace {

enum ReferrerType { Information = 1 };

constexpr Vec2 kPageAPlace{17, 21};
constexpr Vec2 kPageBPlace{600, 0};
constexpr Rect kHomepageArea{88, 20, 558, 620};

// onReferrerResult finds the two labels by these names, so a name changed here has to change there
// too.
constexpr LabelSpec kCodeText{.size = 50, .color = {190, 20, 20, 255}, .fill = {240, 397, 318, 58}, .name = "code"};
constexpr LabelSpec kCountText{.size = 36, .fill = {154, 487, 288, 42}, .name = "count"};
constexpr Color4B kIntroInk{181, 93, 55, 255};
// Both keep within the paper, whose right edge is the frame's.
constexpr LabelSpec kIntro1{.size = 26, .color = kIntroInk, .fill = {297, 207, 264, 50}};
constexpr LabelSpec kIntro2{.size = 26, .color = kIntroInk, .fill = {303, 80, 256, 100}};

// The QR code stands on the white square of the page's lower left.
constexpr Rect kQrArea{27, 24, 260, 260};
constexpr int kQrPixelsPerModule = 8;
constexpr float kQrFadeSeconds = 1.5f;

constexpr unsigned kCopiedToastMillis = 3000;

} // namespace

DialogReferrer* DialogReferrer::createDialog(BaseScene* scene)
{
    return autoreleased(new DialogReferrer(scene));
}

DialogReferrer::DialogReferrer(BaseScene* scene) : ResultDialog(scene)
{
    setName("referrerDialog");
}

// The request comes after both pages, because a kept reply is handled within that very call and
// needs the labels and the web view to be in place.
bool DialogReferrer::create()
{
    fillScreen();
    addPageA();
    addPageB();
    addButton(this, {.frames = "btnback", .position = {76, 670}, .name = "back", .focusOrder = 3, .feedback = false},
              [this] { onButtonCancel(); });
    requestInformation();
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogReferrer::addPageA()
{
    Sprite* page = App::createSprite("other", "referrera");
    addPlaced(this, page, {.position = kPageAPlace, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "pagea"});
    addSprite(page, atlasLocale, "titleinvite", {.position = {290, 585}});
    addSprite(page, atlasLocale, "titlemycode", {.position = {30, 403}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    addLabel(page, "-", kCodeText);
    addLabel(page, "-", kCountText);
    addButton(page,
              {.atlas = &atlasLocale, .frames = "btncopy", .position = {298, 334}, .name = "copy", .focusOrder = 2},
              [this] { copyCode(); });
    addLabel(page, localized("referrer_intro1"), kIntro1);
    addLabel(page, localized("referrer_intro2"), kIntro2);
}

void DialogReferrer::addPageB()
{
    Sprite* page = App::createSprite("other", "referrerb");
    addPlaced(this, page, {.position = kPageBPlace, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "pageb"});
    addSprite(page, atlasLocale, "titledesc", {.position = {220, 643}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    // Kept as a member so that onKeyboard can scroll the page, while a reply looks the view up by
    // its name.
    homepage_ = addWebPage(page, kHomepageArea, "homepage");
}

bool DialogReferrer::onKeyboard(KeyAction action, KeyCode key)
{
    // The base class gets the key first. Only a key it does not use goes on to scroll the
    // homepage.
    return ResultDialog::onKeyboard(action, key) || scrollPageByKey(homepage_, key);
}

void DialogReferrer::requestInformation()
{
    // An empty text means that no reply is kept. A kept one is wrapped as a successful reply and
    // saves the request to the server.
    if (const std::string kept = cachedReply(kCacheName); !kept.empty()) {
        onReferrerResult(WebReply(true, kept));
        return;
    }
    HttpData::referrer(Information, {}, replyTo(this, [this](const WebReply& reply) { onReferrerResult(reply); }));
}

// A reply that comes after the dialog has closed fills labels that are no longer seen, and stores the code.
void DialogReferrer::onReferrerResult(const WebReply& reply)
{
    // A failed request shows no message: the labels keep their "-" and no QR code appears.
    if (!reply.succeeded())
        return;
    Node* page = getChildByName("pagea");
    // The elements may come in any order, and one with an unknown name is passed over. What the
    // reply leaves out stays as it was.
    for (const XmlNode& element : reply.root()->children) {
        if (element.name == "count") {
            if (auto* count = page ? page->getChildByName<Label>("count") : nullptr)
                count->setString(localized("referrer_count", XmlHandler::toInt(element.text)));
        } else if (element.name == "referrer") {
            // Stored before the label is looked up, so the code is kept even if there is no page
            // to show it on.
            App::myReferrerId = element.text;
            ProfileSqlite::getInstance()->setString("MyReferrerID", element.text);
            if (auto* code = page ? page->getChildByName<Label>("code") : nullptr)
                code->setString(element.text);
        } else if (element.name == "homepage") {
            // The web view lies inside the other page, so the search starts at the dialog and goes
            // down through its children.
            if (auto* homepage = getChildByName<ui::WebView>("homepage", true))
                homepage->loadURL(element.text);
        } else if (element.name == "url") {
            showInvitation(element.text);
        }
    }
}

// Each link adds its code over the last; a click copies the latest link.
void DialogReferrer::showInvitation(const std::string& link)
{
    link_ = link;
    Node* page = getChildByName("pagea");
    // Level H is the strongest error correction of QR codes. At 8 pixels a module, a code of 33
    // modules takes 264 pixels before any margin, close to the 260 of the square it is fitted
    // into.
    Texture2D* texture = createQrTexture(link, QrLevel::H, kQrPixelsPerModule, true);
    if (!page || !texture)
        return;
    Placement placement = Placement::filling(kQrArea, 1);
    placement.name = "qrcode";
    Sprite* code = addPlaced(page, Sprite::createWithTexture(texture), placement);
    // FadeIn raises the opacity, so the sprite has to start out invisible.
    code->setOpacity(0);
    code->runAction(FadeIn::create(kQrFadeSeconds));
    // The button is a child of the sprite and uses its coordinates. The unscaled content size
    // therefore covers the whole code, however much the sprite itself is scaled.
    const Size size = code->getContentSize();
    addButton(code, {.position = {size.width / 2, size.height / 2}, .size = size, .name = "qrcopy", .focusOrder = 1},
              [this] { copyLink(); });
}

void DialogReferrer::copyCode()
{
    // Until a code is known the button does nothing, so the "-" of the label is never copied. A
    // code known from earlier can be copied before the reply arrives.
    if (App::myReferrerId.empty())
        return;
    copyTextToClipboard(App::myReferrerId);
    showToastWindow(localized("referrer_copycode"), kCopiedToastMillis);
}

void DialogReferrer::copyLink()
{
    // Reads link_ at the time of the click. The button exists only once showInvitation has set the
    // link.
    copyTextToClipboard(link_);
    showToastWindow(localized("referrer_copyurl"), kCopiedToastMillis);
}
