#pragma once

// What the game tells about the computer and about itself.

#include <string>
#include <string_view>

/// A new random UUID in lower case; empty when the system has no randomness to give.
std::string createUuidText();

/// The host's name, cut to the 15 characters that a network of Windows machines gives a name, as the server keeps it.
std::string getComputerName();
/// The first 15 characters of a UTF-8 name; a character is never split.
std::string shortComputerName(std::string_view name);
/// The same on every start: systemd's, else D-Bus's copy; empty when the system has none.
std::string getMachineIdentifier(std::string_view root = "/");

/// The operating system as the web server lists it, such as "Debian GNU/Linux [12] 6.1.0-18-amd64 x64".
std::string getWindowsVersionText();
/// Four dotted numbers, from the kernel's release.
std::string getOsVersionNumber();

/// The program's version as four dotted numbers.
std::string getFileVersionText();
/// "ProductVersion" or "FileVersion"; empty for any other name.
std::string getVersionResourceString(std::string_view name);

enum BatteryState { kNoBattery = 0, kBatteryCharging = 2, kBatteryDischarging = 4, kBatteryFull = 5 };
constexpr int kUnknownBatteryPercent = 255;

/// Gives a `BatteryState` and the charge; false, with both 0, when the system reports nothing about its power.
bool getBatteryState(int& state, int& percent, std::string_view supplyFolder = "/sys/class/power_supply");
