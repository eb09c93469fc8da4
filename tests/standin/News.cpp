/*
 * Answers the news call with items in the caller's language and serves the web page that one of
 * them points to. serveNews sets up the page and takes its address once, and the call's handler
 * keeps a copy of that address. For each call the list is built anew, because the language comes
 * with the call, and itemXml then turns the items into elements of the reply.
 */
#include "standin/News.h"

#include "standin/WebApi.h"

#include <fmt/format.h>

namespace standin {

namespace {

constexpr const char* kRulesPage = "/news/table-rules";

// What the content holds depends on the web flag: the address of a page if it is set, otherwise
// the HTML of the page itself. The time is a bare pointer, so it needs a string literal or other
// text that outlives the item.
struct Item
{
    int type;
    bool web;
    const char* time;
    std::string title;
    std::string content;
};

/// A page of the house's own style: ivory paper and dark ink.
std::string page(const std::string& heading, const std::string& body)
{
    // Doubled braces come out of fmt as single ones, as the CSS needs. The heading and the body go
    // in unescaped, so they have to be valid HTML already. The homepage in Referrals.cpp has its
    // own copy of this style, so a new look has to be made in both places.
    return fmt::format("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
                       "body{{background:#F6F0DF;color:#1E1B1A;font-family:sans-serif;font-size:22px;margin:18px}}"
                       "h2{{color:#C8372D}}</style></head><body><h2>{}</h2>{}</body></html>",
                       heading, body);
}

std::string itemXml(const Item& item)
{
    // Escaping lets a whole HTML page travel as the text of one element; its tags would otherwise
    // be read as part of the reply's XML.
    return fmt::format(R"(<news type="{}" web="{}" time="{}"><title>{}</title><content>{}</content></news>)", item.type,
                       item.web ? 1 : 0, item.time, xmlEscaped(item.title), xmlEscaped(item.content));
}

// Newest first, and the reply keeps this order. The texts given to translated are traditional
// Chinese, simplified Chinese and English, in that order.
std::vector<Item> items(const ApiCall& call, const std::string& rulesAddress)
{
    return {
        {1, false, "2026-12-24",
         call.translated("冬至湯圓賽，自摸加碼", "冬至汤圆赛，自摸加码", "Winter Solstice Cup: self-draws pay double"),
         page(call.translated("冬至湯圓賽", "冬至汤圆赛", "Winter Solstice Cup"),
              call.translated("<p>活動期間，單機與連線牌桌的自摸一律加倍計分。</p><p>每日前十名另得湯圓頭像框。</p>",
                              "<p>活动期间，单机与联网牌桌的自摸一律加倍计分。</p><p>每日前十名另得汤圆头像框。</p>",
                              "<p>Until the end of the month every self-drawn win, offline or online, scores double."
                              "</p><p>The ten best players of each day also get a rice-ball frame for their picture."
                              "</p>"))},
        {2, true, "2026-12-20", call.translated("連線牌桌規則更新", "联网牌桌规则更新", "Online table rules updated"),
         rulesAddress},
        {2, false, "2026-12-15", call.translated("伺服器例行維護", "服务器例行维护", "Routine server maintenance"),
         page(call.translated("例行維護", "例行维护", "Routine maintenance"),
              call.translated("<p>每週二清晨五點至六點維護，期間無法進入連線牌桌。</p>",
                              "<p>每周二清晨五点至六点维护，期间无法进入联网牌桌。</p>",
                              "<p>Every Tuesday from 5 to 6 in the morning the online tables are closed for "
                              "maintenance.</p>"))},
    };
}

} // namespace

void serveNews(WebApi& api)
{
    const std::string rulesAddress = api.server().url(kRulesPage);
    // The page answers a plain web request and ignores its fields, so it is in English whatever
    // the language of the news call was.
    api.server().serve(kRulesPage, [](const WebRequest&) {
        return WebReply{.body = page("Table rules",
                                     "<p>A player who leaves a running table may not sit at it again for a minute."
                                     "</p><p>Eight flowers win at once, whatever is on the table.</p>"),
                        .contentType = "text/html; charset=utf-8"};
    });
    // The address is captured by value because the handler is called after serveNews has returned
    // and its locals are gone.
    api.answer("U14", [rulesAddress](const ApiCall& call) {
        std::string children;
        for (const Item& item : items(call, rulesAddress))
            children += itemXml(item);
        return resultXml(children);
    });
}

} // namespace standin
