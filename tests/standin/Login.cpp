/*
 * Checks log-ins against the shared Members store and answers with a fresh log-in key and the
 * member's data. Accounts picks the check by the kind of log-in: account and password, a device
 * bound earlier, or an identity from a sign-in provider, for which it adds a member the first
 * time. The successful paths meet in admit, which has Members issue the key and loginReply write
 * the answer. Later calls send that key back as "lkey", until a log-out or the member's next
 * log-in ends it.
 */
#include "standin/Login.h"

#include "foundation/MemberState.h"
#include "platform/desktop/Machine.h"
#include "standin/SignInPages.h"
#include "standin/StandIn.h"

#include <fmt/format.h>

namespace standin {

namespace {

constexpr int kUnknownCode = 2;
constexpr int kWrongPassword = 1001;
constexpr int kUnknownIdentity = 1002;
constexpr size_t kNewPasswordLength = 8;

/// Who is behind each way of logging in. The API runs one handler at a time, so it needs no lock.
class Accounts
{
public:
    explicit Accounts(Members& members) : members_(members) {}

    // A code log-in looks at the device id alone, so it works once bindDevice has linked that
    // device. An unlinked device and an unknown kind share the refusal at the end.
    std::string logIn(const ApiCall& call)
    {
        switch (static_cast<LoginKind>(call.number("lty"))) {
        case LoginKind::Account:
            return logInByPassword(call);
        case LoginKind::Code:
            if (const auto device = devices_.find(call.text("did")); device != devices_.end())
                return admit(device->second);
            break;
        case LoginKind::Facebook:
        case LoginKind::Google:
        case LoginKind::Apple:
            // The kind is part of the key, so the same "acc" from two providers belongs to two
            // members.
            return admit(memberOfIdentity(call.text("lty") + ":" + call.text("acc")));
        default:
            break;
        }
        return refusalXml(call.translated("這台裝置尚未綁定帳號。", "这台设备尚未绑定账号。",
                                          "This device is not linked to an account."),
                          kUnknownIdentity);
    }

    // Creates the account without logging it in: the client gets the name and the password and has
    // to send them in a log-in call of its own.
    std::string registerMember()
    {
        const Member member{.account = freeAccount(), .password = createUuidText().substr(0, kNewPasswordLength)};
        members_.add(member);
        return resultXml(xmlElement("acc", member.account) + xmlElement("pw", member.password));
    }

    // Links the device to the demo member, replacing any earlier link. A wrong code is answered
    // with an error code and leaves the links as they were.
    std::string bindDevice(const ApiCall& call)
    {
        if (call.text("data") != kDemoLoginCode)
            return resultXml({}, kUnknownCode);
        devices_[call.text("did")] = Members::kDemoId;
        return resultXml();
    }

private:
    std::string logInByPassword(const ApiCall& call)
    {
        const std::optional<Member> member = members_.findByAccount(call.text("acc"));
        // Members made by memberOfIdentity have an empty password, which an empty "pw" would
        // match, so they are turned away here. An unknown account gets the same answer as a wrong
        // password.
        if (member && !member->password.empty() && member->password == call.text("pw"))
            return admit(member->id);
        return refusalXml(
            call.translated("帳號或密碼不正確。", "账号或密码不正确。", "The account or the password is wrong."),
            kWrongPassword);
    }

    /// A new member's name begins with "%", which makes the client ask for a proper one.
    uint32_t memberOfIdentity(const std::string& identity)
    {
        // The map holds the id and not the name, so the identity still leads to its member after a
        // change of name.
        if (!identities_.contains(identity))
            identities_[identity] = members_.add({.account = "%" + freeAccount()});
        return identities_[identity];
    }

    // Counts up until a name is free, since a member may have taken one by renaming: if
    // "player001" is in use, the next is "player002". Three digits are a minimum width, so
    // "player1000" follows "player999".
    std::string freeAccount()
    {
        std::string account;
        do
            account = fmt::format("player{:03}", ++accountsMade_);
        while (members_.findByAccount(account));
        return account;
    }

    // The result of find is dereferenced unchecked, so id must belong to a member. The ids passed
    // here come from the store or are kDemoId, and Members has no method that removes one.
    std::string admit(uint32_t id) { return loginReply(*members_.find(id), members_.logIn(id)); }

    Members& members_;
    std::map<std::string, uint32_t> devices_;
    std::map<std::string, uint32_t> identities_;
    int accountsMade_ = 0;
};

// Flags go through here too: a bool is sent as 1 or 0.
std::string numberElement(const std::string& name, int64_t number)
{
    return xmlElement(name, std::to_string(number));
}

} // namespace

std::string loginReply(const Member& member, const std::string& loginKey)
{
    // The remote settings are appended as they stand because they already consist of elements.
    // Extra roles are joined by commas, so 3 and 5 become "3,5".
    return resultXml(xmlElement("loginkey", loginKey) + xmlElement("acc", member.account) +
                     numberElement("userid", member.id) + numberElement("role", member.role) +
                     numberElement("coin", member.coins) + numberElement("point", member.points) +
                     numberElement("level", member.level) + numberElement("actionregister", member.registerPrompt) +
                     numberElement("purchasemascot", member.purchaseOfferState) +
                     xmlElement("extrarole", fmt::format("{}", fmt::join(member.extraRoles, ","))) +
                     member.remoteSettings);
}

void serveLogin(StandIn& standIn)
{
    WebApi& api = standIn.api;
    Members& members = standIn.members;
    // The three handlers below share ownership, so the object lives as long as one of them does.
    // It refers to members, as the other handlers do, so the store must outlive them all.
    const auto accounts = std::make_shared<Accounts>(members);

    api.answer("U02", [accounts](const ApiCall& call) { return accounts->logIn(call); });
    api.answer("U04", [accounts](const ApiCall&) { return accounts->registerMember(); });
    api.answer("U20", [accounts](const ApiCall& call) { return accounts->bindDevice(call); });
    api.answer("U06", [&members](const ApiCall& call) {
        // A key that is unknown or already replaced gets the same successful reply.
        members.logOut(call.text("lkey"));
        return resultXml();
    });
    api.answer("U30", members.forCaller([](const ApiCall&, Member& caller) {
        return resultXml(numberElement("point", caller.points));
    }));
    serveSignInPages(standIn);
}

} // namespace standin
