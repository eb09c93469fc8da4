/*
 * Shows three legal pages on tabs in one web view and, in the accepting mode, takes the player's
 * consent. The table `kPages` drives everything: its index names a tab, a label, an address and a
 * bundled copy. Choosing a tab leads to `pageContent`, which takes the page from the first source
 * that has it: the bundled copy when no address is set, then the cache, then a download whose
 * result comes back in `onDownloadResult`. `currentPage_` decides whether such a late result may
 * still be shown. The tabs, the underline and the web view have to exist before `pageContent`
 * first runs.
 */
#include "dialogs/DialogAgreement.h"

#include "app/App.h"
#include "app/RemoteSettings.h"
#include "dialogs/DialogMessage.h"
#include "engine_ext/web/WebView.h"
#include "foundation/FilePack.h"
#include "foundation/Language.h"
#include "foundation/core/Digest.h"
#include "foundation/core/Function.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/DrawNode.h"
#include "platform/engine/text/Label.h"
#include "widgets/Buttons.h"
#include "widgets/WebPages.h"

#include <fmt/format.h>

#include <array>

namespace {

// One tab and its page. `tab` is also the button's node name, by which `markTab` and
// `underlinePlace` find it again.
struct TermsPage
{
    std::string_view tab;
    std::string_view label;
    std::string_view logo;
    float logoScale;
    // A pointer to the setting rather than a copy, so the address is read when the page is opened
    // and one set after start-up still counts.
    const std::string* address;
    /// The game's own copy, after the language's file name: "en_us_rule".
    std::string_view stem;
    float x;
};

// The position here is the page number used throughout, also into `tabLabels_`, whose size of
// three has to match.
const std::array<TermsPage, 3> kPages{{
    {"agreement", "agreement_user", "logo_agreement", 0.33f, &RemoteSettings::agreementUrl, "agreement", 160},
    {"privacy", "agreement_privacy", "logo_privacy", 0.35f, &RemoteSettings::privacyUrl, "privacy", 431},
    {"rule", "agreement_rule", "logo_rule", 0.33f, &RemoteSettings::ruleUrl, "rule", 690},
}};

constexpr float kTabY = 505;
constexpr ax::Size kTabSize{240, 60};
constexpr ax::Vec2 kLogoPlace{25, 30};
constexpr int kFirstTabFocus = 3;
constexpr ax::Color4B kCurrentTab{205, 11, 59, 255};
constexpr ax::Color4B kOtherTab{44, 106, 205, 255};
constexpr float kUnderlineWidth = 180;
constexpr float kUnderlineSlideSeconds = 0.5f;
constexpr ax::Rect kContentArea{30, 104, 781, 368};
constexpr float kButtonY = 62;
constexpr int kDownloadSeconds = 10;
/// A page once downloaded stays as it was.
constexpr int kNeverExpires = -1;

constexpr LabelSpec kTabLabel{.size = 30,
                              .color = kOtherTab,
                              .position = {60, 10},
                              .anchor = ax::Vec2::ANCHOR_BOTTOM_LEFT,
                              .box = {180, 40},
                              .align = Align::Left,
                              .name = "title"};

// Every language but simplified Chinese and English falls back to traditional Chinese, so there is
// always a stem.
std::string languageStem()
{
    switch (Language::languageIndex) {
    case Language::kSimplifiedChinese:
        return "zh_hans";
    case Language::kEnglish:
        return "en_us";
    default:
        return "zh_hant";
    }
}

// Adds the language as one more query parameter: with index 1, "terms" becomes "terms?l=1" and
// "terms?v=2" becomes "terms?v=2&l=1".
std::string withLanguage(const std::string& address)
{
    const char separator = address.find('?') == std::string::npos ? '?' : '&';
    return fmt::format("{}{}l={}", address, separator, Language::languageIndex);
}

/// What the view shows while its page is on its way, in the look of the pages.
std::string loadingPage()
{
    // The style sits in an attribute, so the only braces are fmt's placeholder; a CSS block in
    // here would need its braces doubled.
    return fmt::format(R"(<html><body style="margin:0;height:100vh;display:flex;align-items:center;)"
                       R"(justify-content:center;background:#FBF7EC;color:#5B4A3F;)"
                       R"(font:20px 'Noto Sans CJK TC','Noto Sans CJK SC','Noto Sans',sans-serif">{}</body></html>)",
                       localized("txt_loading"));
}

// For the rules in English this reads the entry "en_us_rule" of the pack "language", or the file
// "language/en_us_rule.html". The file is tried only when the pack does not open.
std::string localCopy(const TermsPage& page)
{
    const std::string stem = languageStem() + "_" + std::string(page.stem);
    FilePack pack;
    const ax::Data bytes = pack.open("language")
                               ? pack.getFileData(stem)
                               : ax::FileUtils::getInstance()->getDataFromFile("language/" + stem + ".html");
    return std::string(bytes.text());
}

} // namespace

DialogAgreement* DialogAgreement::createDialog(BaseScene* scene, Mode mode)
{
    return ax::autoreleased(new DialogAgreement(scene, mode));
}

DialogAgreement::DialogAgreement(BaseScene* scene, Mode mode) : ResultDialog(scene), mode_(mode)
{
    setName("terms");
}

bool DialogAgreement::create()
{
    setBackground("dialog1.png");
    addLabel(this, localized("app_name"), DialogMessage::kTitle);
    addButtons();
    // The tabs come before `markTab` and the underline's placement, which look them up by name and
    // measure their labels.
    for (size_t page = 0; page < kPages.size(); ++page)
        addTab(page);
    auto* line = ax::DrawNode::create();
    line->drawLine({0, 0}, {kUnderlineWidth, 0}, ax::Color4B::BLACK, 2);
    line->setName("line");
    addChild(underline_ = line);
    content_ = addWebPage(this, kContentArea, "content");
    // Colours the first tab, but also starts the slide that the next lines stop.
    markTab(0);
    // It starts under the first tab rather than sliding there.
    underline_->stopAllActions();
    underline_->setPosition(underlinePlace(0));
    underline_->setScaleX(underlineScale(0));
    pageContent(0);
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

/// The page scrolls by the keys that scroll a page; Left and Right still move the focus over the tabs and buttons.
bool DialogAgreement::onKeyboard(KeyAction action, KeyCode key)
{
    // The confirm and cancel keys come first; only a key that neither of them takes reaches the
    // web page.
    return ResultDialog::onKeyboard(action, key) || scrollPageByKey(content_, key);
}

// The mode changes only the buttons here. In `ReadOnly` there is no button for disagreeing, yet
// the cancel keys still run `onButtonCancel`.
void DialogAgreement::addButtons()
{
    if (mode_ == Mode::ReadOnly) {
        ButtonSpec ok = okButtonAt({getWidth() / 2, kButtonY});
        ok.tag = DialogMessage::kOk;
        addButton(this, ok, [this] { onButtonOK(); });
        return;
    }
    ButtonSpec agree = okButtonAt({571, kButtonY});
    agree.frames = "btnagree";
    agree.tag = DialogMessage::kAgree;
    addButton(this, agree, [this] { onButtonOK(); });
    ButtonSpec disagree = cancelButtonAt({274, kButtonY});
    disagree.frames = "btndisagree";
    disagree.tag = DialogMessage::kDisagree;
    addButton(this, disagree, [this] { onButtonCancel(); });
}

void DialogAgreement::addTab(size_t page)
{
    const TermsPage& terms = kPages[page];
    auto* face = ax::Node::create();
    face->setContentSize(kTabSize);
    addSprite(face, atlasMisc, terms.logo, {.position = kLogoPlace, .scale = terms.logoScale});
    tabLabels_[page] = addLabel(face, localized(terms.label), kTabLabel);
    // The three tabs take the focus orders 3, 4 and 5.
    const ButtonSpec spec{
        .position = {terms.x, kTabY}, .name = terms.tab, .focusOrder = kFirstTabFocus + static_cast<int>(page)};
    addChild(setUpButton(CButton::create(face), spec, [this, page] {
        currentPage_ = page;
        pageContent(page);
    }));
}

// Recolours the tab labels and sends the underline to the chosen one. A tab that does not exist
// yet is passed over, and without an underline only the colours change.
void DialogAgreement::markTab(size_t page)
{
    for (size_t each = 0; each < kPages.size(); ++each) {
        Node* tab = getChildByName(kPages[each].tab);
        if (!tab)
            continue;
        tabLabels_[each]->setTextColor(each == page ? kCurrentTab : kOtherTab);
        if (each == page && underline_) {
            // A second choice within the half second would otherwise leave two slides moving the
            // line at once. The new one starts from wherever the line stands.
            underline_->stopAllActions();
            underline_->runAction(ax::EaseBackInOut::create(
                ax::Spawn::create(ax::MoveTo::create(kUnderlineSlideSeconds, underlinePlace(page)),
                                  ax::ScaleTo::create(kUnderlineSlideSeconds, underlineScale(page), 1))));
        }
    }
}

// The left end of the line: as far into the tab as its label is, and 2 below the tab's lower edge.
// The tab must already be a child.
ax::Vec2 DialogAgreement::underlinePlace(size_t page) const
{
    const ax::Rect tab = getChildByName(kPages[page].tab)->getBoundingBox();
    return {tab.getMinX() + kTabLabel.position.x, tab.getMinY() - 2};
}

/// The line runs under the tab's words, however long the language makes them.
float DialogAgreement::underlineScale(size_t page) const
{
    // The line is drawn 180 wide, so words 90 wide give a scale of 0.5.
    return tabLabels_[page]->getLayout().getTextSize().width / kUnderlineWidth;
}

// Each way out of here leaves something in the view, if only the loading page. `currentPage_` is
// set before any download starts, because the result is compared with it.
void DialogAgreement::pageContent(size_t page)
{
    markTab(page);
    currentPage_ = page;
    const std::string& address = *kPages[page].address;
    if (address.empty())
        return content_->loadHTMLString(localCopy(kPages[page]));

    const std::string full = withLanguage(address);
    // The language is part of the hashed address, so each language has its own cache entry, and a
    // changed address misses the old one.
    const std::string cacheName = md5Hex(full);
    if (const ax::Data cached = Function::getCacheFile(cacheName, kNeverExpires); !cached.empty())
        return content_->loadHTMLString(std::string(cached.text()));
    content_->loadHTMLString(loadingPage());
    download(page, full, cacheName);
}

/// One download at a time: that of another page, which the player has left, gives way.
void DialogAgreement::download(size_t page, const std::string& address, const std::string& cacheName)
{
    // The player may go from a loading page to a cached one and back. The first download then
    // still runs, and its result is shown because its page is current again.
    if (download_.isDownloading() && downloadingPage_ == page)
        return;
    download_.cancel();
    downloadingPage_ = page;
    // `cacheName` is captured by value, since the caller's string is gone by the time the result
    // comes.
    download_.onResult = [this, page, cacheName](CDownload*, bool success, std::string_view bytes) {
        onDownloadResult(page, cacheName, success, bytes);
    };
    download_.startDownload(address, false, kDownloadSeconds);
}

void DialogAgreement::onDownloadResult(size_t page, const std::string& cacheName, bool success, std::string_view bytes)
{
    // An empty body counts as a failure. Failures are not stored, so the next visit to the tab
    // asks the server again, and meanwhile the bundled copy is shown.
    const bool usable = success && !bytes.empty();
    if (usable)
        Function::putCacheFile(cacheName, bytes);
    // A page left while it came, for one that was shown at once, is only kept.
    if (page == currentPage_)
        content_->loadHTMLString(usable ? std::string(bytes) : localCopy(kPages[page]));
}

// Reading ends at once with Confirm; accepting takes a second question first. The web page is
// hidden while that question is open.
void DialogAgreement::onButtonOK()
{
    acknowledgeInput();
    content_->setVisible(false);
    if (mode_ == Mode::ReadOnly)
        return finish(DialogResult::Confirm);
    askToConfirm();
}

void DialogAgreement::askToConfirm()
{
    auto* box = DialogMessage::createDialog(getScene(), DialogMessage::kOk | DialogMessage::kCancel,
                                            localized("app_name"), localized("txt_agreement"));
    // The box's handler holds a reference, so this dialog outlives the wait for the answer. Any
    // answer but Confirm leaves the dialog open and brings the page back.
    box->onResult = [self = ax::RefPtr<DialogAgreement>(this)](DialogMessage*, DialogResult result) {
        if (result == DialogResult::Confirm)
            self->finish(DialogResult::Confirm);
        else
            self->content_->setVisible(true);
    };
    box->show();
}

// Disagreeing is not asked about again: the result goes out at once, in either mode.
void DialogAgreement::onButtonCancel()
{
    acknowledgeInput();
    content_->setVisible(false);
    finish(DialogResult::Cancel);
}
