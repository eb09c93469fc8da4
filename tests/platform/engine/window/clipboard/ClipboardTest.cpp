// The clipboard shared with other programs, on a display of the test's own so that no other test takes it meanwhile.

#include "platform/engine/window/GLView.h"
#include "support/display/VirtualDisplay.h"
#include "support/journey/Journey.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <thread>

// Last, for their macros would rename parts of the test framework.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

/// Another program that takes the clipboard and hands its text over in the forms it offers, or never answers.
class OtherProgram
{
public:
    // InUtf8 grants XA_STRING as well as UTF8_STRING, InLatin1Only refuses UTF8_STRING, and Never
    // starts no thread, so requests lie unread on the connection.
    enum class Answers { InUtf8, InLatin1Only, Never };

    OtherProgram(std::string text, Answers answers) : text_(std::move(text)), answers_(answers)
    {
        display_ = XOpenDisplay(nullptr);
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(display_, XInternAtom(display_, "CLIPBOARD", False), window_, CurrentTime);
        // Waits until the server has handled the change of owner, so a reader that asks right
        // after construction already finds this window. It also comes before the thread starts,
        // which then has the connection to itself until it is joined.
        XSync(display_, False);
        if (answers_ != Answers::Never)
            serving_ = std::thread([this] { serve(); });
    }
    ~OtherProgram()
    {
        // The thread uses the connection until it is joined, so closing comes last; closing also
        // destroys the window and with it the ownership of the clipboard.
        stop_ = true;
        if (serving_.joinable())
            serving_.join();
        XCloseDisplay(display_);
    }

private:
    void serve()
    {
        const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
        while (!stop_) {
            // XNextEvent would block with nothing queued and stop_ would go unread; the poll of 20
            // ms bounds how long the destructor waits.
            if (!XPending(display_)) {
                pollfd connection{.fd = ConnectionNumber(display_), .events = POLLIN, .revents = 0};
                poll(&connection, 1, 20);
                continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type != SelectionRequest)
                continue;
            const XSelectionRequestEvent& request = event.xselectionrequest;
            // The same bytes of text_ go out under either target, so the text must already be in
            // the encoding that the test wants to offer.
            const bool offered = request.target == XA_STRING || (request.target == utf8 && answers_ == Answers::InUtf8);
            XEvent reply{};
            // A property of None tells the requestor that this form is refused, so that it can ask
            // for another.
            reply.xselection = {.type = SelectionNotify,
                                .serial = 0,
                                .send_event = True,
                                .display = display_,
                                .requestor = request.requestor,
                                .selection = request.selection,
                                .target = request.target,
                                .property = offered ? request.property : None,
                                .time = request.time};
            // The text must be in the property before the notification goes out, for the requestor
            // reads it on being notified.
            if (offered)
                XChangeProperty(display_, request.requestor, request.property, request.target, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(text_.data()), int(text_.size()));
            XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
            XFlush(display_);
        }
    }

    std::string text_;
    Answers answers_;
    Display* display_ = nullptr;
    ::Window window_ = 0;
    // Written by the destructor while the serving thread reads it.
    std::atomic<bool> stop_ = false;
    std::thread serving_;
};

struct ClipboardTest : testing::Test
{
    std::string clipboard() { return game.director().getGLView()->getClipboardText(); }

    // Declared before the game, so it exists when the game starts and outlives it.
    VirtualDisplay display;
    Journey game;
};

TEST_F(ClipboardTest, TakesTheTextOfAnotherProgramInEitherFormAndGivesUpOnOneThatNeverAnswers)
{
    EXPECT_EQ(clipboard(), "");
    {
        OtherProgram other("東南 west", OtherProgram::Answers::InUtf8);
        EXPECT_EQ(clipboard(), "東南 west");
    }
    {
        // The single byte e9 is é in Latin-1, and the game must return it as the two bytes of
        // UTF-8.
        OtherProgram other("caf\xe9", OtherProgram::Answers::InLatin1Only);
        EXPECT_EQ(clipboard(), "café");
    }
    OtherProgram silent("never seen", OtherProgram::Answers::Never);
    EXPECT_EQ(clipboard(), "");
    // The game's own text needs no answer from anyone, until another program takes the clipboard from it.
    game.director().getGLView()->setClipboardText("麻將");
    EXPECT_EQ(clipboard(), "麻將");
    OtherProgram later("later", OtherProgram::Answers::InUtf8);
    EXPECT_EQ(clipboard(), "later");
}

} // namespace
