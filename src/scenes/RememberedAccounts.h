#pragma once

#include "foundation/MemberState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AccountHistoryEntry
{
    std::string account;
    std::string password;
    /// Seconds since 1970, or 0.
    int64_t lastLogin = 0;

    bool operator==(const AccountHistoryEntry&) const = default;
};

/// A way of logging in, with what identifies the player: for an account, its name and its password.
struct LoginRecord
{
    LoginKind kind = LoginKind::None;
    std::string data1;
    std::string data2;
};

/// What the log-in panel offers at first.
struct LoginTips
{
    LoginKind kind = LoginKind::None;
    std::string nickname;
    /// Empty unless the last log-in was by account.
    std::string password;
};

/// The log-ins that the profile remembers. Passwords go in and come out in plain text, and are stored sealed under the
/// user's own key. Account names are compared without regard to letter case.
class RememberedAccounts
{
public:
    RememberedAccounts() = delete;

    /// The latest first. An entry without a password that this user can open is left out.
    static std::vector<AccountHistoryEntry> list();
    /// Puts the account first; one that is known already keeps its time.
    static void remember(const std::string& account, const std::string& password);
    /// After the server has refused the account's password.
    static void forget(const std::string& account);

    /// Of a successful log-in.
    static void storeLogin(const LoginRecord& login, const std::string& nickname);
    static LoginTips tips();
    /// The device id of the last log-in, when that was by code.
    static std::optional<std::string> lastCodeLogin();
    static void forgetLastLogin();

    /// The signed-in member has a new name, a new password or both; an empty text is no change. Only the first
    /// remembered entry of the member's account is rewritten. Call it while `MemberState::account` is still the old
    /// name.
    static void changeCredentials(const std::string& newAccount, const std::string& newPassword);
    /// The first remembered account of the old name, whether or not its password can be opened, takes the new one.
    /// An empty old name renames none; the new name is proposed at the next log-in in any case.
    static void renameAccount(const std::string& oldAccount, const std::string& newAccount);
};
