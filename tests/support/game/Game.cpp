#include "support/game/Game.h"

#include "assets/Sound.h"
#include "foundation/Configuration.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "net/HttpData.h"
#include "platform/engine/http/HttpClient.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/ui/EditBox.h"
#include "scenes/LoginReply.h"
#include "standin/Login.h"
#include "support/game/SharedState.h"

using namespace ax;

namespace {

constexpr std::string_view kToastName = "__toast";
/// Longer than a frame, and far shorter than the half second after which a held key repeats.
constexpr float kBriefPressSeconds = 0.15f;

void collectTexts(const Node& node, std::vector<std::string>& texts)
{
    // A hidden node hides its whole subtree, so nothing below it is collected either.
    if (!node.isVisible())
        return;
    if (const auto* label = dynamic_cast<const Label*>(&node))
        texts.emplace_back(label->getString());
    else if (const auto* box = dynamic_cast<const ui::EditBox*>(&node))
        texts.emplace_back(box->getText());
    else {
        // Labels and edit boxes end the walk above; other nodes give the texts of their protected
        // children first, then those of the ordinary ones.
        for (const auto* children : {&node.getProtectedChildren(), &node.getChildren()}) {
            for (const Node* child : *children)
                collectTexts(*child, texts);
        }
    }
}

} // namespace

Game::Game(GameOptions options) : Journey(options.window), options_(options)
{
    if (options_.server) {
        Configuration::load();
        standIn_ = std::make_unique<standin::StandIn>();
    }
    start();
}

Game::~Game()
{
    director().shutDown();
    // A scene that is left during the shutdown may have opened these again.
    ProfileSqlite::close(nullptr);
    Language::release();
}

void Game::start()
{
    resetSharedState();
    App::language = options_.language;
    App::frameWidth = static_cast<int>(options_.window.width);
    App::frameHeight = static_cast<int>(options_.window.height);
    App::init();
    if (standIn_) {
        // Done at every start, so a restarted game is led to the same server again.
        for (const auto& [key, value] : standIn_->settings)
            Configuration::set(key, value);
        HttpData::init();
    }
    enter(BaseScene::create(SceneId::None));
    if (options_.sounds) {
        App::interfaceSound().init(Sound::kInterfaceRole);
        awaitUntil([] { return App::interfaceSound().isReady(); });
    }
}

void Game::restart()
{
    director().setNotificationNode(nullptr);
    waitUntil([this] { return !director().isSwitchingScenes(); });
    // An empty scene takes the place of the current one before the cleanup, once no switch is
    // under way.
    show(Scene::create());
    App::cleanup();
    start();
}

ProfileSqlite& Game::profile()
{
    return *ProfileSqlite::getInstance();
}

void Game::waitForInput()
{
    waitUntil([this] { return !director().isSwitchingScenes() && !find("entryBlock"); });
}

BaseScene* Game::awaitScene(SceneId id)
{
    // Scenes are recognised by the number of their id: an id of value 3 waits for "scene_3".
    const std::string eventName = "scene_" + std::to_string(static_cast<int>(id));
    const auto hasArrived = [&] { return scene() && scene()->eventName == eventName; };
    awaitUntil([&] {
        // Fades need nothing from outside, so they need not take their real time.
        waitUntil([this] { return !director().isSwitchingScenes(); });
        return hasArrived();
    });
    waitForInput();
    return scene();
}

BaseDialog* Game::topDialog() const
{
    const Vector<Node*>& children = Journey::scene()->getChildren();
    // From last to first, so of two open dialogs the one later in the list is given.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto* open = dynamic_cast<BaseDialog*>(child->get()); open && open->isShown())
            return open;
    }
    return nullptr;
}

void Game::waitUntilNoDialog()
{
    waitUntil([this] { return !scene() || !scene()->hasDialog(); });
}

std::string Game::text(std::string_view name) const
{
    const Node* node = find(name);
    const std::vector<std::string> found = node ? texts(node) : std::vector<std::string>{};
    // A missing node and a node without visible text both end here. Otherwise the first text in
    // the order of the walk is the answer.
    if (found.empty())
        throw std::runtime_error("There is no text \"" + std::string(name) + "\" on screen");
    return found.front();
}

std::vector<std::string> Game::texts(const Node* root) const
{
    std::vector<std::string> found;
    collectTexts(root ? *root : *Journey::scene(), found);
    return found;
}

ui::Widget* Game::focused() const
{
    const Node* pointer = Journey::scene()->getChildByName("focusPointer");
    if (!pointer || !pointer->isVisible())
        return nullptr;
    // The tip was put on the middle of the widget, which may have moved a little since.
    ui::Widget* nearest = nullptr;
    float distance = 0;
    for (Node* node : Journey::scene()->getAllChildren(true)) {
        auto* widget = dynamic_cast<ui::Widget*>(node);
        if (!widget || !widget->isVisible(true) || !widget->hitTest(pointer->getPosition()))
            continue;
        // Widgets may overlap under the tip, and the nearest centre wins: with centres 30 and 4
        // away, the second is taken. At equal distances the earlier one stays.
        const float away = centerOf(widget).distance(pointer->getPosition());
        if (!nearest || away < distance)
            std::tie(nearest, distance) = std::pair(widget, away);
    }
    return nearest;
}

std::vector<std::string> Game::focusPath(Key key, int presses)
{
    std::vector<std::string> path;
    for (int press = 0; press < presses; ++press) {
        hold(key, kBriefPressSeconds);
        const ui::Widget* widget = focused();
        // Each press adds one entry, "-" when nothing has the focus, so the path is as long as the
        // number of presses.
        path.push_back(widget ? widget->getName() : "-");
    }
    return path;
}

bool Game::isFocusWithin(const Node* root) const
{
    // The root itself counts as within. Without a focused widget the loop does not run and the
    // answer is false.
    for (const Node* node = focused(); node; node = node->getParent()) {
        if (node == root)
            return true;
    }
    return false;
}

std::string Game::toast() const
{
    // Checked first because `text` throws for a name that is not on screen.
    return find(kToastName) ? text(kToastName) : std::string();
}

std::string Game::takeToast()
{
    // A reply's toast comes in the reply's own time, which may begin with work on another thread, such as a picture
    // saved before it is sent: the clock keeps to real time until the toast shows.
    const RefPtr<Node> shown = await(kToastName);
    // Read while the toast is still up. Waiting for it to go lets the next call find a new toast,
    // and the reference in `shown` keeps the node alive for that check.
    std::string said = toast();
    waitUntil([&shown] { return !shown->isRunning(); });
    return said;
}

standin::StandIn& Game::standIn()
{
    if (!standIn_)
        throw std::logic_error("The game was started without a server");
    return *standIn_;
}

void Game::killServer()
{
    // Called for its check: it throws when there is no server to kill. After the reset, later
    // calls of `standIn` throw too.
    standIn();
    standIn_.reset();
}

void Game::logIn(uint32_t memberId)
{
    standin::Members& members = standIn().members;
    // The server's reply is built and read directly, without going through a log-in scene.
    readLoginReply(standin::loginReply(members.find(memberId).value(), members.logIn(memberId)));
    MemberState::loginKind = LoginKind::Account;
}

void Game::awaitReplies()
{
    // Each pass lets the callbacks run, and those may send more.
    do {
        // The loop ends only if the client is still idle after the step. If a callback in that
        // step sends a new request, another round begins.
        awaitUntil([] { return !network::HttpClient::getInstance()->isBusy(); });
        step();
    } while (network::HttpClient::getInstance()->isBusy());
}
