#pragma once

#include <string>

namespace standin {

class StandIn;
struct Member;

/// The log-in code that binds a device to the demo member.
constexpr const char* kDemoLoginCode = "168168";

/// Answers every kind of log-in, the registration, the log-out and the point balance, and serves the sign-in pages.
void serveLogin(StandIn& standIn);

/// The reply to a successful log-in.
std::string loginReply(const Member& member, const std::string& loginKey);

} // namespace standin
