/*
 * Reports and pays out referral bonuses through one API call, and serves a web page that invites
 * friends. The call's "type" selects the general information, the number of waiting bonuses or a
 * claim; a claim lowers that number and, for a logged-in caller, adds points in Members. The
 * methods record, update and invitationLink give other code access to the same record, and mutex_
 * guards it throughout.
 */
#include "standin/Referrals.h"

#include "standin/Members.h"

#include <fmt/format.h>

namespace standin {

namespace {

constexpr int kNothingToClaim = 2;
constexpr int kUnknownType = 3;

// The ApiCall is needed for its choice of language alone.
std::string homepage(const ApiCall& call)
{
    return fmt::format("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
                       "body{{background:#F6F0DF;color:#1E1B1A;font-family:sans-serif;font-size:22px;margin:18px}}"
                       "h2{{color:#C8372D}}</style></head><body><h2>{}</h2>{}</body></html>",
                       call.translated("邀請好友一起打牌", "邀请好友一起打牌", "Bring your friends to the table"),
                       call.translated("<p>好友用你的推薦碼註冊後，你就能領取點數。</p><p>邀請越多，獎勵越多。</p>",
                                       "<p>好友用你的推荐码注册后，你就能领取点数。</p><p>邀请越多，奖励越多。</p>",
                                       "<p>Once a friend signs up with your code, you can claim points for them.</p>"
                                       "<p>The more friends, the more points.</p>"));
}

} // namespace

Referrals::Referrals(WebApi& api, Members& members) : api_(api)
{
    // The page is in the language of the caller who was given its address.
    api.server().serve(kHomepage, [](const WebRequest& request) {
        // A web request is no ApiCall, so one is made from its fields; the "l" among them is what
        // the Information reply put into the address.
        return WebReply{.body = homepage(ApiCall{.fields = request.fields}), .contentType = "text/html; charset=utf-8"};
    });
    // The handler captures this and members, so both must outlive it, and this object must stay at
    // its address.
    api.answer("U31", [this, &members](const ApiCall& call) {
        // Held for the whole call, and a claim takes the lock of Members inside it. Code that
        // holds the Members lock, such as a forCaller handler, must therefore not call into
        // Referrals: two threads that take the locks in opposite order could block each other for
        // good.
        const std::scoped_lock lock(mutex_);
        switch (call.number("type")) {
        case Information:
            return resultXml(xmlElement("count", std::to_string(record_.referred)) +
                             xmlElement("referrer", record_.code) +
                             xmlElement("homepage", api_.server().url(kHomepage) + "?l=" + call.text("l")) +
                             xmlElement("url", linkFor(record_.code)));
        // Here "rid" is a referral code, and a code other than the record's own has 0 waiting. In
        // a claim the same field is the number of bonuses to pay out.
        case Count:
            return resultXml(
                xmlElement("count", call.text("rid") == record_.code ? std::to_string(record_.waiting) : "0") +
                fmt::format(R"(<rate online="{}" offline="{}"/>)", record_.onlineRate, record_.offlineRate));
        case Claim:
            break;
        default:
            return refusalXml("Unknown type", kUnknownType);
        }
        // With 3 bonuses waiting, claims of 0 and 4 are refused, and a claim of 2 leaves 1. The
        // upper bound also keeps the cast to int below from losing anything.
        const int64_t claimed = call.number("rid");
        if (claimed < 1 || claimed > record_.waiting)
            return refusalXml(
                call.translated("沒有可以領取的獎勵。", "没有可以领取的奖励。", "There is nothing to claim."),
                kNothingToClaim);
        record_.waiting -= static_cast<int>(claimed);
        std::string children = xmlElement("redeem", std::to_string(record_.waiting));
        // With a valid key the online rate applies, and the new total is stored and sent back: at
        // a rate of 500, 2 bonuses add 1000 points. Without one the offline rate applies, and the
        // reply gives just the amount, as there is no member here to credit.
        if (const std::optional<Member> member = members.findByKey(call.text("lkey"))) {
            const int64_t points = member->points + claimed * record_.onlineRate;
            members.update(member->id, [points](Member& caller) { caller.points = points; });
            children += xmlElement("addpoint", std::to_string(claimed * record_.onlineRate)) +
                        xmlElement("point", std::to_string(points));
        } else {
            children += xmlElement("addpoint", std::to_string(claimed * record_.offlineRate));
        }
        return resultXml(children);
    });
}

// Returns a copy, which later claims do not change.
ReferralRecord Referrals::record() const
{
    const std::scoped_lock lock(mutex_);
    return record_;
}

// The lock is held while change runs, so an API call sees the record from before or after it,
// never half changed.
void Referrals::update(const std::function<void(ReferralRecord&)>& change)
{
    const std::scoped_lock lock(mutex_);
    change(record_);
}

std::string Referrals::invitationLink() const
{
    const std::scoped_lock lock(mutex_);
    return linkFor(record_.code);
}

// Takes no lock, as it reads just its argument and api_, so callers can use it while they hold
// mutex_. The code goes into the query as it stands and must not contain characters that need
// encoding.
std::string Referrals::linkFor(const std::string& code) const
{
    return api_.server().url("/join?code=" + code);
}

} // namespace standin
