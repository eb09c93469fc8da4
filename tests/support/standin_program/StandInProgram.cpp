/*
 * Runs the server as a child process and follows what it prints. The constructor reads the
 * introduction up to an empty line, then a thread gathers the messages heard until the output
 * ends. That thread and the callers share heard_ under mutex_, and changed_ wakes those who wait;
 * the settings are complete before the thread starts and need no lock.
 */
#include "support/standin_program/StandInProgram.h"

#include "platform/desktop/Process.h"
#include "support/display/ChildProcess.h"
#include "support/files/LinkedResources.h"

#include <fmt/format.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <utility>

using namespace std::chrono_literals;

namespace {

bool isOfCode(std::string_view message, std::string_view code)
{
    // The code must be the whole first field: "6a9" matches "6a9" and "6a9|1", but not "6a90".
    return message.starts_with(code) && (message.size() == code.size() || message[code.size()] == '|');
}

constexpr std::string_view kGameServer = "Game server: ";
constexpr std::string_view kHeard = "Heard: ";

/// One line without its end; nothing at the end of the output.
std::optional<std::string> readLine(int output)
{
    std::string line;
    char next = 0;
    while (read(output, &next, 1) == 1) {
        if (next == '\n')
            return line;
        line += next;
    }
    if (line.empty())
        return std::nullopt;
    return line;
}

} // namespace

StandInProgram::StandInProgram()
{
    process_ = startProcess({companionProgram("zelomar-standin")}, &output_);
    // Must be finished before the thread starts, since both read the same pipe and would take each
    // other's bytes.
    readIntroduction();
    reader_ = std::thread([this] { readHeard(); });
}

StandInProgram::~StandInProgram()
{
    // The order matters: the reader returns only at the end of the output, so the process is
    // stopped before the join, and the descriptor is closed once nobody reads it.
    stopProcess(std::exchange(process_, 0));
    reader_.join();
    close(output_);
}

void StandInProgram::readIntroduction()
{
    const std::regex setting("([A-Z0-9_]+)=(.*)");
    while (const std::optional<std::string> line = readLine(output_)) {
        if (line->empty())
            return;
        std::smatch parts;
        if (std::regex_match(*line, parts, setting))
            settings_[parts[1]] = parts[2];
        else if (line->starts_with(kGameServer))
            gameServer_ = line->substr(kGameServer.size());
    }
    throw std::runtime_error("The stand-in ended before it served");
}

void StandInProgram::readHeard()
{
    while (const std::optional<std::string> line = readLine(output_)) {
        if (!line->starts_with(kHeard))
            continue;
        const std::lock_guard lock(mutex_);
        heard_.push_back(line->substr(kHeard.size()));
        changed_.notify_all();
    }
}

std::string StandInProgram::installGame(const std::string& folder) const
{
    const std::filesystem::path build = std::filesystem::path(companionProgram("zelomar")).parent_path().parent_path();
    const std::filesystem::path home(folder);
    // The game finds its resources beside the folder of its program, whose path is read through links.
    std::filesystem::create_directories(home / "bin");
    for (const auto& entry : std::filesystem::directory_iterator(build / "bin"))
        std::filesystem::copy_file(entry.path(), home / "bin" / entry.path().filename());
    // The settings from the introduction go into the resources, which is how the installed copy
    // comes to lead to this server.
    linkResources(build / "resources", home / "resources", settings_);
    return home / "bin" / "zelomar";
}

std::vector<std::string> StandInProgram::heard() const
{
    const std::lock_guard lock(mutex_);
    return heard_;
}

std::vector<std::string> StandInProgram::heard(std::string_view code) const
{
    std::vector<std::string> found;
    // heard() returns a copy taken under the lock, so the filtering here does not hold up the
    // reader.
    for (const std::string& message : heard()) {
        if (isOfCode(message, code))
            found.push_back(message);
    }
    return found;
}

std::string StandInProgram::awaitHeard(std::string_view code, size_t count) const
{
    std::unique_lock lock(mutex_);
    const auto ofCode = [&](const std::string& message) { return isOfCode(message, code); };
    // Messages heard before the call count as well, so a test may act first and wait afterwards.
    // The wait releases the mutex, which lets the reader add more.
    if (!changed_.wait_for(lock, 2min,
                           [&] { return static_cast<size_t>(std::ranges::count_if(heard_, ofCode)) >= count; }))
        throw std::runtime_error(fmt::format("The stand-in never heard {} {} times", code, count));
    // Searched from the back, so the newest message of the code is returned, even when more than
    // `count` have come.
    return *std::find_if(heard_.rbegin(), heard_.rend(), ofCode);
}

void StandInProgram::kill()
{
    ::kill(process_, SIGKILL);
    // Leaves 0 in process_, so that the destructor does not use the old process id again.
    stopProcess(std::exchange(process_, 0));
}
