#include "standin/Profile.h"

#include "standin/Members.h"

namespace standin {

namespace {

std::string memberInfo(const Member& member)
{
    std::string children;
    for (const auto& [label, value] : member.records)
        children += "<record name=\"" + xmlEscaped(label) + "\">" + xmlEscaped(value) + "</record>";
    return resultXml(children + xmlElement("pointtrack", member.pointTrack) + xmlElement("bestcard", member.bestCards));
}

/// An empty field changes nothing; the reply names what did change.
std::string changeMember(const ApiCall& call, Member& caller, const Members& members)
{
    if (const std::string role = call.text("role"); !role.empty()) {
        caller.role = static_cast<int>(call.number("role"));
        return resultXml(xmlElement("role", role));
    }
    const std::string account = call.text("acc");
    const std::string password = call.text("pw");
    if (!account.empty()) {
        const std::optional<Member> holder = members.findByAccount(account);
        if (holder && holder->id != caller.id)
            return refusalXml(
                call.translated("這個暱稱已經有人用了。", "这个昵称已经有人用了。", "That name is taken."));
    }
    if (!account.empty())
        caller.account = account;
    if (!password.empty())
        caller.password = password;
    return resultXml(xmlElement("acc", account) + xmlElement("pw", password));
}

} // namespace

void serveProfile(WebApi& api, Members& members)
{
    api.answer("U25", members.forCaller([](const ApiCall&, Member& caller) { return memberInfo(caller); }));
    api.answer("U03", members.forCaller([&members](const ApiCall& call, Member& caller) {
        return changeMember(call, caller, members);
    }));
}

} // namespace standin
