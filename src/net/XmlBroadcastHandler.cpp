/*
 * Turns the elements of a broadcast into settings as the parser reports them. A start tag may open
 * a record, kept in an optional member, and then has its attributes copied to the globals. An end
 * tag offers its text to the open records, files the record that it ends, and is last tried as a
 * value of its own. Elements are told apart by name, so it is the open record that decides where a
 * `url` or a `text` goes. The members carry state from one marquee to the next, so a handler
 * serves one reply.
 */
#include "net/XmlBroadcastHandler.h"

#include "app/App.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/SessionSettings.h"
#include "foundation/core/CryptTimer.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

// The upper limit for `App::roleCount`, whatever the `role` element asks for.
constexpr int kMostStandardRoles = 20;

/// An element whose text goes, as it is, into a value.
struct TextElement
{
    // In lower case, since the handler lowers an element's name before looking it up.
    std::string_view name;
    std::string* target;
};

constexpr TextElement kTextElements[] = {
    {"country", &App::ipCountry},
    {"welcomerole", &RemoteSettings::welcomeRoles},
    {"wallpaper", &RemoteSettings::wallpaperUrl},
    {"url_agreement", &RemoteSettings::agreementUrl},
    {"url_privacy", &RemoteSettings::privacyUrl},
    {"url_rule", &RemoteSettings::ruleUrl},
    {"myiconurl", &RemoteSettings::myIconUrl},
    {"myiconlink", &RemoteSettings::myIconLink},
};

// A name that is not listed changes nothing. An element that is listed but empty does count, and
// clears its value.
void fill(std::string_view name, std::string_view text, std::span<const TextElement> elements)
{
    if (const auto found = std::ranges::find(elements, name, &TextElement::name); found != elements.end())
        *found->target = text;
}

template <class Record>
void moveInto(std::vector<Record>& list, std::optional<Record>& record)
{
    // The record is empty when its start was passed over, as for a second link of one scene or an
    // offline update in a stored reply. The end tag then adds nothing.
    if (record)
        list.push_back(std::move(*record));
    // Moving the content out leaves the optional engaged. Without the reset, `fillRecords` would
    // go on writing later texts into the spent record.
    record.reset();
}

// Roles up to `App::roleCount` are standard ones and are skipped, as are duplicates: with a count
// of 10, "3,12,12" adds 12 once. The count in force at this moment decides, so a `role` element
// has to come earlier in the reply to matter here.
void addExtraRoles(std::string_view list)
{
    std::vector<int>& roles = MemberState::extraRoleIds;
    for (const std::string& part : splitString(list, ",")) {
        const int role = XmlHandler::toInt(part);
        if (role > App::roleCount && std::ranges::count(roles, role) == 0)
            roles.push_back(role);
    }
}

} // namespace

/// An element's attributes, each with the value that stands for it when it is absent.
class XmlBroadcastHandler::Attributes
{
public:
    explicit Attributes(const XmlAttributes& attributes) : attributes_(attributes) {}

    std::string text(std::string_view name) const
    {
        // A null pointer must not reach the constructor of `std::string`, so an absent attribute
        // becomes empty text.
        const char* value = getAttribute(attributes_, name);
        return value ? value : "";
    }
    int number(std::string_view name, int absent = 0) const
    {
        // Asks for presence rather than for a value of 0, so that an explicit "0" is kept and does
        // not turn into the default.
        return attributes_.contains(name) ? toInt(text(name)) : absent;
    }
    // Keeps the low eight bits: 256 becomes 0, and -1 becomes 255.
    uint8_t byte(std::string_view name, int absent = 0) const { return static_cast<uint8_t>(number(name, absent)); }
    float coordinate(std::string_view name) const { return static_cast<float>(number(name)); }
    int64_t wideNumber(std::string_view name) const { return toInt64(text(name)); }
    bool flag(std::string_view name) const { return toBool(text(name)); }

private:
    // A reference to the parser's own map, so an instance must not outlive the call that received
    // it.
    const XmlAttributes& attributes_;
};

// `kol` and its like need both steps: the first notes that the element is open, the second reads
// its attributes.
void XmlBroadcastHandler::startElement(std::string_view name, const XmlAttributes& attributes)
{
    XmlBasic::startElement(name, attributes);
    const std::string element = toLowerCopy(name);
    beginRecord(element, Attributes(attributes));
    readAttributes(element, Attributes(attributes));
}

// A child ends before its parent, so its text arrives while the record is open. In a marquee, the
// end of `text` sets `marquee_->text`, and the end of `marquee` then moves the whole into the
// list.
void XmlBroadcastHandler::endElement(std::string_view name, std::string_view text)
{
    XmlBasic::endElement(name, text);
    const std::string element = toLowerCopy(name);
    fillRecords(element, text);
    endRecord(element, text);
    readText(element, text);
}

// Opens the record that later end tags fill. A setting without a type gets 255, so that it is not
// mistaken for type 0. An offline update in a stored reply opens nothing, which makes `endRecord`
// ignore its end too.
void XmlBroadcastHandler::beginRecord(const std::string& name, const Attributes& attributes)
{
    if (name == "marquee")
        beginMarquee(attributes);
    else if (name == "linkbutton")
        beginLink(attributes);
    else if (name == "notice")
        notice_ = {.type = static_cast<NoticeType>(attributes.number("type"))};
    else if (name == "setting")
        setting_ = {static_cast<RemoteSetting::Type>(attributes.byte("type", 255)), attributes.text("name")};
    else if (name == "updateoffline" && age_ == Age::Fresh)
        offlineUpdate_ = {.value = attributes.wideNumber("data")};
    else if (name == "kol")
        insideFeatured_ = true;
}

void XmlBroadcastHandler::beginMarquee(const Attributes& attributes)
{
    // The first marquee of a reply replaces the lines of earlier replies; a reply without any
    // leaves them running.
    if (std::exchange(firstMarquee_, false))
        App::marqueeItems.clear();
    // The game's own line runs before each of the server's.
    App::marqueeItems.push_back({.text = localized("txt_defaultmarquee"), .link = localized("url_home")});
    // Joins the list at its end tag, after the line pushed above, which gives own, A, own, B for
    // two messages. Without a count it repeats for ever.
    marquee_ = {
        .color = ax::Color3B(static_cast<uint32_t>(attributes.number("color"))).toColor4B(),
        .repeat = attributes.number("count", MarqueeMessage::kForever),
    };
}

void XmlBroadcastHandler::beginLink(const Attributes& attributes)
{
    const uint8_t scene = attributes.byte("scene");
    // The first link of a scene wins, even one left by an earlier reply. `link_` stays empty, so
    // the children and the end tag of this one have no effect.
    if (std::ranges::count(App::links, scene, &LinkEntry::sceneId) > 0)
        return;
    link_ = {
        .sceneId = scene,
        .kind = static_cast<LinkEntry::Kind>(attributes.byte("type")),
        .position = {attributes.coordinate("x"), attributes.coordinate("y")},
        .size = {attributes.coordinate("w"), attributes.coordinate("h")},
    };
}

void XmlBroadcastHandler::fillRecords(const std::string& name, std::string_view text)
{
    // The lists hold pointers into the optionals, so each is built behind the check that its
    // record exists, and is used at once.
    const auto fillOneOf = [&](std::initializer_list<TextElement> children) { fill(name, text, children); };
    if (marquee_)
        fillOneOf({{"text", &marquee_->text}, {"url", &marquee_->link}});
    if (notice_)
        fillOneOf({{"title", &notice_->title}, {"content", &notice_->text}});
    if (link_)
        fillOneOf({{"button", &link_->pictureUrl}, {"url", &link_->linkUrl}, {"title", &link_->text}});
    // Featured player and update have no record to be filed later: their texts go straight into
    // the settings, and a flag tells whether they are wanted.
    if (FeaturedPlayer& featured = RemoteSettings::featured; insideFeatured_)
        fillOneOf({{"content", &featured.contentUrl}, {"button", &featured.buttonUrl}, {"text", &featured.text}});
    if (RemoteSettings::update.present)
        fillOneOf({{"message", &RemoteSettings::update.message}, {"link", &App::updateUrl}});
}

void XmlBroadcastHandler::endRecord(const std::string& name, std::string_view text)
{
    if (name == "marquee") {
        moveInto(App::marqueeItems, marquee_);
    } else if (name == "notice") {
        moveInto(noticeQueue, notice_);
    } else if (name == "linkbutton") {
        moveInto(App::links, link_);
    } else if (name == "setting" && setting_) {
        // The value is the element's own text, which is complete only at its end tag.
        setting_->value = text;
        moveInto(settings_, setting_);
    } else if (name == "updateoffline" && offlineUpdate_) {
        // The key is the text; the value came from the `data` attribute at the start tag.
        offlineUpdate_->key = text;
        moveInto(RemoteSettings::offlineUpdates, offlineUpdate_);
    } else if (name == "kol") {
        insideFeatured_ = false;
    }
}

// An element that is present sets all its values. An attribute left out brings back the default
// and not the value in force: `keepalive` with just a time also sets the count to 2.
void XmlBroadcastHandler::readAttributes(const std::string& name, const Attributes& attributes)
{
    if (name == "update") {
        RemoteSettings::update.present = true;
        RemoteSettings::update.forced = attributes.flag("force");
    } else if (name == "function") {
        // The cast keeps all 64 bits, so a negative number stands for a mask with its top bit set.
        App::functionMask = static_cast<uint64_t>(attributes.wideNumber("data"));
    } else if (name == "singleadspower") {
        App::baseFactor5x = attributes.number("factor5x", 4);
        App::change3Card = attributes.number("change3", 1);
        App::rewardNoAds = attributes.number("noads", 5);
    } else if (name == "keepalive") {
        App::keepAlive = attributes.number("time", 60000);
        App::keepAliveCount = attributes.byte("count", 2);
    } else if (name == "hutolianzhuang") {
        RemoteSettings::streakLimit = attributes.byte("count", 1);
    } else if (name == "rating") {
        RemoteSettings::showRating = attributes.number("show") > 0;
        App::ratingDay = attributes.byte("day", 45);
    } else if (name == "myreferrer") {
        App::myReferrerId = attributes.text("id");
    } else if (name == "referrer") {
        App::referrerId = attributes.text("id");
    } else if (name == "referrersystem") {
        App::referrer = attributes.flag("enable");
    } else if (name == "create") {
        App::createTime = attributes.wideNumber("time");
    } else if (name == "role") {
        // A `max` of 50 gives 20, 0 gives 1, and none gives 10.
        App::roleCount = std::clamp(attributes.number("max", 10), 1, kMostStandardRoles);
    } else if (name == "luck") {
        // A fresh object supplies the defaults, so nothing is carried over from an earlier `luck`
        // element.
        const LuckSettings usual;
        RemoteSettings::luck = {
            .player = attributes.number("player", usual.player),
            .computer = attributes.number("computer", usual.computer),
            .minp = attributes.number("minp", usual.minp),
            .maxc = attributes.number("maxc", usual.maxc),
            .factorp = attributes.number("factorp", usual.factorp),
            .factorc = attributes.number("factorc", usual.factorc),
        };
    } else if (name == "kol") {
        RemoteSettings::featured.popup = attributes.flag("popup");
        RemoteSettings::featured.closeDelay = attributes.number("closedelay");
    }
}

// Reads elements whose text is the value, wherever they stand in the reply. Each `saytext` adds a
// line, an upload interval below 1 becomes 1, and the time of a stored reply is ignored because it
// would set the clock back.
void XmlBroadcastHandler::readText(const std::string& name, std::string_view text) const
{
    fill(name, text, kTextElements);
    if (name == "saytext")
        App::sayLines.emplace_back(text);
    else if (name == "extractrole")
        addExtraRoles(text);
    else if (name == "weekmonthleaderboard")
        RemoteSettings::weekMonthLeaderboards = toInt(text);
    else if (name == "singleupdaterecord")
        RemoteSettings::recordUploadInterval = std::max(1, toInt(text));
    else if (name == "newpasswordstyle")
        SessionSettings::newPasswordStyle = toBool(text);
    else if (name == "showmore")
        RemoteSettings::showMore = toBool(text);
    else if (name == "time" && age_ == Age::Fresh)
        setServerTime(toInt64(text));
}
