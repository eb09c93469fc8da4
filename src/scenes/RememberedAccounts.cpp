/*
 * Keeps a history of accounts and a record of the last log-in as keys in the profile, sealing
 * passwords on the way in and opening them on the way out. The history is a count and numbered
 * keys: list reads it into a vector, and remember and forget change that vector and write it back
 * through store. changeCredentials and renameAccount look up one stored number instead and
 * overwrite that entry in place. The last log-in is written by storeLogin and read by tips and
 * lastCodeLogin.
 */
#include "scenes/RememberedAccounts.h"

#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "platform/desktop/Secrets.h"

#include <algorithm>

namespace {

// The list: these three, each followed by a number from 1 to the count.
constexpr std::string_view kCount = "SaveCount";
constexpr std::string_view kAccount = "Account";
constexpr std::string_view kPassword = "Password";
constexpr std::string_view kTime = "LastLogin";
/// The count may come from a transferred record; a forged one must not stall the game.
constexpr int kMostEntries = 10000;

constexpr std::string_view kLastAccount = "LastLoginAccount";
constexpr std::string_view kLastPassword = "LastLoginPassword";
constexpr std::string_view kLastKind = "LastLoginType";
constexpr std::string_view kLastData1 = "LastLoginData1";
constexpr std::string_view kLastData2 = "LastLoginData2";
constexpr std::string_view kTipsKind = "LoginTipsType";
constexpr std::string_view kTipsNickname = "LoginTipsNickname";

using History = std::vector<AccountHistoryEntry>;

ProfileSqlite& profile()
{
    return *ProfileSqlite::getInstance();
}

// The key "Account" with the number 2 gives "Account2".
std::string numbered(std::string_view key, int number)
{
    return std::string(key) + std::to_string(number);
}

History::iterator findAccount(History& history, const std::string& account)
{
    return std::ranges::find_if(history, [&](const auto& entry) { return compareNoCase(entry.account, account) == 0; });
}

// Numbers the entries afresh from 1, so the order of the vector becomes the stored order. The
// count comes last and bounds what list and entryNumber read.
void store(const History& history)
{
    int number = 0;
    for (const AccountHistoryEntry& entry : history) {
        ++number;
        profile().setString(numbered(kAccount, number), entry.account);
        profile().setString(numbered(kPassword, number), sealSecret(entry.password));
        profile().setInt64(numbered(kTime, number), entry.lastLogin);
    }
    profile().setInt(kCount, number);
}

/// The account that the log-in scene offers first.
void proposeAccount(const std::string& account)
{
    profile().setString(kLastAccount, account);
    profile().setString(kTipsNickname, account);
    // After a log-in by code this key holds the device id that lastCodeLogin returns, so a new
    // account name may replace it only in a session by account.
    if (MemberState::loginKind == LoginKind::Account)
        profile().setString(kLastData1, account);
}

/// The number of the first entry of that account, whether or not its password can be opened.
std::optional<int> entryNumber(const std::string& account)
{
    // An empty name gives a count of 0, so the loop does not run and no entry is found.
    const int count = account.empty() ? 0 : std::min(profile().getInt(kCount), kMostEntries);
    for (int number = 1; number <= count; ++number) {
        if (compareNoCase(profile().getString(numbered(kAccount, number)), account) == 0)
            return number;
    }
    return std::nullopt;
}

} // namespace

History RememberedAccounts::list()
{
    History history;
    const int count = std::min(profile().getInt(kCount), kMostEntries);
    for (int number = 1; number <= count; ++number) {
        AccountHistoryEntry entry{
            .account = profile().getString(numbered(kAccount, number)),
            .password = openSecret(profile().getString(numbered(kPassword, number))),
            .lastLogin = profile().getInt64(numbered(kTime, number)),
        };
        // Leaving an entry out moves the later ones up: when number 2 of 3 cannot be opened,
        // number 3 comes back at index 1. An index in this vector is therefore not always a stored
        // number, which is why entryNumber searches the profile itself.
        if (!entry.account.empty() && !entry.password.empty())
            history.push_back(std::move(entry));
    }
    return history;
}

void RememberedAccounts::remember(const std::string& account, const std::string& password)
{
    History history = list();
    int64_t time = Function::nowSeconds();
    // A known account is erased and put in again at the front, with the new spelling and password
    // but its old time. From A, B, C, remembering C gives C, A, B.
    if (const auto known = findAccount(history, account); known != history.end()) {
        time = known->lastLogin;
        history.erase(known);
    }
    history.insert(history.begin(), {account, password, time});
    store(history);
}

void RememberedAccounts::forget(const std::string& account)
{
    History history = list();
    if (const auto known = findAccount(history, account); known != history.end()) {
        profile().remove(numbered(kPassword, static_cast<int>(known - history.begin()) + 1));
        history.erase(known);
        store(history);
    }
    // This is the password that tips would offer; it goes even when the history does not hold the
    // account.
    profile().remove(kLastPassword);
}

void RememberedAccounts::storeLogin(const LoginRecord& login, const std::string& nickname)
{
    const bool byAccount = login.kind == LoginKind::Account;
    if (byAccount) {
        remember(login.data1, login.data2);
        profile().setString(kLastAccount, login.data1);
        profile().setString(kLastPassword, sealSecret(login.data2));
    }
    // The type and data keys are what forgetLastLogin removes. The tips keys repeat the kind and
    // survive that, so tips can still fill the log-in panel.
    profile().setInt(kLastKind, static_cast<int>(login.kind));
    profile().setString(kLastData1, login.data1);
    // Sealed for accounts only, so a reader of this key has to know the kind first.
    profile().setString(kLastData2, byAccount ? sealSecret(login.data2) : login.data2);
    profile().setInt(kTipsKind, static_cast<int>(login.kind));
    profile().setString(kTipsNickname, nickname);
}

LoginTips RememberedAccounts::tips()
{
    const auto kind = static_cast<LoginKind>(profile().getInt(kTipsKind));
    // A log-in of another kind leaves the password of an earlier account log-in in place, so it is
    // opened only when the kind is Account.
    return {
        .kind = kind,
        .nickname = profile().getString(kTipsNickname),
        .password = kind == LoginKind::Account ? openSecret(profile().getString(kLastPassword)) : "",
    };
}

std::optional<std::string> RememberedAccounts::lastCodeLogin()
{
    if (profile().getInt(kLastKind) != static_cast<int>(LoginKind::Code))
        return std::nullopt;
    return profile().getString(kLastData1);
}

void RememberedAccounts::forgetLastLogin()
{
    for (const std::string_view key : {kLastKind, kLastData1, kLastData2})
        profile().remove(key);
}

void RememberedAccounts::changeCredentials(const std::string& newAccount, const std::string& newPassword)
{
    // Only the entry itself is written: the others may hold passwords that this user cannot open, and stay as they are.
    if (const auto number = entryNumber(MemberState::account)) {
        if (!newAccount.empty())
            profile().setString(numbered(kAccount, *number), newAccount);
        // The number was found before the name changed, so the new name and the new password reach
        // the same entry.
        if (!newPassword.empty())
            profile().setString(numbered(kPassword, *number), sealSecret(newPassword));
    }

    const bool byAccount = MemberState::loginKind == LoginKind::Account;
    if (!newAccount.empty())
        proposeAccount(newAccount);
    if (!newPassword.empty()) {
        profile().setString(kLastPassword, sealSecret(newPassword));
        // For the other kinds this key holds data of their own, which must stay.
        if (byAccount)
            profile().setString(kLastData2, sealSecret(newPassword));
    }
}

void RememberedAccounts::renameAccount(const std::string& oldAccount, const std::string& newAccount)
{
    // Letter case does not count in the search, so a change from "abc" to "ABC" finds the entry
    // and rewrites it.
    if (const auto number = entryNumber(oldAccount))
        profile().setString(numbered(kAccount, *number), newAccount);
    proposeAccount(newAccount);
}
