#pragma once

// The language in which the user has the desktop, and the few texts that are needed before the game has loaded its own.

#include <string>

enum class SystemLanguage { TraditionalChinese, SimplifiedChinese, Other };

SystemLanguage getSystemLanguage();
/// The user's locale as a tag of language and country, such as "zh-TW" or "en-US", without its character set; empty
/// when none is set.
std::string getUserLocaleName();

namespace ax {

enum ResourceString {
    kProductTitleString = 201,
    kAlreadyRunningString = 203,
    kMinimumResolutionString = 206,
    kGraphicsDriverString = 207,
    /// Comes before the address of a build for older graphics.
    kOtherBuildString = 208,
    kWebRuntimeString = 209,
    kWebRuntimeButtonString = 210,
};

/// In the system's language; empty for an unknown id.
std::string loadResourceString(int id);
std::string loadResourceString(int id, SystemLanguage language);

} // namespace ax
