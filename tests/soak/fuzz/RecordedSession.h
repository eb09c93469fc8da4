#pragma once

// Real messages to copy: what a game server says to a member who plays hands at one of its tables, and what the lobby
// and the log-in exchange say.

#include <cstdint>
#include <string>
#include <vector>

/// In the order in which the member at the stand-in's table hears them, from the seating to the end of the hands;
/// the member's turns are left to the server.
std::vector<std::string> heardAtTable(uint16_t userNumber, int hands);

/// One message of every kind that the lobby or the log-in reads, each with its fields filled.
std::vector<std::string> lobbyMessages();
