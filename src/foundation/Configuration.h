#pragma once

#include <string>
#include <string_view>

/// The deployment's settings: "data.xml", or without that file the entry "data" of the pack "data". They are read at
/// start-up, after which `get` is safe from any thread.
class Configuration
{
public:
    Configuration() = delete;

    // What the client and its web server must agree on.
    static constexpr std::string_view kEnvelopeKey = "ENVELOPE_KEY";
    static constexpr std::string_view kEnvelopeIv = "ENVELOPE_IV";
    static constexpr std::string_view kEnvelopeCheck = "ENVELOPE_CHECK";
    static constexpr std::string_view kBlobKey = "BLOB_KEY";
    static constexpr std::string_view kRequestSecret = "REQUEST_SECRET";
    static constexpr std::string_view kSignaturePrefix = "SIGNATURE_PREFIX";
    /// Shared with the game servers: a format text that takes their challenge.
    static constexpr std::string_view kHandshakePattern = "HANDSHAKE_PATTERN";

    /// Joined to the identity that Facebook's sign-in page reports.
    static constexpr std::string_view kFacebookAppId = "FACEBOOK_APP_ID";
    /// The taps on the log-in scene's logo that open the customer service's diagnostics.
    static constexpr std::string_view kLogoTaps = "LOGO_TAPS";
    // The testers' words: typed as the contact of a service message once the logo taps have unlocked them, each runs
    // its command in place of sending. A word that is not set, or not of its command's length, never matches.
    static constexpr std::string_view kServiceWordInfo = "SERVICE_WORD_INFO";
    static constexpr std::string_view kServiceWordDebug = "SERVICE_WORD_DEBUG";
    static constexpr std::string_view kServiceWordQuiet = "SERVICE_WORD_QUIET";
    static constexpr std::string_view kServiceWordTableMode = "SERVICE_WORD_TABLE_MODE";
    static constexpr std::string_view kServiceWordStats = "SERVICE_WORD_STATS";
    static constexpr std::string_view kServiceWordLuck = "SERVICE_WORD_LUCK";
    static constexpr std::string_view kServiceWordSpare = "SERVICE_WORD_SPARE";

    // The game's own addresses.
    static constexpr std::string_view kFacebookSignIn = "OAUTH_FB";
    static constexpr std::string_view kGoogleSignIn = "OAUTH_GG";
    static constexpr std::string_view kAppleSignIn = "OAUTH_AP";
    static constexpr std::string_view kPaymentPage = "MYCARD";

    // Outside addresses; where one is empty, no request is made.
    static constexpr std::string_view kIpUrl = "IP_URL";
    static constexpr std::string_view kCountryUrl = "COUNTRY_URL";
    static constexpr std::string_view kReportUrl = "REPORT_URL";
    static constexpr std::string_view kStickerUrl = "STICKER_URL";
    /// Offered when there can be no window for want of OpenGL ES 3.0.
    static constexpr std::string_view kOpenGl33BuildUrl = "OPENGL33_BUILD_URL";
    /// Named where no web page can be shown, for want of the runtime that shows them; empty for the runtime's own.
    static constexpr std::string_view kWebRuntimeUrl = "WEB_RUNTIME_URL";

    /// "UB1", "UB2", ...: the bases of the web API, here and in the profile, where the game's own servers put theirs.
    static std::string baseKey(int number);
    /// Of the keys that name a server, a page or a link that the game sends to or opens: the bases of the web API and
    /// its paths ("U01" to "U36"), the sign-in and payment pages and the outside addresses above. Of these, only the
    /// bases are also read from the profile, where nothing but this device and its own servers may set them.
    static bool isAddressKey(std::string_view key);

    /// Replaces all settings; false, leaving none, when the document is missing or malformed.
    static bool load();
    /// Empty for a key that is not set.
    static std::string get(std::string_view key);
    /// Overrides one setting until the next `load`.
    static void set(std::string_view key, std::string_view value);
};
