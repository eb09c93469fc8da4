/*
 * Starts other programs in three ways: waiting for their output, leaving them to run alone, or
 * joined to a socket. All go through `spawn`, which sets up the input, output, descriptors and
 * signals of the child. Every child must be waited for at some point, or it remains as a zombie;
 * each way does this in its own place.
 */
#include "platform/desktop/Process.h"

#include "platform/engine/base/Log.h"

#include <csignal>
#include <filesystem>
#include <mutex>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constinit std::mutex launchedMutex;
/// Those not yet seen to have ended.
constinit std::vector<pid_t> launched;

/// The program reads from the input, or from nothing when it is -1, and writes to the output.
std::optional<pid_t> spawn(const CommandLine& command, int input, int output, short flags)
{
    // These point into the strings of `command`, which must stay unchanged until the spawn call
    // returns.
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    if (input < 0)
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    // Must be the last file action: it closes everything from 3 up, including the descriptors that
    // were just copied to input and output.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    // Signals that the game ignores would stay ignored in the program.
    sigset_t allSignals;
    sigfillset(&allSignals);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &allSignals);
    posix_spawnattr_setflags(&attributes, static_cast<short>(flags | POSIX_SPAWN_SETSIGDEF));

    pid_t process = 0;
    // The error comes back as the result, not in `errno`.
    const int error = posix_spawnp(&process, arguments.front(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error == 0)
        return process;
    ax::logWarning("cannot start {}: {}", command.front(), std::generic_category().message(error));
    return std::nullopt;
}

std::string readToEnd(int file)
{
    std::string text;
    char chunk[4096];
    for (ssize_t size = 0; (size = TEMP_FAILURE_RETRY(read(file, chunk, sizeof chunk))) > 0;)
        text.append(chunk, static_cast<size_t>(size));
    return text;
}

bool endsWell(pid_t process)
{
    int status = 0;
    // Death by a signal counts as failure, just like an exit status other than 0.
    return TEMP_FAILURE_RETRY(waitpid(process, &status, 0)) == process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::string companionProgram(std::string_view name)
{
    std::error_code error;
    // Goes from the game's file up two folders and into "bin": /opt/game/bin/play leads to
    // /opt/game/bin and the name.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "bin" / name;
}

std::optional<std::string> runProgram(const CommandLine& command)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    const auto [readEnd, writeEnd] = pipeEnds;

    const auto process = spawn(command, -1, writeEnd, 0);
    // Reading ends only when no write end is open, so the game's own must close first.
    close(writeEnd);
    // Read before waiting for the exit: a program that fills the pipe would otherwise block, and
    // both sides would wait forever.
    std::string output = readToEnd(readEnd);
    close(readEnd);
    if (!process || !endsWell(*process))
        return std::nullopt;
    return output;
}

bool launchProgram(const CommandLine& command)
{
    const std::scoped_lock lock(launchedMutex);
    // `waitpid` gives 0 while a program still runs. Otherwise it has just been reaped, or can no
    // longer be waited for, and leaves the list.
    std::erase_if(launched, [](pid_t earlier) { return waitpid(earlier, nullptr, WNOHANG) != 0; });
    // What it prints goes to the game's error output, and its own session detaches it from the
    // game's terminal.
    const auto process = spawn(command, -1, STDERR_FILENO, POSIX_SPAWN_SETSID);
    if (process)
        launched.push_back(*process);
    return process.has_value();
}

std::optional<int> startConnected(const CommandLine& command, int socket)
{
    return spawn(command, socket, socket, 0);
}

void stopProgram(int process)
{
    // For `kill`, 0 and negative numbers mean whole groups of processes.
    if (process <= 0)
        return;
    kill(process, SIGTERM);
    // Reaps the child. Its number may then be given to another process, so it must not be stopped
    // twice.
    TEMP_FAILURE_RETRY(waitpid(process, nullptr, 0));
}
