/*
 * Starts a child with fork and exec, optionally with a pipe from its standard output, and ends it
 * by signal.
 */
#include "support/display/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

pid_t startProcess(std::vector<std::string> command, int* output)
{
    int pipeEnds[2] = {-1, -1};
    if (output && pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("Cannot make a pipe for " + command.front());

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    // `execvp` needs a null at the end. The pointers lead into `command`, which must stay
    // unchanged until then.
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("Cannot start " + command.front());
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The copy made by `dup2` does not inherit O_CLOEXEC, so it survives the exec while both
        // original ends close.
        if (output)
            dup2(pipeEnds[1], STDOUT_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(EXIT_FAILURE);
    }
    if (output) {
        // With the parent's writing end closed, the reader sees the end of the output once the
        // child's side is closed.
        close(pipeEnds[1]);
        *output = pipeEnds[0];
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
