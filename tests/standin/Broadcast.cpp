/*
 * Registers two web API answers that share one clock element: U01 adds a ticker line in the
 * caller's language, while U07 carries the time alone.
 */
#include "standin/Broadcast.h"

#include "foundation/core/Function.h"
#include "standin/WebApi.h"

#include <fmt/core.h>

namespace standin {

namespace {

// Formatted with a plain {} below, so the attribute carries it in decimal: 0xE2B04A goes out as
// 14856266.
constexpr int kGold = 0xE2B04A;

std::string serverTime()
{
    return xmlElement("time", std::to_string(Function::nowSeconds()));
}

} // namespace

void serveBroadcast(WebApi& api)
{
    api.answer("U01", [](const ApiCall& call) {
        const std::string line = call.translated("這是本機的測試伺服器，結束後不會保留任何資料。",
                                                 "这是本机的测试服务器，结束后不会保留任何数据。",
                                                 "This is a local test server. It keeps nothing when it stops.");
        return resultXml(serverTime() +
                         fmt::format("<marquee color=\"{}\">{}</marquee>", kGold, xmlElement("text", line)));
    });
    api.answer("U07", [](const ApiCall&) { return resultXml(serverTime()); });
}

} // namespace standin
