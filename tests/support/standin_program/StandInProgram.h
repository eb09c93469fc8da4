#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// The stand-in server as a program of its own, as `./run online` starts it: the settings that lead to it, a copy of
/// the game that is pointed at it, and the messages that its game server hears, with '|' between their fields.
class StandInProgram
{
public:
    StandInProgram();
    /// Stops it, unless it has been killed.
    ~StandInProgram();
    StandInProgram(const StandInProgram&) = delete;
    StandInProgram& operator=(const StandInProgram&) = delete;

    /// As KEY=VALUE in its introduction, such as "UB1".
    const std::map<std::string, std::string>& settings() const { return settings_; }
    /// Such as "ws://127.0.0.1:PORT".
    const std::string& gameServer() const { return gameServer_; }

    /// Lays out an installation of the game in `folder` whose settings lead here, as `./run online` does, and gives
    /// the path of its program.
    std::string installGame(const std::string& folder) const;

    /// Every message heard so far, oldest first.
    std::vector<std::string> heard() const;
    /// Those of that code, as it is written in them, such as "6a9".
    std::vector<std::string> heard(std::string_view code) const;
    /// Waits, for two minutes at most, until `count` messages of that code have been heard, and gives the last of them.
    std::string awaitHeard(std::string_view code, size_t count = 1) const;

    /// Ends it at once, as a crash would.
    void kill();

private:
    void readIntroduction();
    void readHeard();

    pid_t process_ = 0;
    int output_ = -1;
    std::map<std::string, std::string> settings_;
    std::string gameServer_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> heard_;
    std::thread reader_;
};
