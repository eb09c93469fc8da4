#pragma once

#include "foundation/core/CryptNum.h"

#include <string>
#include <vector>

enum class LoginKind { None = 0, Account = 1, Facebook = 2, Google = 3, Apple = 4, Code = 6 };

/// The player's values. The log-in reply fills them; offline they come from the profile.
struct MemberState
{
    MemberState() = delete;

    /// The member's id at the web server; 0 while nobody is signed in.
    static inline CryptNum userId;
    /// The account name; offline, the nickname.
    static inline std::string account;
    /// Goes with every web request while it is not empty.
    static inline std::string loginKey;
    static inline LoginKind loginKind = LoginKind::None;
    /// A reply has said that the log-in is no longer valid. Only the log-in scene clears this.
    static inline bool sessionLost = false;

    static inline CryptNum coins;
    static inline CryptNum points;
    /// 1 to 21 once it is known.
    static inline int level = 0;

    /// The player's character.
    static inline int roleId = 0;
    /// The characters that the member owns beyond the free ones.
    static inline std::vector<int> extraRoleIds;
    /// The free and the extra characters, ascending and without repeats.
    static inline std::vector<int> availableRoleIds;

    /// The online menu offers the prize-exchange registration.
    static inline bool registerPrompt = false;
    /// Of the character that can be bought; -1 while there is no offer.
    static inline int purchaseOfferState = -1;
    /// The payment page has sold coins, and the online menu has yet to ask about exchanging them.
    static inline bool paymentDone = false;
};
