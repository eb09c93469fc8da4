#pragma once

#include <cstdint>
#include <string>

/// The texts that the program holds only masked with its home address, the language text "url_home", which unmasks
/// them at run time.
class HiddenTexts
{
public:
    HiddenTexts() = delete;

    /// What the digest of the device id puts before and after the machine's identity.
    static std::string deviceIdPrefix();
    static std::string deviceIdSuffix();
    /// Opened when no broadcast has named an update page.
    static std::string defaultUpdateUrl();
    /// The caption of the tile keyboard's switch that keeps the computers from winning, in that interface language.
    static std::string neverWinCaption(uint8_t language);
};
