/*
 * Checks Base64 and XXTEA in both directions and with damaged input, where decoding has to return
 * nothing rather than a part.
 */
#include "platform/engine/base/Base64.h"
#include "platform/engine/base/Xxtea.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64, MatchesThePublishedVectors)
{
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(ax::base64Encode(ax::asBytes(plain)), encoded);
        EXPECT_EQ(ax::base64Decode(encoded).text(), plain);
    }
}

TEST(Base64, ForgivesLayoutButNotDamage)
{
    // Line breaks and missing padding are accepted: "Zm9v" gives "foo" and the unpadded "Yg" gives
    // "b".
    EXPECT_EQ(ax::base64Decode(" Zm9v\r\nYg\n").text(), "foob");
    for (const char* damaged : {"Z", "Zm9v!A==", "Zg==Zg==", "====", "Zm9v----"})
        EXPECT_TRUE(ax::base64Decode(damaged).empty()) << damaged;
}

TEST(Xxtea, OpensWithTheRightKeyOnly)
{
    for (const std::string_view plain : {"a", "four", "a message of several words"}) {
        // The longer key seals what its first 16 characters open, so the rest of a key does not
        // count. The texts are 1, 4 and 26 bytes long, since lengths that do not fill whole 32-bit
        // words must come back exactly.
        const ax::Data sealed = ax::xxteaEncrypt(ax::asBytes(plain), "0123456789abcdefTAIL");
        EXPECT_EQ(ax::xxteaDecrypt(sealed.bytes(), "0123456789abcdef").text(), plain);
        EXPECT_TRUE(ax::xxteaDecrypt(sealed.bytes(), "another key").empty());
        EXPECT_TRUE(ax::xxteaDecrypt(sealed.bytes().first(4), "0123456789abcdef").empty());
    }
}

} // namespace
