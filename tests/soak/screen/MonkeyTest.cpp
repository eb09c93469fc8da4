// A player who presses anything: random clicks, double and triple clicks at a quick hand's pace and at the slower ones
// of a desktop, drags, wheel turns, keys tapped, pressed twice or held and typing across every scene that can be
// reached from the offline menu and from the online one, with the stand-in server behind the log-in scene and the
// online menus, presses that land while panels and pages slide, dialogs come in and fade and scenes switch, and turns
// to another window while keys and the button are held. Nothing may crash, hang or miss a frame, sound or text.
// ZELOMAR_SOAK_EVENTS sets how many events a run sends and ZELOMAR_SOAK_SEED which run it is; without them the run is
// short enough for the sanitized build.

#include "dialogs/BaseDialog.h"
#include "foundation/ProfileSqlite.h"
#include "platform/desktop/BrowserProcess.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/ui/Widget.h"
#include "scenes/SceneSelectConnect.h"
#include "scenes/SceneSelectSingle.h"
#include "support/files/SoakSize.h"
#include "support/game/Game.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <typeinfo>

using Key = Journey::Key;

namespace {

constexpr int kDefaultEvents = 2500;
/// A best hand of the offline profile: three melds, a flower and the rest of the tiles.
constexpr const char* kBestHand =
    "00006553f10001000000006100000000000000414141111213141516171819212223240000000000000000";
/// Real time in which a single event must come back; only a game that hangs takes longer.
constexpr auto kWatchdogLimit = std::chrono::seconds(90);
/// Game time in which a switch of scenes must be over.
constexpr float kLongestSwitch = 20;
/// Events in one scene after which the player is taken back to a menu, so that one run sees many scenes.
constexpr int kStayLimit = 3000;
constexpr int kEventsRemembered = 25;
constexpr int kFrameRate = 30;
constexpr int kDrawEvery = 45;
/// A held key is down for up to about half a second, longer than most slides and fades.
constexpr int kLongestHoldFrames = kFrameRate / 2;
/// Game time between a press and the next one that lands while what it started moves or fades.
constexpr float kLongestPressGap = 0.6f;
/// From the start of one click of a double or triple click to the start of the next: a quick hand's, and the slower
/// paces of a desktop's double click, up to a little more than the longest it allows.
constexpr std::array kClickGaps{Journey::kDoubleClickGap, 0.2f, 0.35f, 0.45f};
/// Game time for which another window has the focus, at the most.
constexpr float kLongestAway = 1.5f;
/// Keys that close, confirm or go back, which are the ones that start or stop a slide.
constexpr std::array kSlideKeys{Key::KEY_ESCAPE, Key::KEY_ENTER, Key::KEY_BACKSPACE, Key::KEY_SPACE};
/// Keys that a player presses again before what the first press opened is seen.
constexpr std::array kTwiceKeys{Key::KEY_ENTER,       Key::KEY_KP_ENTER, Key::KEY_ESCAPE,    Key::KEY_LEFT_ARROW,
                                Key::KEY_RIGHT_ARROW, Key::KEY_UP_ARROW, Key::KEY_DOWN_ARROW};

constexpr std::array kKeys{Key::KEY_ESCAPE,     Key::KEY_ENTER,       Key::KEY_KP_ENTER, Key::KEY_TAB,
                           Key::KEY_LEFT_ARROW, Key::KEY_RIGHT_ARROW, Key::KEY_UP_ARROW, Key::KEY_DOWN_ARROW,
                           Key::KEY_KP_LEFT,    Key::KEY_KP_UP,       Key::KEY_SPACE,    Key::KEY_BACKSPACE,
                           Key::KEY_DELETE,     Key::KEY_HOME,        Key::KEY_END,      Key::KEY_MENU,
                           Key::KEY_DPAD_CENTER};
/// Typed into whatever has the focus: names, numbers, Chinese, markup and format directives.
constexpr std::array<std::string_view, 9> kTyped{
    "mei",         "1234567",     "麻將",
    "<b>&amp;\"'", "%s%d%n{}{0}", "",
    "ｍｅｉ　",    "0",           "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"};

std::string className(const void* object, const std::type_info& type)
{
    if (!object)
        return "none";
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string readable = status == 0 ? name : type.name();
    std::free(name);
    return readable;
}

/// Frames to step after a press of two frames, down in one and up in the next, so that the next one begins `gap` after
/// it.
int framesAfterPress(float gap)
{
    return std::max(static_cast<int>(gap * kFrameRate + 0.5f) - 2, 0);
}

void collectWidgets(ax::Node* node, std::vector<ax::ui::Widget*>& found)
{
    if (!node || !node->isVisible())
        return;
    if (auto* widget = dynamic_cast<ax::ui::Widget*>(node); widget && widget->isEnabled() && widget->isTouchEnabled())
        found.push_back(widget);
    for (const auto* children : {&node->getChildren(), &node->getProtectedChildren()}) {
        for (ax::Node* child : *children)
            collectWidgets(child, found);
    }
}

/// Ends the program when the game stops coming back from the events it is sent, and says what was sent last.
class Watchdog
{
public:
    Watchdog() : thread_([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void beat(std::string lastEvents)
    {
        std::lock_guard lock(mutex_);
        ++beats_;
        lastEvents_ = std::move(lastEvents);
    }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        for (uint64_t seen = beats_; !done_; seen = beats_) {
            if (!wake_.wait_for(lock, kWatchdogLimit, [&] { return done_ || beats_ != seen; })) {
                std::fprintf(stderr, "The game did not come back from an event for %lld s. Last events:\n%s\n",
                             static_cast<long long>(kWatchdogLimit.count()), lastEvents_.c_str());
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    uint64_t beats_ = 0;
    std::string lastEvents_;
    bool done_ = false;
    std::thread thread_;
};

class Monkey
{
public:
    Monkey(Game& game, uint32_t seed) : game_(game), random_(seed) {}

    void send(int events)
    {
        for (int event = 1; event <= events; ++event) {
            remember(fmt::format("{}: {}", event, act()));
            watchdog_.beat(lastEvents());
            noteWhereItIs();
            pressAsItComesIn();
            steer();
        }
    }

    std::string lastEvents() const { return fmt::format("{}", fmt::join(events_, "\n")); }
    std::map<std::string, int> scenes;
    std::map<std::string, int> dialogs;
    int exits = 0;
    int steeredBack = 0;
    /// Of buttons whose panel or dialog was moving, fading or scaling.
    int leavingPresses = 0;
    /// Presses and keys that landed during a switch of scenes.
    int fadePresses = 0;
    int heldKeys = 0;
    /// Double and triple clicks at each pace of `kClickGaps`.
    std::array<int, kClickGaps.size()> doubleClicks{};
    std::array<int, kClickGaps.size()> tripleClicks{};
    int keysPressedTwice = 0;
    /// Key presses that landed while a dialog or a panel came in.
    int keysDuringEntries = 0;
    /// Times the window lost the focus while a key or the button was down.
    int focusLosses = 0;

private:
    int below(int end) { return std::uniform_int_distribution<int>(0, end - 1)(random_); }
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    ax::Vec2 anywhere() { return {between(0, 1280), between(0, 720)}; }
    static bool onScreen(const ax::Node* node)
    {
        return ax::Rect(0, 0, 1280, 720).containsPoint(Journey::centerOf(node));
    }

    std::string act()
    {
        const int roll = below(100);
        if (roll < 22)
            return pressWidget();
        if (roll < 30)
            return pressWhileMoving();
        if (roll < 34)
            return turnAway();
        if (roll < 48) {
            const ax::Vec2 point = anywhere();
            game_.click(point);
            return fmt::format("click at ({:.0f}, {:.0f})", point.x, point.y);
        }
        if (roll < 56) {
            const ax::Vec2 from = below(2) ? widgetPoint() : anywhere();
            const ax::Vec2 to = below(2) ? from + ax::Vec2(between(-300, 300), between(-300, 300)) : anywhere();
            game_.drag(from, to, between(0.02f, 0.6f));
            return fmt::format("drag from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x, to.y);
        }
        if (roll < 61) {
            const ax::Vec2 point = anywhere();
            const float notches = between(-5, 5);
            game_.wheel(point, notches);
            return fmt::format("wheel {:.1f} at ({:.0f}, {:.0f})", notches, point.x, point.y);
        }
        if (roll < 80)
            return pressKey();
        if (roll < 84)
            return pressKeyTwice();
        if (roll < 90) {
            const std::string_view text = kTyped[below(kTyped.size())];
            game_.type(text);
            return fmt::format("type \"{}\"", text);
        }
        const float seconds = between(0.05f, 1.5f);
        game_.advance(seconds);
        return fmt::format("wait {:.2f} s", seconds);
    }

    std::string pressKey()
    {
        const bool letter = below(4) == 0;
        const Key key = letter ? ax::EventKeyboard::letterKey(below(26)) : kKeys[below(kKeys.size())];
        if (below(2) == 0)
            return holdKey(key);
        const ax::KeyModifiers modifiers{.shift = below(8) == 0, .control = below(16) == 0};
        game_.press(key, modifiers);
        return fmt::format("key {}{}{}", static_cast<int>(key), modifiers.shift ? " with shift" : "",
                           modifiers.control ? " with control" : "");
    }

    /// Down for a number of frames, as a player's finger is, so that what the press starts runs before the release.
    std::string holdKey(Key key)
    {
        const int frames = 1 + below(kLongestHoldFrames);
        game_.hold(key, static_cast<float>(frames) / kFrameRate);
        ++heldKeys;
        return fmt::format("key {} held {} frames", static_cast<int>(key), frames);
    }

    /// The same key again at one of the paces of a double click, so that the second press often lands while what the
    /// first opened comes in: Enter, Enter in a form's last box, or Escape, Escape.
    std::string pressKeyTwice()
    {
        const Key key = kTwiceKeys[below(kTwiceKeys.size())];
        const float gap = kClickGaps[below(kClickGaps.size())];
        pressNotingEntry(key);
        game_.step(framesAfterPress(gap));
        const bool intoEntry = pressNotingEntry(key);
        ++keysPressedTwice;
        return fmt::format("key {} twice, {:.2f} s apart{}", static_cast<int>(key), gap,
                           intoEntry ? ", the second as something came in" : "");
    }

    /// Whether it landed while a dialog or a panel came in.
    bool pressNotingEntry(Key key)
    {
        const bool intoEntry = somethingComesIn();
        game_.press(key);
        keysDuringEntries += intoEntry ? 1 : 0;
        return intoEntry;
    }

    /// Now and then, keys pressed twice into a dialog or panel that the last event has opened, while it comes in.
    void pressAsItComesIn()
    {
        if (!somethingComesIn() || below(2) == 0)
            return;
        game_.step(below(4));
        remember("as something came in: " + pressKeyTwice());
    }

    /// A dialog, or a panel that takes no press while it comes in.
    bool somethingComesIn() const
    {
        const BaseScene* scene = game_.scene();
        if (!scene)
            return false;
        for (const ax::Node* child : scene->getChildren()) {
            if (const auto* dialog = dynamic_cast<const BaseDialog*>(child); dialog && dialog->isComingIn())
                return true;
        }
        return game_.find("_entryBlock") != nullptr;
    }

    /// Steps a random part of the time in which a slide or a fade runs.
    void letTimePass() { game_.step(below(static_cast<int>(kLongestPressGap * kFrameRate) + 1)); }

    /// Those that a player can see the middle of: a player presses nothing off the screen.
    std::vector<ax::ui::Widget*> widgets() const
    {
        std::vector<ax::ui::Widget*> found;
        collectWidgets(game_.director().getRunningScene(), found);
        collectWidgets(game_.director().getNotificationNode(), found);
        std::erase_if(found, [](const ax::ui::Widget* widget) { return !onScreen(widget); });
        return found;
    }

    ax::Vec2 widgetPoint()
    {
        const std::vector<ax::ui::Widget*> found = widgets();
        return found.empty() ? anywhere() : Journey::centerOf(found[below(found.size())]);
    }

    std::string pressWidget()
    {
        const std::vector<ax::ui::Widget*> found = widgets();
        if (found.empty())
            return pressKey();
        ax::ui::Widget* widget = found[below(found.size())];
        // The press may well remove the widget.
        std::string pressed = fmt::format("press {} \"{}\"", className(widget, typeid(*widget)), widget->getName());
        return pressed + clickOn(widget);
    }

    /// Once, or twice or three times as a player's double or triple click, at one of its paces: the later clicks land
    /// where the first did, whatever lies there by then, and the first is a point click too, as something may lie over
    /// the widget's middle.
    std::string clickOn(const ax::ui::Widget* widget)
    {
        const int roll = below(8);
        const int clicks = roll == 0 ? 3 : roll < 3 ? 2 : 1;
        const auto pace = static_cast<size_t>(below(kClickGaps.size()));
        const ax::Vec2 point = Journey::centerOf(widget);
        for (int click = 0; click < clicks; ++click) {
            if (click > 0)
                game_.step(framesAfterPress(kClickGaps[pace]));
            game_.click(point);
        }
        if (clicks == 1)
            return "";
        ++(clicks == 2 ? doubleClicks : tripleClicks)[pace];
        return fmt::format(" {}, {:.2f} s apart", clicks == 2 ? "twice" : "three times", kClickGaps[pace]);
    }

    /// Holds keys, the button or both, turns to another window for a while and comes back, as a player does who
    /// switches windows in the middle of a press: at rest, or while what the press began moves or fades.
    std::string turnAway()
    {
        std::string held;
        const int roll = below(4);
        if (roll != 1) {
            const Key key = below(3) == 0 ? kSlideKeys[below(kSlideKeys.size())] : kKeys[below(kKeys.size())];
            game_.keyDown(key);
            held = fmt::format("key {}", static_cast<int>(key));
        }
        if (roll != 0) {
            const ax::Vec2 point = widgetPoint();
            game_.touchDown(point);
            held += fmt::format("{}button at ({:.0f}, {:.0f})", held.empty() ? "" : " and the ", point.x, point.y);
        }
        letTimePass();
        ++focusLosses;
        game_.loseFocus();
        const float away = between(0, kLongestAway);
        game_.advance(away);
        game_.regainFocus();
        return fmt::format("{} held as the focus went for {:.2f} s", held, away);
    }

    /// A player who presses again before the first press has taken effect: one button or key, then, at several moments
    /// of what it started, a button that slides, fades or has just come, or a key that closes or goes back. So Back
    /// lands while a page still slides in, and a panel's buttons while it slides away.
    std::string pressWhileMoving()
    {
        std::vector<ax::RefPtr<ax::ui::Widget>> before;
        std::vector<ax::Vec2> places;
        for (ax::ui::Widget* widget : widgets()) {
            before.emplace_back(widget);
            places.push_back(Journey::centerOf(widget));
        }
        if (before.empty())
            return pressKey();
        std::string pressed = below(4) == 0 ? holdKey(kSlideKeys[below(kSlideKeys.size())]) : pressWidget();
        for (int press = 0, presses = 1 + below(3); press < presses; ++press) {
            letTimePass();
            if (below(4) == 0) {
                pressed += ", then " + holdKey(kSlideKeys[below(kSlideKeys.size())]);
                continue;
            }
            std::vector<ax::ui::Widget*> moving;
            std::vector<ax::ui::Widget*> staying;
            for (size_t i = 0; i < before.size(); ++i) {
                if (before[i]->isRunning() && onScreen(before[i]))
                    (Journey::centerOf(before[i]).distance(places[i]) > 1 || isMoving(before[i]) ? moving : staying)
                        .push_back(before[i]);
            }
            for (ax::ui::Widget* widget : widgets()) {
                if (std::ranges::find(before, widget, &ax::RefPtr<ax::ui::Widget>::get) == before.end())
                    (isMoving(widget) ? moving : staying).push_back(widget);
            }
            const std::vector<ax::ui::Widget*>& from = moving.empty() ? staying : moving;
            if (from.empty())
                break;
            ax::ui::Widget* widget = from[below(from.size())];
            leavingPresses += moving.empty() ? 0 : 1;
            pressed += fmt::format(", then the {} {} \"{}\"", moving.empty() ? "still" : "moving",
                                   className(widget, typeid(*widget)), widget->getName());
            pressed += clickOn(widget);
        }
        return pressed;
    }

    /// Presses and keys at random moments of a switch of scenes, on what fades out and what fades in.
    void pressDuringFade()
    {
        for (int press = 0, presses = 1 + below(3); press < presses && game_.director().isSwitchingScenes(); ++press) {
            letTimePass();
            ++fadePresses;
            if (below(6) == 0) {
                remember("during the switch: " + turnAway());
                continue;
            }
            if (below(3) == 0) {
                remember("during the switch: " + holdKey(kSlideKeys[below(kSlideKeys.size())]));
                continue;
            }
            const ax::Vec2 point = widgetPoint();
            game_.click(point);
            remember(fmt::format("during the switch: click at ({:.0f}, {:.0f})", point.x, point.y));
        }
    }

    /// Whether the node or one of its parents is being moved, faded or scaled.
    static bool isMoving(const ax::Node* node)
    {
        for (; node; node = node->getParent()) {
            if (node->getNumberOfRunningActions() > 0)
                return true;
        }
        return false;
    }

    void noteWhereItIs()
    {
        BaseScene* scene = game_.scene();
        ++scenes[className(scene, scene ? typeid(*scene) : typeid(void))];
        if (BaseDialog* dialog = scene ? game_.dialog() : nullptr)
            ++dialogs[className(dialog, typeid(*dialog))];
        if (scene != lastScene_) {
            lastScene_ = scene;
            eventsInScene_ = 0;
        }
        ++eventsInScene_;
    }

    /// Once the exit question has been answered the program would end, and a player who stays in one scene sees no
    /// other: either way it goes on at one of the menus.
    void steer()
    {
        if (game_.director().isSwitchingScenes() && below(2) == 0)
            pressDuringFade();
        game_.waitUntil([this] { return !game_.director().isSwitchingScenes(); }, kLongestSwitch);
        const ax::Node* curtain = game_.find("exitcurtain");
        const bool exited = curtain && curtain->getNumberOfRunningActions() == 0 && game_.director().isEnding();
        if (!exited && eventsInScene_ < kStayLimit)
            return;
        ++(exited ? exits : steeredBack);
        startAgain(exited ? "the game ends; started again" : "taken back");
    }

    /// At the offline menu and at the online one in turn, as the way in through the log-in scene is seldom found.
    void startAgain(std::string_view why)
    {
        if (std::exchange(onlineNext_, !onlineNext_)) {
            remember(fmt::format("{} at the online menu", why));
            game_.logIn();
            game_.enter(SceneSelectConnect::create());
        } else {
            remember(fmt::format("{} at the offline menu", why));
            game_.enter(SceneSelectSingle::create());
        }
    }

    void remember(std::string event)
    {
        events_.push_back(std::move(event));
        if (events_.size() > kEventsRemembered)
            events_.pop_front();
    }

    Game& game_;
    std::mt19937 random_;
    std::deque<std::string> events_;
    Watchdog watchdog_;
    const BaseScene* lastScene_ = nullptr;
    int eventsInScene_ = 0;
    bool onlineNext_ = true;
};

/// As "0.09 s: 12", one for each pace of a double click.
std::string byPace(const std::array<int, kClickGaps.size()>& counts)
{
    std::string text;
    for (size_t pace = 0; pace < kClickGaps.size(); ++pace)
        text += fmt::format("{}{:.2f} s: {}", pace == 0 ? "" : ", ", kClickGaps[pace], counts[pace]);
    return text;
}

std::string listed(const std::map<std::string, int>& counts)
{
    std::string text;
    for (const auto& [name, count] : counts)
        text += fmt::format("  {} ({} events)\n", name, count);
    return text;
}

/// A picture for the file dialogs to choose, so that the crop of an avatar and a picture for customer service are
/// reached too.
std::string writePicture(const Game& game)
{
    ax::Image picture;
    picture.initWithSize(320, 240);
    std::ranges::fill(picture.getData(), 0x80);
    std::string path = game.folder().path("chosen.png");
    picture.saveToFile(path);
    return path;
}

} // namespace

TEST(Monkey, PressesAnythingAcrossTheScenesWithoutBreakingTheGame)
{
    const int events = soakSize("ZELOMAR_SOAK_EVENTS", kDefaultEvents);
    const auto seed = static_cast<uint32_t>(soakSize("ZELOMAR_SOAK_SEED", 1));
    // Web pages take their way for a machine without the browser, which opens nothing either.
    BrowserProcess::setProgram("/nonexistent/zelomar-web");
    const auto started = std::chrono::steady_clock::now();
    {
        Game game({.server = true});
        // Nothing of the desktop is shown: the boxes, the file dialogs and the addresses only reach the recorder.
        ASSERT_EQ(&Desktop::current(), &game.desktop());
        game.desktop().chosenFile = writePicture(game);
        Game::profile().setString("Games_Nickname", "Monkey");
        // Two best hands, so that the profile's arrows between them can be pressed.
        Game::profile().setInt("Games_CardCount", 2);
        for (const char* key : {"Games_Card1", "Games_Card2"})
            Game::profile().setString(key, kBestHand);
        game.setFrameRate(kFrameRate);
        game.drawEvery(kDrawEvery);
        game.enter(SceneSelectSingle::create());

        Monkey monkey(game, seed);
        try {
            monkey.send(events);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << "\nLast events:\n" << monkey.lastEvents();
        }
        // To be looked at: wherever the run has left the game.
        game.screenshot("monkey-end");
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        fmt::print("{} events with seed {} in {:.0f} s; {} exits, {} times taken back to a menu, {} presses "
                   "of buttons on their way, {} presses during switches of scenes, {} keys held, {} keys pressed "
                   "twice, {} key presses while a dialog or panel came in, {} times the focus went while something "
                   "was held\nDouble clicks at {}\nTriple clicks at {}\n"
                   "Scenes:\n{}Dialogs:\n{}Desktop: {} boxes, {} file dialogs, {} addresses, {} toasts, all recorded\n",
                   events, seed, seconds, monkey.exits, monkey.steeredBack, monkey.leavingPresses, monkey.fadePresses,
                   monkey.heldKeys, monkey.keysPressedTwice, monkey.keysDuringEntries, monkey.focusLosses,
                   byPace(monkey.doubleClicks), byPace(monkey.tripleClicks), listed(monkey.scenes),
                   listed(monkey.dialogs), game.desktop().boxes.size(), game.desktop().fileDialogs.size(),
                   game.desktop().openedUrls.size(), game.desktop().toasts.size());
    }
    BrowserProcess::setProgram({});
}
