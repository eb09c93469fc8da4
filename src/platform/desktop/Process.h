#pragma once

// Starts other programs, never through a shell. The first word is a full path or is looked for along PATH.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using CommandLine = std::vector<std::string>;

/// The full path of one of the programs that are built with the game.
std::string companionProgram(std::string_view name);

/// Waits for the program and gives what it printed; nothing when it did not start or did not succeed.
std::optional<std::string> runProgram(const CommandLine& command);

/// Does not wait, and lets the program outlive the game. False when it did not start.
bool launchProgram(const CommandLine& command);

/// Does not wait. The program reads from the socket and writes to it. Its process id, or nothing when it did not start.
std::optional<int> startConnected(const CommandLine& command, int socket);
/// Ends a program that `startConnected` started, and waits until it has.
void stopProgram(int process);
