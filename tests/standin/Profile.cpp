/*
 * Lets a logged-in member read the stored information, change name, password or character, and
 * upload a picture, and serves the pictures to plain web requests. The three API handlers run
 * through Members::forCaller, so they work on the caller's stored record itself, under the store's
 * lock, and assigning to it is all that a change takes. The upload and the download meet in the
 * member's picture field: keepPicture fills it, and pictureOf finds it by the member id in "ud",
 * without a log-in key.
 */
#include "standin/Profile.h"

#include "foundation/Configuration.h"
#include "standin/Members.h"

namespace standin {

namespace {

constexpr int kUploadedRole = 65281;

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
    // A change of character ends the call here, so a name or password sent along with it is
    // ignored.
    if (const std::string role = call.text("role"); !role.empty()) {
        caller.role = static_cast<int>(call.number("role"));
        return resultXml(xmlElement("role", role));
    }
    const std::string account = call.text("acc");
    const std::string password = call.text("pw");
    // The name is checked before anything is assigned, so a refusal leaves the password unchanged
    // as well. The caller's own record does not count as a holder: findByAccount ignores letter
    // case, and without this exception "demo" could not become "Demo".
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

/// The uploaded picture becomes the member's character.
std::string keepPicture(const ApiCall& call, Member& caller)
{
    // An empty file is refused like a missing one, because an empty picture field means that there
    // is no picture.
    const auto file = call.files.find("picture");
    if (file == call.files.end() || file->second.content.empty())
        return refusalXml(call.translated("沒有收到圖片。", "没有收到图片。", "No picture arrived."));
    caller.picture = file->second.content;
    // A later change of character replaces this value, but the picture stays stored and is still
    // served.
    caller.role = kUploadedRole;
    return resultXml();
}

WebReply pictureOf(const WebRequest& request, const Members& members)
{
    // Text that does not start with a number becomes 0 in atoll and finds nobody, as ids start at
    // 1001. It ends in the same 404 as a missing field or a member without a picture.
    const auto id = request.fields.find("ud");
    const std::optional<Member> member =
        id == request.fields.end() ? std::nullopt : members.find(static_cast<uint32_t>(std::atoll(id->second.c_str())));
    if (!member || member->picture.empty())
        return {.status = 404};
    return {.body = member->picture, .contentType = "image/jpeg"};
}

} // namespace

void serveProfile(WebApi& api, Members& members)
{
    api.answer("U25", members.forCaller([](const ApiCall&, Member& caller) { return memberInfo(caller); }));
    api.answer("U03", members.forCaller([&members](const ApiCall& call, Member& caller) {
        return changeMember(call, caller, members);
    }));
    api.answer("U11", members.forCaller(keepPicture));
    // Pictures are plain downloads, outside the enciphered calls.
    api.server().serve("/" + Configuration::get("U12"),
                       [&members](const WebRequest& request) { return pictureOf(request, members); });
}

} // namespace standin
