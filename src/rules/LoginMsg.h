#pragma once

// The exchange that signs a member in at a game server, which speaks first. `parse` and `build` behave as described
// in GameMsg.h.

#include "rules/MsgCode.h"

#include <string>
#include <string_view>

struct LoginMsgValue
{
    MsgCode code{};
    uint32_t value = 0;

    bool parse(const std::string& message);
    std::string build() const;
};

struct LoginMsgRequest
{
    MsgCode code = MsgCode::LoginRequest;
    uint32_t memberId = 0;
    /// The number of the server's prompt.
    uint32_t prompt = 0;
    uint8_t osCode = 0;
    std::string loginKey;
    std::string deviceId;
    std::string version;
    std::string edition;
    std::string country;

    bool parse(const std::string& message);
    std::string build() const;
};

struct LoginMsgAnswer
{
    MsgCode code = MsgCode::ChallengeAnswer;
    std::string answer;

    bool parse(const std::string& message);
    std::string build() const;
};

struct LoginMsgOk
{
    MsgCode code = MsgCode::LoginAccepted;
    uint32_t memberId = 0;
    /// The player's number on this server, and their user id at its tables.
    uint16_t userNumber = 0;
    uint32_t points = 0;

    bool parse(const std::string& message);
    std::string build() const;
};

/// Servers may send other numbers.
enum class LoginError : uint32_t {
    ConnectFailed = 11001,
    Fatal = 11002,
    AccountBanned = 11005,
    LoggedInElsewhere = 11010,
    ServerFull = 11011,
    ServerClosed = 11012,
    TooFewPoints = 11013,
    TooSoon = 11014,
    TooManyPoints = 11021,
};

struct LoginMsgFail
{
    MsgCode code = MsgCode::LoginRefused;
    LoginError error{};
    std::string text;

    bool parse(const std::string& message);
    std::string build() const;
};

/// What a client answers to a challenge. The pattern is a format text that client and server share.
std::string handshakeAnswer(std::string_view pattern, uint32_t challenge);
