#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// The child is ended with the test, also when the test crashes. With `output`, its standard output goes into a pipe
/// whose reading end `output` receives.
pid_t startProcess(std::vector<std::string> command, int* output = nullptr);
/// Ends the child and waits for it. Nothing happens for 0.
void stopProcess(pid_t process);
