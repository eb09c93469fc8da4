#include "support/display/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

pid_t startProcess(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("Cannot start " + command.front());
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execvp(arguments.front(), arguments.data());
        _exit(EXIT_FAILURE);
    }
    return child;
}

void stopProcess(pid_t process)
{
    if (process > 0) {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
    }
}
