/*
 * Builds a frame by prefixing, scrambling and Base64 encoding a payload, and undoes the steps in
 * reverse, reporting undecodable bytes apart from a missing tag.
 */
#include "foundation/core/Frame.h"

#include "foundation/core/Scrambler.h"
#include "platform/engine/base/Base64.h"
#include "platform/engine/base/RandomHelper.h"

#include <fmt/core.h>

namespace {

constexpr size_t kPrefixLength = 4;
constexpr std::string_view kTag = "MW";
constexpr size_t kHeaderLength = kPrefixLength + kTag.size();

} // namespace

std::string wrapFrame(std::string_view payload)
{
    // Padding keeps the prefix at four digits, as 42 gives "002a", so the tag starts at 4 and the
    // payload at 6.
    ax::Data frame(fmt::format("{:04x}{}{}", ax::RandomHelper::random_int(0, 0xFFFF), kTag, payload));
    scrambleBytes(frame.bytes());
    return ax::base64Encode(frame.bytes());
}

UnwrappedFrame unwrapFrame(std::string_view frame)
{
    ax::Data bytes = ax::base64Decode(frame);
    if (bytes.empty())
        return {.fault = FrameFault::Undecodable};
    unscrambleBytes(bytes.bytes());
    // The size is tested first because `substr` throws when its offset lies past the end.
    if (bytes.size() < kHeaderLength || !bytes.text().substr(kPrefixLength).starts_with(kTag))
        return {.fault = FrameFault::Untagged};
    return {.payload = std::string(bytes.text().substr(kHeaderLength))};
}
