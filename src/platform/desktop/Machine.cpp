/*
 * Gathers facts about the computer from the kernel's names and from small text files, and makes
 * random UUIDs. Most readers go through `firstLine`, which turns a missing file into an empty
 * string, so each caller decides what empty means. The functions keep no state and look everything
 * up anew on each call.
 */
#include "platform/desktop/Machine.h"

#include "platform/engine/base/FileUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <span>

#include <sys/random.h>
#include <sys/utsname.h>

namespace {

std::string firstLine(const std::string& path)
{
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

/// All empty when the kernel does not answer.
utsname kernelNames()
{
    utsname names{};
    uname(&names);
    return names;
}

std::string distributionValue(std::string_view name, std::string_view fallback)
{
    const std::string prefix = fmt::format("{}=", name);
    std::ifstream file("/etc/os-release");
    for (std::string line; std::getline(file, line);) {
        // The prefix includes the equals sign, so "VERSION" would not match a "VERSION_ID" line.
        if (line.starts_with(prefix)) {
            std::erase(line, '"');
            return line.substr(prefix.size());
        }
    }
    return std::string(fallback);
}

// The path must end in a slash, as the file names are simply appended. Missing "scope" and
// "present" files read as empty and do not rule a battery out.
bool isSystemBattery(const std::string& supply)
{
    // The battery of a mouse or a headset has the scope "Device".
    return firstLine(supply + "type") == "Battery" && firstLine(supply + "scope") != "Device" &&
           firstLine(supply + "present") != "0";
}

BatteryState batteryState(std::string_view status, bool hasLevel)
{
    if (status == "Charging")
        return kBatteryCharging;
    if (status == "Full")
        return kBatteryFull;
    // Other texts, such as "Not charging", count as discharging if a charge was read, and
    // otherwise as no battery.
    return hasLevel ? kBatteryDischarging : kNoBattery;
}

} // namespace

std::string createUuidText()
{
    std::array<uint8_t, 16> bytes;
    if (getentropy(bytes.data(), bytes.size()) != 0)
        return {};
    // Version 4, variant 1.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    // Fixes the top two bits as 10 and keeps the other six random: 0xFF becomes 0xBF.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    const auto group = [&](size_t first, size_t count) {
        // Two digits for each byte keep leading zeros, so the groups have 8, 4, 4, 4 and 12
        // digits.
        return fmt::format("{:02x}", fmt::join(std::span(bytes).subspan(first, count), ""));
    };
    return fmt::format("{}-{}-{}-{}-{}", group(0, 4), group(4, 2), group(6, 2), group(8, 2), group(10, 6));
}

std::string getComputerName()
{
    return shortComputerName(kernelNames().nodename);
}

std::string shortComputerName(std::string_view name)
{
    constexpr int kLongestName = 15;
    int characters = 0;
    for (size_t at = 0; at < name.size(); ++at) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted.
        // The cut falls on the first byte of the 16th character: 16 two-byte letters are cut at
        // byte 30.
        const bool continues = (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80;
        if (!continues && ++characters > kLongestName)
            return std::string(name.substr(0, at));
    }
    return std::string(name);
}

std::string getMachineIdentifier(std::string_view root)
{
    // The root must end in a slash.
    const std::string identifier = firstLine(fmt::format("{}etc/machine-id", root));
    return identifier.empty() ? firstLine(fmt::format("{}var/lib/dbus/machine-id", root)) : identifier;
}

std::string getWindowsVersionText()
{
    return fmt::format("{} [{}] {} x64", distributionValue("NAME", "Linux"), distributionValue("VERSION_ID", ""),
                       std::string(kernelNames().release));
}

std::string getOsVersionNumber()
{
    std::array<unsigned, 4> numbers{};
    if (std::sscanf(kernelNames().release, "%u.%u.%u-%u", &numbers[0], &numbers[1], &numbers[2], &numbers[3]) < 1)
        return "0";
    return fmt::format("{}", fmt::join(numbers, "."));
}

std::string getFileVersionText()
{
    return ZELOMAR_VERSION;
}

std::string getVersionResourceString(std::string_view name)
{
    return name == "ProductVersion" || name == "FileVersion" ? getFileVersionText() : "";
}

bool getBatteryState(int& state, int& percent, std::string_view supplyFolder)
{
    const auto* files = ax::FileUtils::getInstance();
    state = kNoBattery;
    percent = 0;
    if (!files->isDirectoryExist(supplyFolder))
        return false;

    // From here on the result is true: a machine without a battery reports `kNoBattery` and an
    // unknown percentage, not 0.
    percent = kUnknownBatteryPercent;
    const auto supplies = files->listFiles(supplyFolder);
    // The first match is used; further batteries are not added up.
    const auto battery = std::ranges::find_if(supplies, isSystemBattery);
    if (battery == supplies.end())
        return true;

    int level = 0;
    const bool hasLevel = static_cast<bool>(std::ifstream(*battery + "capacity") >> level);
    if (hasLevel)
        percent = std::clamp(level, 0, 100);
    state = batteryState(firstLine(*battery + "status"), hasLevel);
    return true;
}
