/*
 * Sells coins through web pages and spends them through the web API, both on the same member
 * records. The shop page links to the buy address, which credits the member and redirects to the
 * return address with the outcome in the query. A purchase also moves an open character offer to
 * claimable, and U35 then turns that into an owned role. U10 either lists the exchange rates or
 * trades coins for points.
 */
#include "standin/Coins.h"

#include "standin/StandIn.h"

#include <fmt/format.h>

namespace standin {

namespace {

constexpr const char* kPagePath = "/payment";
constexpr const char* kBuyPath = "/payment/buy";
constexpr const char* kReturnPath = "/payment/return";
constexpr const char* kStickerPath = "/stickers/little-long";
constexpr int kPacks[] = {50, 100, 300};
constexpr int kUnknownMember = 3;
constexpr int kOfferedRole = 20;
// The states of the character on offer.
constexpr int kNoOffer = -1;
constexpr int kOffered = 0;
constexpr int kClaimable = 1;

struct Exchange
{
    int coins;
    int64_t points;
};

constexpr Exchange kExchanges[] = {{100, 10'000}, {300, 33'000}, {1'000, 120'000}};

// A fmt format string, so the braces of the style sheet are doubled and come out single. {0} is
// the title, used twice, {1} the paragraph, and {2} markup inserted as it stands, which may be
// empty.
constexpr const char* kPage = R"(<!DOCTYPE html><meta charset="utf-8"><title>{0}</title>
<style>
html {{ background: #0F5A45 }}
body {{ margin: 6vh auto; max-width: 30em; padding: 1.5em 2em; font: 20px sans-serif; text-align: center;
        color: #1E1B1A; background: #F6F0DF; border: 3px solid #E2B04A; border-radius: 16px }}
h1 {{ color: #C8372D; font-size: 30px }}
a.pack {{ display: block; margin: .6em auto; padding: .5em; max-width: 14em; text-decoration: none; color: #F6F0DF;
          background: #3A1512; border: 2px solid #E2B04A; border-radius: 10px }}
a.leave {{ color: #3A1512 }}
</style>
<h1>{0}</h1><p>{1}</p>{2})";

WebReply html(std::string body)
{
    return {.body = std::move(body), .contentType = "text/html; charset=utf-8"};
}

WebReply page(const WebRequest& request)
{
    const ApiCall query{.fields = request.fields};
    std::string packs;
    for (const int coins : kPacks) {
        // The label is formatted on its own first, with fmt::runtime because its text is picked by
        // language at run time and cannot be checked at compile time. For member 7 and the pack of
        // 50, the browser follows /payment/buy?u=7&coins=50.
        packs += fmt::format(R"(<a class="pack" id="pack{0}" href="{1}?u={2}&amp;coins={0}">{3}</a>)", coins, kBuyPath,
                             query.number("u"),
                             fmt::format(fmt::runtime(query.translated("{} 金幣", "{} 金币", "{} coins")), coins));
    }
    // Leaving goes straight to the return address in the shape of a failed purchase, without
    // passing through buy, so no member changes.
    packs += fmt::format(R"(<p><a class="leave" id="leave" href="{}?APP=OK&amp;failed=Cancelled&amp;err=1">{}</a></p>)",
                         kReturnPath, query.translated("不買了", "不买了", "No, thanks"));
    return html(
        fmt::format(kPage, query.translated("購買金幣（測試）", "购买金币（测试）", "Buy coins (test)"),
                    query.translated("這是本機的測試商店，不會收取任何費用。", "这是本机的测试商店，不会收取任何费用。",
                                     "This is a local test shop. Nothing is charged."),
                    packs));
}

/// Adds the coins and sends the browser to the return address, as the real service does once it has been paid.
WebReply buy(Members& members, const WebRequest& request)
{
    const ApiCall query{.fields = request.fields};
    const int coins = static_cast<int>(query.number("coins"));
    int64_t balance = 0;
    // Coins and offer change within one update, which also copies the new balance out for the
    // redirect.
    const bool known = members.update(static_cast<uint32_t>(query.number("u")), [&](Member& member) {
        member.coins += coins;
        balance = member.coins;
        // Any pack pays for the character on offer.
        if (member.purchaseOfferState == kOffered)
            member.purchaseOfferState = kClaimable;
    });
    // A member with 20 coins who buys 100 is sent on with success=Thanks&add=100&now=120, an
    // unknown one with failed=Unknown&err=3. APP=OK stands in both, so it does not tell them
    // apart.
    const std::string outcome = known ? fmt::format("success=Thanks&add={}&now={}", coins, balance)
                                      : fmt::format("failed=Unknown&err={}", kUnknownMember);
    return {.status = 302, .location = fmt::format("{}?APP=OK&{}", kReturnPath, outcome)};
}

std::string exchangeTable(const Member& member)
{
    std::string children =
        xmlElement("coin", std::to_string(member.coins)) + xmlElement("point", std::to_string(member.points));
    for (const Exchange& entry : kExchanges)
        children += fmt::format(R"(<exchange coin="{}" point="{}"/>)", entry.coins, entry.points);
    return resultXml(children);
}

std::string exchange(const ApiCall& call, Member& member)
{
    if (call.number("act") == 0)
        return exchangeTable(member);
    const int64_t coins = call.number("coin");
    const Exchange* entry = nullptr;
    // The amounts in the table differ from each other, so at most one entry matches; without a
    // match the pointer stays null and the request is refused.
    for (const Exchange& each : kExchanges)
        entry = each.coins == coins ? &each : entry;
    if (!entry)
        return refusalXml(call.translated("沒有這個兌換項目。", "没有这个兑换项目。", "There is no such exchange."));
    // Checked before anything is taken, so a refusal leaves the member as it was. With 350 coins,
    // trading 300 leaves 50 and adds 33,000 points.
    if (member.coins < coins)
        return refusalXml(call.translated("金幣不足。", "金币不足。", "You do not have enough coins."));
    member.coins -= coins;
    member.points += entry->points;
    return resultXml(xmlElement("coin", std::to_string(member.coins)) +
                     xmlElement("point", std::to_string(member.points)) +
                     xmlElement("addpoint", std::to_string(entry->points)));
}

// Grants the role only from the claimable state, which a purchase sets. The state then moves to
// kNoOffer, so a second claim is refused and the role is added once per purchase offer.
std::string claimRole(const ApiCall& call, Member& member)
{
    if (call.number("role") != kOfferedRole || member.purchaseOfferState != kClaimable)
        return refusalXml(
            call.translated("目前沒有可以領取的角色。", "目前没有可以领取的角色。", "There is no character to claim."));
    member.purchaseOfferState = kNoOffer;
    member.extraRoles.push_back(kOfferedRole);
    return resultXml();
}

} // namespace

void serveCoins(StandIn& standIn)
{
    WebServer& server = standIn.api.server();
    server.serve(kPagePath, [](const WebRequest& request) { return page(request); });
    // Holds the members by reference, so they must outlive any request that the server may still
    // handle.
    server.serve(kBuyPath, [&members = standIn.members](const WebRequest& request) { return buy(members, request); });
    // Shows the same text after a purchase, a failure or a cancellation; the outcome is only in
    // the address.
    server.serve(kReturnPath, [](const WebRequest& request) {
        const ApiCall query{.fields = request.fields};
        return html(fmt::format(kPage, query.translated("購買金幣", "购买金币", "Buy coins"),
                                query.translated("請回到遊戲。", "请回到游戏。", "Please go back to the game."), ""));
    });
    standIn.settings["MYCARD"] = server.url(kPagePath);
    server.serve(kStickerPath, [](const WebRequest& request) {
        const ApiCall query{.fields = request.fields};
        return html(
            fmt::format(kPage, query.translated("小龍貼圖", "小龙贴图", "Little Long stickers"),
                        query.translated("十六張小龍的表情貼圖，在聊天時使用。", "十六张小龙的表情贴图，在聊天时使用。",
                                         "Sixteen stickers of Little Long for your chats."),
                        ""));
    });
    standIn.settings["STICKER_URL"] = server.url(kStickerPath);
    standIn.api.answer("U10", standIn.members.forCaller(exchange));
    standIn.api.answer("U35", standIn.members.forCaller(claimRole));
}

} // namespace standin
