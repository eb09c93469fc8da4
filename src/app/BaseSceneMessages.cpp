#include "app/BaseScene.h"

#include "dialogs/DialogMessage.h"
#include "foundation/Language.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/window/Application.h"
#include "scenes/KOL.h"
#include "widgets/Toast.h"

#include <climits>

namespace {

constexpr std::string_view kToastName = "__toast";

template <class Entry>
Entry takeFirst(std::vector<Entry>& queue)
{
    Entry first = std::move(queue.front());
    queue.erase(queue.begin());
    return first;
}

/// False for a type that no message box shows.
bool setContent(DialogMessage& dialog, const NoticeEntry& notice)
{
    switch (notice.type) {
    case NoticeType::Text:
        dialog.setText(notice.text);
        return true;
    case NoticeType::Html:
        dialog.setHtml(notice.text);
        return true;
    case NoticeType::WebPage:
        dialog.setUrl(notice.text);
        return true;
    case NoticeType::BrowserLink:
        dialog.setText(localized("txt_openbrowser") + "\n" + notice.text);
        return true;
    case NoticeType::Picture:
        dialog.setImage(notice.text);
        return true;
    default:
        return false;
    }
}

} // namespace

void BaseScene::showToast(const std::string& text, float seconds, ToastType type, bool queueOnly)
{
    if (text.empty())
        return;
    toastQueue.push_back({seconds, type, text});
    if (!queueOnly)
        postEventMessage({EventCode::ShowNextMessage});
}

void BaseScene::showNotice(NoticeType type, const std::string& title, const std::string& text, bool queueOnly)
{
    addNotice({type, title, text}, queueOnly);
}

void BaseScene::addNotice(NoticeEntry notice, bool queueOnly)
{
    if (notice.text.empty())
        return;
    noticeQueue.push_back(std::move(notice));
    if (!queueOnly)
        postEventMessage({EventCode::ShowNextMessage});
}

BaseScene* BaseScene::running()
{
    return dynamic_cast<BaseScene*>(ax::Director::getInstance()->getRunningScene());
}

// A reply answers what the player has just done, so it does not wait its turn behind the queues, which a notice
// may hold for the rest of the scene.
void BaseScene::postToast(const std::string& text, float seconds, ToastType type)
{
    if (text.empty())
        return;
    if (BaseScene* scene = running(); scene && scene->takesPostsNow())
        scene->showReplyToast({seconds, type, text});
    else
        toastQueue.push_back({seconds, type, text});
}

void BaseScene::postNotice(NoticeEntry notice)
{
    if (notice.text.empty())
        return;
    BaseScene* scene = running();
    if (scene && scene->takesPostsNow())
        scene->showReplyNotice(std::move(notice));
    else if (scene)
        scene->addNotice(std::move(notice), false);
    else
        noticeQueue.push_back(std::move(notice));
}

// One message at a time: every other waits for the notice on screen, and no message box opens behind a page that
// covers the scene. The replies' messages come first, then the queues, which the scene may hold.
void BaseScene::showNextMessage()
{
    if (leaving_ || noticeOnScreen_)
        return;
    const bool underPage = KOL::covers(this);
    if (!replyNotices_.empty() && !underPage)
        return showReplyNotice(takeFirst(replyNotices_));
    if (!replyToasts_.empty()) {
        if (!getChildByName(kToastName))
            addToast(takeFirst(replyToasts_), {});
        return;
    }
    if (noticeBusy || (!underPage && queueNotice()))
        return;
    queueToast();
}

void BaseScene::passMessagesOn()
{
    toastQueue.insert(toastQueue.begin(), replyToasts_.begin(), replyToasts_.end());
    replyToasts_.clear();
    if (noticeOnScreen_)
        replyNotices_.insert(replyNotices_.begin(), *std::exchange(noticeOnScreen_, std::nullopt));
    noticeQueue.insert(noticeQueue.begin(), replyNotices_.begin(), replyNotices_.end());
    replyNotices_.clear();
}

void BaseScene::releaseQueues()
{
    noticeBusy = false;
    postEventMessage({EventCode::ShowNextMessage});
}

// A notice that is taken is answered for, even when it shows nothing: what comes after it waits for the next call.
bool BaseScene::queueNotice()
{
    if (noticeBusy || noticeQueue.empty())
        return false;
    noticeBusy = true;
    openNotice(takeFirst(noticeQueue));
    return true;
}

void BaseScene::openNotice(const NoticeEntry& notice)
{
    switch (notice.type) {
    case NoticeType::Withheld:
        return;
    case NoticeType::FeaturedPage:
        // The page covers the scene. What waits comes after it rather than with the next scene, so that what the
        // player does here still gets its answer: the lobby's refusals of a table, for one, are toasts.
        noticeOnScreen_ = notice;
        KOL::showPage(this, notice.text, notice.title, [this] {
            noticeOnScreen_.reset();
            releaseQueues();
        });
        return;
    default:
        break;
    }
    if (!openMessageBox(notice, [this] { releaseQueues(); }))
        noticeBusy = false;
}

bool BaseScene::openMessageBox(const NoticeEntry& notice, std::function<void()> afterwards)
{
    const bool asks = notice.type == NoticeType::BrowserLink;
    DialogMessage* dialog = DialogMessage::createDialog(this, DialogMessage::kOk | (asks ? DialogMessage::kCancel : 0));
    if (!setContent(*dialog, notice))
        return false;
    dialog->setTitle(notice.title);
    if (notice.okDelaySeconds > 0)
        dialog->setButtonDelay(DialogMessage::kOk, notice.okDelaySeconds);
    noticeOnScreen_ = notice;
    dialog->onResult = [this, asks, address = notice.text, then = notice.onClosed,
                        afterwards = std::move(afterwards)](DialogMessage*, DialogResult result) {
        noticeOnScreen_.reset();
        if (asks && result == DialogResult::Confirm)
            ax::Application::openURL(address);
        if (then)
            then();
        if (afterwards)
            afterwards();
    };
    dialog->show();
    return true;
}

void BaseScene::showReplyNotice(NoticeEntry notice)
{
    if (noticeOnScreen_ || KOL::covers(this))
        replyNotices_.push_back(std::move(notice));
    else if (!openMessageBox(notice, [this] { postEventMessage({EventCode::ShowNextMessage}); }))
        addNotice(std::move(notice), false);
}

bool BaseScene::queueToast()
{
    if (toastQueue.empty() || getChildByName(kToastName))
        return false;
    noticeBusy = true;
    addToast(takeFirst(toastQueue), [this] { noticeBusy = false; });
    return true;
}

// A reply's toast does not hold the queues, but waits for a notice or a toast on screen, as one would lie over the
// other.
void BaseScene::showReplyToast(ToastEntry entry)
{
    replyToasts_.push_back(std::move(entry));
    showNextMessage();
}

void BaseScene::addToast(const ToastEntry& entry, std::function<void()> onEnd)
{
    const auto finish = [this, onEnd = std::move(onEnd)](Toast* finished) {
        finished->setName({});
        if (onEnd)
            onEnd();
        postEventMessage({EventCode::ShowNextMessage});
    };
    addChild(Toast::create(entry.text, entry.duration, static_cast<int>(entry.type), finish), INT_MAX, kToastName);
}
