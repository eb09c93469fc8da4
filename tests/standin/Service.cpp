/*
 * Answers two web API calls, U05 with a message for customer service and U29 with a prize
 * registration. Each handler checks the fields it needs and refuses when one is missing. The text
 * itself is not stored here; the one lasting effect is the caller's cleared registerPrompt.
 */
#include "standin/Service.h"

#include "standin/Members.h"

namespace standin {

namespace {

enum PrizeKind { PersonalData = 0, Points = 1 };

constexpr const char* kPrizeFields[] = {"name", "tel", "icno", "address", "email"};

/// A message needs a topic, a way to answer and a text; the picture is optional.
std::string takeMessage(const ApiCall& call)
{
    if (call.number("type") < 1 || call.text("contact").empty() || call.text("content").empty())
        return refusalXml(call.translated("訊息不完整。", "消息不完整。", "The message is incomplete."));
    return resultXml();
}

std::string registerPrize(const ApiCall& call, Member& caller)
{
    const int64_t kind = call.number("type");
    if (kind == PersonalData) {
        for (const char* field : kPrizeFields) {
            if (call.text(field).empty())
                return refusalXml(call.translated("資料不完整。", "信息不完整。", "Some details are missing."));
        }
    } else if (kind != Points) {
        return refusalXml("Unknown type");
    }
    // Reached only past the refusals above, so an incomplete registration leaves the prompt as it
    // was.
    caller.registerPrompt = false;
    return resultXml(
        xmlElement("msg", call.translated("已收到您的登記。", "已收到您的登记。", "Your registration is in.")));
}

} // namespace

void serveService(WebApi& api, Members& members)
{
    api.answer("U05", takeMessage);
    api.answer("U29", members.forCaller(registerPrize));
}

} // namespace standin
