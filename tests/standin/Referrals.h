#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace standin {

class Members;
class WebApi;

/// What the server knows of the friends whom one referral code has brought in.
struct ReferralRecord
{
    std::string code = "ZM2046";
    /// Every friend who signed up with the code.
    int referred = 5;
    /// Those of them whose bonus has yet to be claimed.
    int waiting = 3;
    /// Points for each claimed friend, to a member and to an offline player.
    int onlineRate = 100;
    int offlineRate = 50;
};

/// Answers the referral calls: the code with its link and homepage, how many bonuses wait, and their claim. A member
/// who claims gets the points at the server; an offline player is told how many to add.
class Referrals
{
public:
    enum Type { Information = 1, Count = 3, Claim = 5 };

    static constexpr const char* kHomepage = "/referrals";

    Referrals(WebApi& api, Members& members);

    ReferralRecord record() const;
    void update(const std::function<void(ReferralRecord&)>& change);
    /// Where a friend signs up with the code.
    std::string invitationLink() const;

private:
    std::string linkFor(const std::string& code) const;

    mutable std::mutex mutex_;
    ReferralRecord record_;
    WebApi& api_;
};

} // namespace standin
