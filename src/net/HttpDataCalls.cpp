// The fields of each call.

#include "net/HttpData.h"

#include "app/App.h"
#include "foundation/MemberState.h"

#include <fmt/core.h>

using std::to_string;

namespace {

/// Other editions of the game fill these two with the account of their app store.
HttpData::Form withoutStoreAccount(HttpData::Form fields = {})
{
    // `insert` leaves a name that is already present alone, so values set by the caller win over
    // these two.
    fields.insert({{"asid", ""}, {"ass", "0"}});
    return fields;
}

// Adds what every login carries: the kind, as the number of its enumerator, and the account.
// Callers pass in only what is special to their kind.
HttpData::Form loginFields(LoginKind kind, const std::string& account, HttpData::Form fields = {})
{
    fields.insert({{"lty", to_string(static_cast<int>(kind))}, {"acc", account}});
    return fields;
}

} // namespace

int HttpData::getBroadcast(Callback callback)
{
    // The screen size, the system text and the key are read from `App` at the moment of the call,
    // so they must be set by then.
    const Form fields{
        {"scw", to_string(App::frameWidth)},
        {"sch", to_string(App::frameHeight)},
        {"sd", "1.000000"},
        {"osn", App::osText},
        {"refkey", App::refKey},
    };
    return call(API::Broadcast, withoutStoreAccount(fields), std::move(callback));
}

int HttpData::loginAccount(const std::string& account, const std::string& password, Callback callback)
{
    // The password is passed in plain text here, as are all values in these functions; `call`
    // enciphers them before they are posted.
    return call(API::Login, loginFields(LoginKind::Account, account, {{"pw", password}}), std::move(callback));
}

int HttpData::loginFacebook(const std::string& account, const std::string& token, Callback callback,
                            const std::string& ids)
{
    Form fields = loginFields(LoginKind::Facebook, account, {{"fbbztok", token}});
    // Without ids the form has no "fbbzids" field at all, instead of an empty one.
    if (!ids.empty())
        fields.emplace("fbbzids", ids);
    return call(API::Login, fields, std::move(callback));
}

int HttpData::loginGoogle(const std::string& account, const std::string& mail, Callback callback)
{
    return call(API::Login, loginFields(LoginKind::Google, account, {{"mail", mail}}), std::move(callback));
}

int HttpData::loginApple(const std::string& account, Callback callback)
{
    // This kind has no field of its own; the kind and the account are the whole login.
    return call(API::Login, loginFields(LoginKind::Apple, account), std::move(callback));
}

int HttpData::loginCode(const std::string& account, Callback callback)
{
    // Goes to the login path like the other kinds and is therefore not signed, unlike
    // `sendLoginCode`.
    return call(API::Login, loginFields(LoginKind::Code, account), std::move(callback));
}

int HttpData::sendLoginCode(int type, const std::string& data, Callback callback)
{
    // Has a path of its own and is one of the calls that `isSigned` names, so the signature covers
    // both fields here.
    return call(API::LoginCode, {{"type", to_string(type)}, {"data", data}}, std::move(callback));
}

int HttpData::checkOAuth(const std::string& session, Callback callback)
{
    return call(API::OAuth, {{"session", session}}, std::move(callback));
}

int HttpData::registerAccount(Callback callback)
{
    // No account is passed; what identifies the sender are the user id and the device id among the
    // common fields.
    return call(API::RegisterAccount, withoutStoreAccount(), std::move(callback));
}

int HttpData::logout()
{
    // The login key is read while this runs, so the caller must clear the member state only
    // afterwards, or the form lacks "lkey". Without a callback the outcome goes unnoticed.
    return call(API::Logout, {}, {});
}

int HttpData::reportPause(bool paused, Callback callback)
{
    // The server reads "p" as "playing".
    return call(API::Pause, {{"p", paused ? "0" : "1"}}, std::move(callback));
}

int HttpData::getMemberInfo(Callback callback)
{
    return call(API::MemberInfo, {}, std::move(callback));
}

int HttpData::changeAccount(const std::string& account, const std::string& password, Callback callback)
{
    // Shares its path with `setRole`; the two requests differ only in the fields they carry.
    return call(API::ChangeMember, {{"acc", account}, {"pw", password}}, std::move(callback));
}

int HttpData::setRole(int role, Callback callback)
{
    return call(API::ChangeMember, {{"role", to_string(role)}}, std::move(callback));
}

int HttpData::claimRole(int role, Callback callback)
{
    // Sends the same field as `setRole`, but to another path.
    return call(API::ClaimRole, {{"role", to_string(role)}}, std::move(callback));
}

int HttpData::uploadPicture(const ax::Data& picture, Callback callback)
{
    // The key follows the pattern that `Http::Files` expects: user 7 gives "picture,7.png,", and
    // the empty last part selects the default content type.
    const std::string part = fmt::format("picture,{}.png,", MemberState::userId.toUInt());
    return call(API::UploadPicture, {}, std::move(callback), {{part, picture}});
}

int HttpData::sendService(int type, const std::string& contact, const std::string& content, const ax::Data& picture,
                          Callback callback)
{
    Http::Files files;
    // An empty picture adds no file part, so the form then holds fields only.
    if (!picture.empty())
        files.emplace("attach,attach.jpg,", picture);
    const Form fields{{"type", to_string(type)}, {"contact", contact}, {"content", content}};
    return call(API::Service, fields, std::move(callback), files);
}

int HttpData::sendRegister(uint8_t type, Callback callback, const std::string& name, const std::string& tel,
                           const std::string& icno, const std::string& address, const std::string& email)
{
    // `to_string` widens the `uint8_t` to a number, so type 3 is sent as "3" and not as a
    // character. Empty texts are sent as empty fields, since nothing is checked here.
    const Form fields{
        {"type", to_string(type)}, {"name", name}, {"tel", tel}, {"icno", icno}, {"address", address}, {"email", email},
    };
    return call(API::RegisterPrize, fields, std::move(callback));
}

int HttpData::referrer(int type, const std::string& rid, Callback callback)
{
    return call(API::Referrer, {{"type", to_string(type)}, {"rid", rid}}, std::move(callback));
}

int HttpData::getPoint(Callback callback)
{
    // Has no fields of its own but is signed, so the signature covers the common ones alone.
    return call(API::Point, {}, std::move(callback));
}

int HttpData::exchangeCoin(int act, int coin, Callback callback)
{
    // "coin" is sent for both acts, also when only the rates are asked for.
    return call(API::ExchangeCoin, {{"act", to_string(act)}, {"coin", to_string(coin)}}, std::move(callback));
}

int HttpData::reportPayment(int type, const std::string& sku)
{
    // The caller learns the request's id but not whether the report arrived.
    return call(API::Payment, {{"type", to_string(type)}, {"sku", sku}}, {});
}

int HttpData::getServerList(Callback callback)
{
    return call(API::ServerList, {}, std::move(callback));
}

int HttpData::getNews(Callback callback)
{
    return call(API::News, {}, std::move(callback));
}

int HttpData::getLeaderboard(uint8_t mode, int type, Callback callback)
{
    // Both numbers go out as decimal text; no range is checked before sending.
    return call(API::Leaderboard, {{"mode", to_string(mode)}, {"type", to_string(type)}}, std::move(callback));
}

int HttpData::getPlayerInfo(uint8_t type, const std::string& id, Callback callback)
{
    return call(API::PlayerInfo, {{"type", to_string(type)}, {"id", id}}, std::move(callback));
}

int HttpData::restoreRecord(int type, Callback callback)
{
    return call(API::RestoreRecord, {{"type", to_string(type)}}, std::move(callback));
}

int HttpData::transferRecord(int act, int userId, const std::string& code, const ax::Data& record, Callback callback)
{
    // `userId` has to travel as "uid", because the common fields already hold "ud" with the
    // member's own id and would win over a second value.
    const Form fields{{"act", to_string(act)}, {"code", code}, {"uid", to_string(userId)}};
    // The record is attached even when it is empty, unlike the picture in `sendService`.
    return call(API::TransferRecord, fields, std::move(callback), {{"Record,Record.sql,", record}});
}

int HttpData::getRewardRemain(int type, const std::string& data, Callback callback)
{
    return call(API::RewardRemain, {{"type", to_string(type)}, {"data", data}}, std::move(callback));
}
