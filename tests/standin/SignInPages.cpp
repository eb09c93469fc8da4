/*
 * Plays the sign-in pages of three providers and the poll that asks how a sign-in ended. A page
 * first shows a form; sending it stores a name or a refusal under the session, and U36 reads that
 * entry back. The pages and the poll share one SignIns object, and the session text is all that
 * links them.
 */
#include "standin/SignInPages.h"

#include "standin/StandIn.h"

#include <fmt/core.h>

namespace standin {

namespace {

struct Provider
{
    const char* setting;
    const char* path;
    const char* name;
};

constexpr Provider kProviders[] = {
    {"OAUTH_GG", "/signin/google", "Google"},
    {"OAUTH_FB", "/signin/facebook", "Facebook"},
    {"OAUTH_AP", "/signin/apple", "Apple"},
};

// Goes through fmt, so the braces of the CSS are doubled; {0} is the title, used twice, and {1}
// the body.
constexpr const char* kPage = R"(<!DOCTYPE html><meta charset="utf-8"><title>{0}</title>
<style>
body {{ margin: 12vh auto; max-width: 26em; padding: 2em; font: 18px sans-serif; text-align: center; color: #1E1B1A;
        background: #F6F0DF; border: 3px solid #E2B04A; border-radius: 16px }}
html {{ background: #0F5A45 }}
input, button {{ font: inherit; margin: .4em; padding: .4em 1em }}
</style>
<h1>{0}</h1>{1})";

// Without an action or method the browser sends the fields as a new query to the page's own
// address. That replaces the old query, so session and language travel on as hidden inputs.
constexpr const char* kForm = R"(<p>{}</p><form>
<input type="hidden" name="session" value="{}"><input type="hidden" name="l" value="{}">
<input name="name" value="guest" required autofocus><br>
<button>{}</button><button name="refuse" value="1" formnovalidate>{}</button></form>)";

/// The finished sign-ins: for each session the name that was given, or an empty one for a refusal.
class SignIns
{
public:
    WebReply page(const Provider& provider, const WebRequest& request)
    {
        const ApiCall query{.fields = request.fields};
        const std::string title = provider.name + query.translated(" 登入（測試）", " 登录（测试）", " sign-in (test)");
        const bool refused = query.fields.contains("refuse");
        // The refuse button sends the name field along with its own, so refuse is looked at
        // separately and outweighs the name.
        const std::string body = refused || query.fields.contains("name") ? finish(query, refused) : form(query);
        return {.body = fmt::format(kPage, title, body), .contentType = "text/html"};
    }

    std::string poll(const ApiCall& call)
    {
        const std::scoped_lock lock(mutex_);
        const auto found = names_.find(call.text("session"));
        // No entry yet means the player has not finished, and the client gets state 0. Entries are
        // not removed by a poll, so asking again gives the same result.
        if (found == names_.end())
            return resultXml(xmlElement("state", "0"));
        const std::string& name = found->second;
        if (name.empty())
            return resultXml(xmlElement("state", "1") + xmlElement("code", "0"));
        return resultXml(xmlElement("state", "1") + xmlElement("code", "1") + xmlElement("id", name) +
                         xmlElement("email", name + "@example.com"));
    }

private:
    static std::string form(const ApiCall& query)
    {
        return fmt::format(kForm,
                           query.translated("這是本機的測試頁面，輸入任何名字即可。",
                                            "这是本机的测试页面，输入任何名字即可。",
                                            "This is a local test page. Any name will do."),
                           xmlEscaped(query.text("session")), query.number("l"),
                           query.translated("登入", "登录", "Sign in"), query.translated("拒絕", "拒绝", "Refuse"));
    }

    std::string finish(const ApiCall& query, bool refused)
    {
        const std::scoped_lock lock(mutex_);
        // A later answer for the same session replaces the earlier one. The empty string is
        // reserved for a refusal, which is how poll tells the two apart.
        names_[query.text("session")] = refused ? "" : query.text("name");
        return query.translated("<p>請回到遊戲。</p>", "<p>请回到游戏。</p>", "<p>Please go back to the game.</p>");
    }

    std::mutex mutex_;
    Fields names_;
};

} // namespace

void serveSignInPages(StandIn& standIn)
{
    const auto signIns = std::make_shared<SignIns>();
    WebServer& server = standIn.api.server();
    for (const Provider& provider : kProviders) {
        // The reference to provider stays valid because kProviders has static storage; the shared
        // pointer keeps the one SignIns alive as long as a handler holds it.
        server.serve(provider.path,
                     [signIns, &provider](const WebRequest& request) { return signIns->page(provider, request); });
        standIn.settings[provider.setting] = server.url(provider.path);
    }
    standIn.api.answer("U36", [signIns](const ApiCall& call) { return signIns->poll(call); });
}

} // namespace standin
