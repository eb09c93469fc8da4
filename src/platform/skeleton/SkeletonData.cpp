/*
 * Reads a skeleton's JSON into a SkeletonData and gives up on the whole text at the first failed
 * check. Small helpers test a value's kind before taking it and throw Damage through require();
 * parse() catches that, logs it and returns nothing. Reader takes the sections in an order where
 * names are read before others refer to them, so that bone and slot names become indices and
 * attachment names are checked on the spot. The result keeps its own copies and needs neither the
 * JSON document nor the atlas afterwards.
 */
#include "platform/skeleton/SkeletonData.h"

#include "platform/engine/base/Log.h"
#include "platform/skeleton/Atlas.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace spine {
namespace {

using Json = rapidjson::Value;
using Property = Timeline::Property;

// Applies to either sign and includes the limit itself, which keeps every number finite as a
// float.
constexpr double kLargestNumber = 1e6;
constexpr float kShortestAnimation = 0.01f;

constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"x", Property::X},           {"y", Property::Y},           {"rotation", Property::Rotation},
    {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY}, {"alpha", Property::Alpha},
};

/// Carries the first fault out of the reader; it never leaves this file.
struct Damage : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The text completes the log line "damaged skeleton: expected ...", so callers word it as the
// thing that should have been there.
void require(bool holds, std::string_view expected)
{
    if (!holds)
        throw Damage(std::string(expected));
}

float number(const Json& value)
{
    // The kind is tested first, because RapidJSON's getters assert on a value of another kind.
    require(value.IsNumber() && std::abs(value.GetDouble()) <= kLargestNumber, "a number");
    return value.GetFloat();
}

std::string text(const Json& value)
{
    require(value.IsString(), "a text");
    // Passing the length keeps any null characters inside the string.
    return {value.GetString(), value.GetStringLength()};
}

// Callers index into the rows without further checks, so they state here how many items they need.
Json::ConstArray list(const Json& value, size_t leastSize = 0)
{
    require(value.IsArray() && value.Size() >= leastSize, "a list");
    return value.GetArray();
}

Json::ConstObject members(const Json& value)
{
    require(value.IsObject(), "an object");
    return value.GetObject();
}

// Null means that the key is absent. A key whose value is JSON null is still found, and then fails
// the check of whoever reads it. An object that is not one throws.
const Json* findMember(const Json& object, const char* key)
{
    const auto found = members(object).FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

const Json& member(const Json& object, const char* key)
{
    const Json* value = findMember(object, key);
    require(value, key);
    return *value;
}

// The fallback is only for an absent key; a value that is present but is not a number is damage.
float numberOr(const Json& object, const char* key, float fallback)
{
    const Json* value = findMember(object, key);
    return value ? number(*value) : fallback;
}

// Searches only what has been read so far, and gives the first match when names repeat.
template <class Named>
size_t indexOf(const std::vector<Named>& items, const Json& name)
{
    const auto found = std::ranges::find(items, text(name), &Named::name);
    require(found != items.end(), "a bone or slot " + text(name));
    return found - items.begin();
}

/// Reads a list of rows that each start with a time.
template <class ReadRow>
auto readInOrderOfTime(const Json& rows, size_t leastRows, ReadRow readRow)
{
    std::vector<decltype(readRow(list(rows)))> result;
    for (const Json& row : list(rows, leastRows)) {
        // The first row is measured against 0, so negative times are refused. Equal times may
        // follow each other: 0, 0.5, 0.5 passes, while 0.5, 0.2 does not.
        const float earliest = result.empty() ? 0 : result.back().time;
        result.push_back(readRow(list(row, 2)));
        require(result.back().time >= earliest, "keys in order of time");
    }
    return result;
}

// A row is time and value, with two more numbers if it has a curve. Rows of three or of more than
// four items are refused.
Timeline::Key readKey(const Json::ConstArray& row)
{
    Timeline::Key key{number(row[0]), number(row[1]), {}};
    if (row.Size() > 2) {
        require(row.Size() == 4, "a curve");
        key.curve = {number(row[2]), number(row[3])};
    }
    return key;
}

class Reader
{
public:
    // Works once, on a temporary, since it moves the result out. All five sections must be
    // present, even if empty. Attachments come before the slots, skins and animations that name
    // them, bones before slots, and both before the animations that target them.
    SkeletonData read(const Json& root, const Atlas& atlas) &&
    {
        for (const auto& [name, bounds] : members(member(root, "attachments")))
            data_.attachments[text(name)] = readAttachment(list(bounds, 4), atlas, text(name));
        // Each bone is appended only after it has been read, so a parent must stand earlier in the
        // list and a bone cannot be its own parent. Skeleton::placeSlots() depends on this order.
        for (const Json& bone : list(member(root, "bones")))
            data_.bones.push_back(readBone(bone));
        for (const Json& slot : list(member(root, "slots")))
            data_.slots.push_back(readSlot(slot));
        for (const auto& [name, skin] : members(member(root, "skins")))
            data_.skins[text(name)] = readSkin(skin);
        for (const auto& [name, animation] : members(member(root, "animations")))
            data_.animations[text(name)] = readAnimation(text(name), animation);
        // A member is not moved by a plain return, so without std::move this would copy
        // everything.
        return std::move(data_);
    }

private:
    // The attachment's name is also the name of its atlas region. The region is copied, so the
    // atlas may go afterwards.
    static RegionAttachment readAttachment(const Json::ConstArray& bounds, const Atlas& atlas, const std::string& name)
    {
        const ax::Rect* region = atlas.findRegion(name);
        require(region, "an atlas region " + name);
        return {{number(bounds[0]), number(bounds[1]), number(bounds[2]), number(bounds[3])}, *region};
    }

    std::string readAttachmentName(const Json& value) const
    {
        std::string name = text(value);
        // The empty name is allowed and stands for showing nothing. It can never be an attachment,
        // because atlas names are words read from a stream and are not empty.
        require(name.empty() || data_.attachments.contains(name), "an attachment " + name);
        return name;
    }

    BoneData readBone(const Json& bone) const
    {
        const Json* parent = findMember(bone, "parent");
        // A bone without a parent is a root. Left-out numbers give a pose that changes nothing:
        // position and rotation 0, scale 1.
        return {.name = text(member(bone, "name")),
                .parent = parent ? std::optional(indexOf(data_.bones, *parent)) : std::nullopt,
                .setup = {.position = {numberOr(bone, "x", 0), numberOr(bone, "y", 0)},
                          .rotation = numberOr(bone, "rotation", 0),
                          .scale = {numberOr(bone, "scaleX", 1), numberOr(bone, "scaleY", 1)}}};
    }

    SlotData readSlot(const Json& slot) const
    {
        const Json* additive = findMember(slot, "additive");
        // The alpha is not limited here; Skeleton clamps it after the timelines have run. Only a
        // JSON true makes a slot additive.
        return {.name = text(member(slot, "name")),
                .bone = indexOf(data_.bones, member(slot, "bone")),
                .attachment = readAttachmentName(member(slot, "attachment")),
                .alpha = numberOr(slot, "alpha", 1),
                .additive = additive && additive->IsTrue()};
    }

    Skin readSkin(const Json& replacements) const
    {
        Skin skin;
        // Both sides must be known attachments or empty, so a skin can also hide an attachment by
        // mapping it to the empty name.
        for (const auto& [replaced, shown] : members(replacements))
            skin[readAttachmentName(replaced)] = readAttachmentName(shown);
        return skin;
    }

    Animation readAnimation(std::string name, const Json& source) const
    {
        Animation animation;
        animation.name = std::move(name);
        // The duration is read before the events, which are checked against it.
        animation.duration = number(member(source, "duration"));
        require(animation.duration >= kShortestAnimation, "a duration");
        for (const Json& timeline : list(member(source, "timelines"))) {
            // Attachment keys hold names instead of numbers, so they have their own kind of
            // timeline and never reach the table of properties.
            if (text(member(timeline, "property")) == "attachment")
                animation.attachmentTimelines.push_back(readAttachmentTimeline(timeline));
            else
                animation.timelines.push_back(readTimeline(timeline));
        }
        // The list may be empty but not absent. An event exactly at the duration is accepted.
        animation.events = readInOrderOfTime(member(source, "events"), 0, [&](const Json::ConstArray& row) {
            require(number(row[0]) <= animation.duration, "an event within its animation");
            return Event{number(row[0]), text(row[1])};
        });
        return animation;
    }

    Timeline readTimeline(const Json& timeline) const
    {
        const std::string name = text(member(timeline, "property"));
        const auto known = std::ranges::find_if(kProperties, [&](const auto& row) { return row.first == name; });
        require(known != std::end(kProperties), "a property in place of " + name);
        const Json& target = member(timeline, "target");
        return {.property = known->second,
                .target =
                    known->second == Property::Alpha ? indexOf(data_.slots, target) : indexOf(data_.bones, target),
                .keys = readInOrderOfTime(member(timeline, "keys"), 1, readKey)};
    }

    AttachmentTimeline readAttachmentTimeline(const Json& timeline) const
    {
        return {.slot = indexOf(data_.slots, member(timeline, "target")),
                .keys = readInOrderOfTime(member(timeline, "keys"), 1, [&](const Json::ConstArray& row) {
                    return AttachmentTimeline::Key{number(row[0]), readAttachmentName(row[1])};
                })};
    }

    SkeletonData data_;
};

} // namespace

std::optional<SkeletonData> SkeletonData::parse(std::string_view json, const Atlas& atlas)
{
    try {
        rapidjson::Document document;
        // The emptiness test comes first, since an empty view may hold a null pointer. The
        // iterative parser keeps deeply nested text from using up the call stack.
        require(!json.empty() &&
                    !document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size()).HasParseError(),
                "JSON");
        return Reader().read(document, atlas);
    } catch (const Damage& damage) {
        ax::logWarning("damaged skeleton: expected {}", damage.what());
        return std::nullopt;
    }
}

} // namespace spine
