#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// The child is ended with the test, also when the test crashes.
pid_t startProcess(std::vector<std::string> command);
/// Ends the child and waits for it. Nothing happens for 0.
void stopProcess(pid_t process);
