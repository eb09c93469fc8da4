#pragma once

#include "standin/WebApi.h"

#include <optional>

namespace standin {

struct Member
{
    /// Given by `Members::add`.
    uint32_t id = 0;
    std::string account;
    /// Empty for a member who signs in through a browser.
    std::string password;
    int64_t points = 50000;
    int64_t coins = 0;
    int role = 1;
    int level = 1;
    std::vector<int> extraRoles;
    /// Of the character that can be bought; -1 for no offer.
    int purchaseOfferState = -1;
    /// The online menu offers the prize-exchange registration.
    bool registerPrompt = false;
    /// Elements of the start-up broadcast that come with the member's log-in reply, and so hold for the rest of the
    /// client's run, such as the referral switch.
    std::string remoteSettings;
    /// The member information: rows of {label, value}, the points history in hexadecimal, and the best hands.
    std::vector<std::pair<std::string, std::string>> records;
    std::string pointTrack;
    std::string bestCards;
    /// The bytes of the picture that the member uploaded; empty for none.
    std::string picture;
};

/// The members that all the stand-in's services share, kept in memory. Safe from any thread.
class Members
{
public:
    // The members that are there from the start: two, so that two clients can meet, and one whose log-in brings every
    // offer and prompt of the online menu, so that each of them can be seen.
    static constexpr uint32_t kDemoId = 1001;
    static constexpr const char* kDemoAccount = "demo";
    static constexpr const char* kSecondAccount = "demo2";
    static constexpr const char* kShowcaseAccount = "showcase";
    static constexpr const char* kDemoPassword = "mahjong";

    /// Gives the reply's XML, and may change the caller's record. It runs under the store's recursive lock.
    using Handler = std::function<std::string(const ApiCall&, Member& caller)>;

    Members();

    /// Gives the new member's id.
    uint32_t add(Member member);
    /// False when there is no such member.
    bool update(uint32_t id, const std::function<void(Member&)>& change);

    std::optional<Member> find(uint32_t id) const;
    /// Ignores letter case.
    std::optional<Member> findByAccount(std::string_view account) const;
    std::optional<Member> findByKey(const std::string& loginKey) const;
    std::vector<Member> all() const;

    /// Gives a new log-in key; the member's earlier one stops working.
    std::string logIn(uint32_t id);
    void logOut(const std::string& loginKey);

    /// For a call that needs a log-in: `api.answer("U30", members.forCaller(...))`. Without a valid "lkey" it answers
    /// that the session is lost.
    WebApi::Handler forCaller(Handler handler);

private:
    mutable std::recursive_mutex mutex_;
    std::map<uint32_t, Member> members_;
    std::map<std::string, uint32_t> loginKeys_;
};

} // namespace standin
