/*
 * Converts the sign-in records to and from message text and computes the answer to a challenge.
 * Each record has one list of fields that its `parse` and `build` share, so both use the same
 * order. A message with too few fields makes `parse` return false and leaves the record as it was;
 * the code is read but not checked.
 */
#include "rules/LoginMsg.h"

#include "foundation/core/Digest.h"
#include "foundation/core/FormatText.h"
#include "rules/MsgFields.h"

namespace {

// The fields of each record, in the order in which they travel.
constexpr auto kValueFields = [](auto& m) { return std::tie(m.code, m.value); };
constexpr auto kRequestFields = [](auto& m) {
    return std::tie(m.code, m.memberId, m.prompt, m.osCode, m.loginKey, m.deviceId, m.version, m.edition, m.country);
};
constexpr auto kAnswerFields = [](auto& m) { return std::tie(m.code, m.answer); };
// The last field carries nothing: it is skipped when read and written as 0, yet a message without
// it is refused.
constexpr auto kOkFields = [](auto& m) {
    return std::tie(m.code, m.memberId, m.userNumber, m.points, wire::unused<1>);
};
constexpr auto kFailFields = [](auto& m) { return std::tie(m.code, m.error, m.text); };

} // namespace

bool LoginMsgValue::parse(const std::string& message)
{
    return wire::read(*this, message, kValueFields, wire::Width::Bits32);
}

std::string LoginMsgValue::build() const
{
    return wire::write(kValueFields(*this));
}

bool LoginMsgRequest::parse(const std::string& message)
{
    return wire::read(*this, message, kRequestFields, wire::Width::Bits32);
}

std::string LoginMsgRequest::build() const
{
    return wire::write(kRequestFields(*this));
}

bool LoginMsgAnswer::parse(const std::string& message)
{
    return wire::read(*this, message, kAnswerFields, wire::Width::Bits32);
}

std::string LoginMsgAnswer::build() const
{
    return wire::write(kAnswerFields(*this));
}

bool LoginMsgOk::parse(const std::string& message)
{
    return wire::read(*this, message, kOkFields, wire::Width::Bits32);
}

std::string LoginMsgOk::build() const
{
    return wire::write(kOkFields(*this));
}

bool LoginMsgFail::parse(const std::string& message)
{
    return wire::read(*this, message, kFailFields, wire::Width::Bits32);
}

std::string LoginMsgFail::build() const
{
    return wire::write(kFailFields(*this));
}

std::string handshakeAnswer(std::string_view pattern, uint32_t challenge)
{
    // The challenge is formatted as a signed number, so 4294967295 enters the text as -1. Another
    // signedness would give a different digest for large challenges.
    return md5Hex(formatText(pattern, static_cast<int32_t>(challenge)));
}
