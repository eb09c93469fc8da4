// What all calls share: the addresses, the common fields and the signature.

#include "net/HttpData.h"

#include "app/App.h"
#include "foundation/Configuration.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Digest.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "platform/desktop/Machine.h"

#include <fmt/core.h>

#include <set>

namespace {

constexpr int kTimeoutSeconds = 8;

// Both strings are filled by `init`, which must run before the first call that hashes them.
std::string requestSecret;
std::string signaturePrefix;

// The calls that carry the extra "key" field made by `addSignature`.
bool isSigned(HttpData::API api)
{
    return api == HttpData::API::LoginCode || api == HttpData::API::Point || api == HttpData::API::Referrer;
}

/// The values of "UB1", "UB2" and so on, up to the first that is empty.
template <class Read>
std::vector<std::string> readBases(Read read)
{
    std::vector<std::string> bases;
    // The next number is the count so far plus one, so numbering starts at 1 and a gap ends the
    // list: with "UB2" empty, "UB3" is never read.
    for (std::string base; !(base = read(Configuration::baseKey(static_cast<int>(bases.size()) + 1))).empty();)
        bases.push_back(base);
    return bases;
}

} // namespace

void HttpData::init()
{
    requestSecret = Configuration::get(Configuration::kRequestSecret);
    signaturePrefix = Configuration::get(Configuration::kSignaturePrefix);

    // Bases that a server has stored in the profile come first, the highest number leading.
    const auto stored = readBases([](const std::string& key) { return ProfileSqlite::getInstance()->getString(key); });
    App::baseUrls = readBases(Configuration::get);
    // With "a" and "b" stored as numbers 1 and 2 and "c" configured, the order is b, a, c. The
    // assignment above replaces the old list, so a repeated `init` does not pile up bases.
    App::baseUrls.insert(App::baseUrls.begin(), stored.rbegin(), stored.rend());

    App::apiPaths.clear();
    // An empty path is stored as well, because the position is what links a path to its call:
    // "U01" must land at index 0.
    for (int number = 1; number <= kApiCount; ++number)
        App::apiPaths.push_back(Configuration::get(fmt::format("U{:02}", number)));
}

std::vector<std::string> HttpData::getUrls(API api)
{
    // A call without a path yields no address at all, and `Http::post` then answers with
    // `kNoAddress`.
    const auto index = static_cast<size_t>(api);
    if (index >= App::apiPaths.size())
        return {};
    std::vector<std::string> urls = App::baseUrls;
    for (std::string& url : urls)
        url += App::apiPaths[index];
    return urls;
}

std::string HttpData::getQueryString()
{
    Form form;
    addCommonFields(form);
    std::string query;
    // The values are enciphered by now; the URL encoding has to come last, as the outermost layer.
    for (const auto& [name, value] : form)
        query += fmt::format("{}{}={}", query.empty() ? "" : "&", name, Function::urlEncode(value));
    return query;
}

int HttpData::reportUrl(const std::string& address)
{
    const std::string reportAddress = Configuration::get(Configuration::kReportUrl);
    if (reportAddress.empty())
        return Http::kNoAddress;
    // This form skips `call`, so its values go out in plain text, without the common fields and
    // without a signature.
    const Form form{
        {"debug", "0"},         {"app", "zelkivhd"}, {"dv", App::deviceId}, {"os", std::to_string(App::osCode)},
        {"ct", App::ipCountry}, {"url", address},
    };
    return Http::post({reportAddress}, form, {}, {}, kTimeoutSeconds);
}

int HttpData::call(API api, const Form& fields, Callback callback, const Http::Files& files)
{
    Form form;
    // The common fields go in first because `addField` keeps the first value of a name. The
    // signature comes last because it covers every value in the form.
    addCommonFields(form);
    for (const auto& [name, value] : fields)
        addField(form, name, value);
    if (isSigned(api))
        addSignature(form);
    return Http::post(getUrls(api), form, files, std::move(callback), kTimeoutSeconds);
}

void HttpData::addCommonFields(Form& form)
{
    if (!MemberState::loginKey.empty())
        addField(form, "lkey", MemberState::loginKey);

    // One reading of the clock serves "tim", "mwstp" and the hash in "mwkey", so the three agree.
    const std::string now = toStringInt64(Function::clockMillis());
    const Form common{
        {"ud", MemberState::userId.toString()},
        {"l", intToString(Language::languageIndex)},
        {"gm", "1"},
        {"os", std::to_string(App::osCode)},
        {"did", App::deviceId},
        {"v", App::versionText},
        {"vc", intToString(App::versionCode)},
        {"edt", std::string(App::edition)},
        {"dbg", "0"},
        {"tim", now},
        {"emu", "0"},
        {"osver", getOsVersionNumber()},
        {"mwstp", now},
        {"mwkey", md5Hex(App::deviceId + now + requestSecret)},
    };
    for (const auto& [name, value] : common)
        addField(form, name, value);
}

void HttpData::addField(Form& form, const std::string& name, std::string_view value)
{
    form.try_emplace(name, Function::encrypt(value));
}

void HttpData::addSignature(Form& form)
{
    // Sorts the enciphered values by their bytes and keeps duplicates; field names play no part.
    // With the prefix "p", the values b, a, b give the text "pabb". The views point into the form,
    // which must not change until the text is complete.
    std::multiset<std::string_view> values;
    for (const auto& [name, value] : form)
        values.insert(value);
    std::string text = signaturePrefix;
    for (const std::string_view value : values)
        text += value;
    // Added past `addField`, so the hash itself is sent without being enciphered.
    form.try_emplace("key", md5Hex(text));
}
