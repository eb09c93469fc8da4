/*
 * Sets up the global state that a part of the table relies on, and records what the part posts.
 * The constructor loads configuration, language and atlases, resets the shared values, and then
 * listens on its own event name; the destructor clears the name, the atlases and the singletons
 * again. Events queue in events_ in the order of posting until takeEvents empties the queue or
 * waitForEvent removes one.
 */
#include "support/table/BareTable.h"

#include "app/EventMessage.h"
#include "app/RewardTimers.h"
#include "assets/Texture.h"
#include "foundation/Configuration.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/SessionSettings.h"
#include "foundation/core/Function.h"
#include "foundation/core/Scrambler.h"
#include "platform/engine/render/LayerColor.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "table/CardImage.h"
#include "table/TableValues.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace {

const ax::Color4B kFelt{15, 90, 69, 255};

} // namespace

void PrintTo(const PostedEvent& event, std::ostream* out)
{
    *out << static_cast<int>(event.code) << '(' << event.a << ", " << event.b << ')';
}

void resetTableValues()
{
    TableValues::stepTimeFactor = 1;
    TableValues::tableColor = 1;
    TableValues::tablePaused = false;
    TableValues::change3SkipOffer = false;
    TableValues::change3SwapsLeft = 0;
    TableValues::debugMode = false;
    TableValues::debugPresetHand = {};
    TableValues::presetDay.clear();
    SessionSettings::di = 100;
    SessionSettings::tai = 50;
    // Restarted with 0 seconds, so no reward from an earlier test is still running.
    for (CryptTimer* timer : {&noAdsTimer, &factor5xTimer, &change3Timer})
        timer->restart(0);
}

BareTable::BareTable(uint8_t language) : node_(ax::Node::create())
{
    Configuration::load();
    loadScrambleTables();
    Function::initFromConfiguration("");
    // Language is a single shared instance, so an old one is let go before this table's language
    // is asked for.
    Language::release();
    Language::getInstance(language);

    atlasMisc.load("misc");
    atlasSelect.load("select");
    atlasLocale.load("locale" + std::to_string(language));
    atlasRole.load("role/role");
    atlasUpload.load("upload");
    atlasGameItem.load("game/item");
    atlasGameWord.load("game/word");
    // The result is dropped, so that a test which checks takeMisses() later does not see what the
    // loading left there.
    takeMisses();

    resetTableValues();
    OnlineState::offlineMode = true;
    OnlineState::serverUserId = 1;

    add(ax::LayerColor::create(kFelt));
    node_->setContentSize({1280, 720});
    add(node_);

    tableEventName = "bare_table";
    auto* listener = ax::EventListenerCustom::create(tableEventName, [this](ax::EventCustom* event) {
        const auto* record = static_cast<const EventMessage*>(event->getUserData());
        events_.push_back({static_cast<TableEvent>(record->code), record->a, record->b});
    });
    // Bound to node_ by scene graph priority, so the listener goes when the node does.
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node_);
}

BareTable::~BareTable()
{
    tableEventName.clear();
    for (Texture* atlas :
         {&atlasMisc, &atlasSelect, &atlasLocale, &atlasRole, &atlasUpload, &atlasGameItem, &atlasGameWord})
        atlas->clear();
    CardImage::destroyInstance();
    ProfileSqlite::close(nullptr);
    Language::release();
}

std::vector<PostedEvent> BareTable::takeEvents()
{
    return std::exchange(events_, {});
}

PostedEvent BareTable::waitForEvent(TableEvent code, float gameSeconds)
{
    // Searched afresh on each call, because events_ may grow while the game steps and an older
    // iterator would then be invalid.
    const auto found = [&] { return std::ranges::find(events_, code, &PostedEvent::code); };
    waitUntil([&] { return found() != events_.end(); }, gameSeconds);
    // Copied before the erase. Only the first event of the code leaves the queue; others, even
    // those posted earlier, stay for takeEvents.
    const PostedEvent event = *found();
    events_.erase(found());
    return event;
}
