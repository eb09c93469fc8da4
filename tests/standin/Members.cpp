/*
 * Keeps the members and their log-in keys in memory for the services that share them. Lookups
 * return copies, while update and forCaller give a callback a reference to the stored record and
 * hold the lock while it runs. A key from logIn leads through loginKeys_ to a member id, and
 * forCaller follows that path to find a handler's caller. The mutex has to be recursive because
 * such callbacks, and findByKey, call other methods of the class while it is held.
 */
#include "standin/Members.h"

#include "foundation/core/Text.h"
#include "platform/desktop/Machine.h"
#include "standin/Referrals.h"

#include <fmt/format.h>

namespace standin {

namespace {

constexpr int kSessionLost = -4;
// The character on offer can be bought; once a coin pack has been bought, it can be claimed.
constexpr int kRoleOffered = 0;

/// Turns the referrals on with the code whose bonuses wait, and asks for a rating at once.
std::string showcaseSettings()
{
    return fmt::format(R"(<referrersystem enable="true"/><myreferrer id="{}"/><rating show="1" day="60"/>)",
                       ReferralRecord().code);
}

} // namespace

// The order matters: add counts ids up from kDemoId, so "demo" must come first to get 1001;
// "demo2" gets 1002 and "showcase" 1003.
Members::Members()
{
    add({.account = kDemoAccount,
         .password = kDemoPassword,
         .points = 128000,
         .coins = 300,
         .role = 1,
         .level = 6,
         .records = {{"Hands", "212"}, {"Wins", "57"}, {"Self-drawn", "19"}, {"Best score", "36 tai"}},
         .pointTrack = "1d4c0,1c520,1c520,1e848,1f400",
         .bestCards = "1766966400@8@61,62-3,1-11,11,11,11,12,13,14,21,21&1766880000@5@65--31,32,33,41,41"});
    add({.account = kSecondAccount, .password = kDemoPassword, .points = 86000, .coins = 50, .role = 2, .level = 4});
    add({.account = kShowcaseAccount,
         .password = kDemoPassword,
         .points = 64000,
         .coins = 120,
         .role = 3,
         .level = 9,
         .purchaseOfferState = kRoleOffered,
         .registerPrompt = true,
         .remoteSettings = showcaseSettings()});
}

// The id follows from the number of members, so it is unique as long as none is ever removed: with
// three stored, the next is 1004. An id set by the caller is overwritten.
uint32_t Members::add(Member member)
{
    const std::scoped_lock lock(mutex_);
    const uint32_t id = kDemoId + static_cast<uint32_t>(members_.size());
    member.id = id;
    members_.emplace(id, std::move(member));
    return id;
}

bool Members::update(uint32_t id, const std::function<void(Member&)>& change)
{
    const std::scoped_lock lock(mutex_);
    const auto found = members_.find(id);
    if (found == members_.end())
        return false;
    // The reference must not be kept after change returns, since the lock no longer covers it
    // then.
    change(found->second);
    return true;
}

std::optional<Member> Members::find(uint32_t id) const
{
    const std::scoped_lock lock(mutex_);
    const auto found = members_.find(id);
    return found == members_.end() ? std::nullopt : std::optional(found->second);
}

// Walks through the map, which is keyed by id; if two accounts matched, the lower id would win.
std::optional<Member> Members::findByAccount(std::string_view account) const
{
    const std::scoped_lock lock(mutex_);
    for (const auto& [id, member] : members_) {
        if (compareNoCase(member.account, account) == 0)
            return member;
    }
    return std::nullopt;
}

std::optional<Member> Members::findByKey(const std::string& loginKey) const
{
    const std::scoped_lock lock(mutex_);
    const auto found = loginKeys_.find(loginKey);
    return found == loginKeys_.end() ? std::nullopt : find(found->second);
}

std::vector<Member> Members::all() const
{
    const std::scoped_lock lock(mutex_);
    std::vector<Member> list;
    for (const auto& [id, member] : members_)
        list.push_back(member);
    return list;
}

// Dropping the old key first leaves a member with one key at most, so a second client that logs in
// as the same member ends the first one's session. The id is not checked here: it must exist, or
// the lookup with "at" in forCaller would throw for the new key.
std::string Members::logIn(uint32_t id)
{
    const std::scoped_lock lock(mutex_);
    std::erase_if(loginKeys_, [id](const auto& entry) { return entry.second == id; });
    return loginKeys_.emplace(createUuidText(), id).first->first;
}

void Members::logOut(const std::string& loginKey)
{
    const std::scoped_lock lock(mutex_);
    loginKeys_.erase(loginKey);
}

// The lock is held while the handler runs, so no other thread can come between what it checks and
// what it changes; the check for a taken name in Profile.cpp relies on this. The returned function
// captures this, so the Members object must outlive it and stay at its address.
WebApi::Handler Members::forCaller(Handler handler)
{
    return [this, handler = std::move(handler)](const ApiCall& call) {
        const std::scoped_lock lock(mutex_);
        const auto found = loginKeys_.find(call.text("lkey"));
        if (found != loginKeys_.end())
            return handler(call, members_.at(found->second));
        return refusalXml(call.translated("請重新登入。", "请重新登录。", "Please log in again."), kSessionLost);
    };
}

} // namespace standin
