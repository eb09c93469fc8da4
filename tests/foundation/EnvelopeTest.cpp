/*
 * Checks sealed texts from both sides: what Function seals must open with the openssl command, and
 * what openssl seals must open with Function. The fixture hands openssl the key and IV that
 * Configuration holds, so both sides work from the same values. Start-up state such as the
 * separator and the xor key belongs to the process, which is why some tests run
 * initFromConfiguration once more. The digest test at the end stands apart and needs no fixture.
 */
#include "foundation/core/Envelope.h"

#include "foundation/Configuration.h"
#include "foundation/core/Digest.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "platform/desktop/Process.h"
#include "platform/engine/base/Xxtea.h"
#include "support/foundation/FreshInstall.h"

#include <gmock/gmock.h>

using namespace std::literals;

namespace {

constexpr char kSeparator[] = "\x1C\x1D\x1E";

class EnvelopeTest : public testing::Test
{
protected:
    std::string openssl(const char* direction, std::string_view input) const
    {
        // With -nopad openssl neither adds nor strips padding, so callers supply whole blocks and
        // see the zero bytes at the end. -A keeps the base64 on one line.
        return runProgram({"openssl", "enc", direction, "-aes-128-cbc", "-nopad", "-base64", "-A", "-K",
                           toHex(Configuration::get(Configuration::kEnvelopeKey)), "-iv",
                           toHex(Configuration::get(Configuration::kEnvelopeIv)), "-in",
                           install.writable.write("input", input)})
            .value();
    }

    std::string sealedOutside(std::string plain) const
    {
        // Fills up with zero bytes to whole AES blocks of 16: 17 bytes become (17 + 15) / 16 * 16
        // = 32, while 16 stay 16.
        plain.resize((plain.size() + 15) / 16 * 16);
        return openssl("-e", plain);
    }

    // Declared before check, and so built before check reads Configuration.
    FreshInstall install;
    const std::string check = Configuration::get(Configuration::kEnvelopeCheck);
};

} // namespace

TEST_F(EnvelopeTest, OpensOutsideTheGame)
{
    // Six bytes in UTF-8. Growing by one byte over 17 rounds, the payload meets every length
    // modulo 16 and so every amount of padding.
    std::string payload = "麻將";
    for (int i = 0; i < 17; ++i, payload += 'x') {
        const std::string padded = openssl("-d", Function::encrypt(payload));
        // Going through c_str() cuts the text at its first zero byte, which removes the padding.
        const std::string plain = padded.c_str();
        EXPECT_THAT(splitString(plain, kSeparator),
                    ElementsAre(testing::MatchesRegex("[0-9a-z]{1,6}"), payload, check));
        // A text that already fills its blocks must not get a further block of zeros.
        EXPECT_LT(padded.size() - plain.size(), 16);
    }
    EXPECT_NE(Function::encrypt(payload), Function::encrypt(payload));
}

TEST_F(EnvelopeTest, OnlyThreePartsEndingInTheCheckTextAreAccepted)
{
    const std::string front = "zz"s + kSeparator + "payload" + kSeparator;
    EXPECT_EQ(Function::decrypt(sealedOutside(front + check)), "payload");
    // The last part only has to begin with the check text.
    EXPECT_EQ(Function::decrypt(sealedOutside(front + check + "more")), "payload");
    // An empty payload is a valid result and differs from nullopt, which means refused.
    EXPECT_EQ(Function::decryptData(sealedOutside("0"s + kSeparator + kSeparator + check)), "");

    // In turn: a check text one character short, two parts, four parts, a zero byte inside, 28
    // base64 characters that decode to 21 bytes and so to no whole number of blocks, other keys,
    // no base64, and nothing at all.
    for (const std::string& refused : {
             sealedOutside(front + check.substr(0, check.size() - 1)),
             sealedOutside("payload"s + kSeparator + check),
             Function::encrypt("a"s + kSeparator + "b"),
             Function::encrypt("a\0b"s),
             Function::encrypt("cut short").substr(0, 28),
             Envelope("0123456789abcdef", "0123456789abcdef", check).seal("another key"),
             "<result/>"s,
             ""s,
         })
        EXPECT_EQ(Function::decryptData(refused), std::nullopt) << refused;
}

TEST_F(EnvelopeTest, NothingIsSealedWithoutAPayloadOrWithShortKeys)
{
    EXPECT_EQ(Function::encrypt(""), "");
    EXPECT_EQ(Envelope().seal("payload"), "");
    // AES-128 in CBC mode needs 16 bytes for the key and 16 for the IV, so one short value is
    // enough to refuse.
    EXPECT_EQ(Envelope("0123456789abcdef", "short", check).seal("payload"), "");
    EXPECT_EQ(Envelope("short", "0123456789abcdef", check).open(Function::encrypt("payload")), std::nullopt);
}

TEST_F(EnvelopeTest, ASecondStartUpReadsWhatTheFirstSealed)
{
    // The separator is kept raised by one until the first start-up lowers it, and only the first.
    EXPECT_EQ(Envelope::separator(), kSeparator);
    const std::string sealed = Function::encrypt("payload");
    // Lowering the separator again here would leave the text sealed above impossible to split.
    Function::initFromConfiguration("home");
    EXPECT_EQ(Envelope::separator(), kSeparator);
    EXPECT_EQ(Function::decrypt(sealed), "payload");
}

TEST_F(EnvelopeTest, UnmasksTextsAndBlobs)
{
    EXPECT_EQ(Function::xorText("no key"), "no key");
    Function::initFromConfiguration("\x01\x02\x61");
    // The key repeats every three bytes: 0x61 ^ 0x01 is '`', 0x61 ^ 0x02 is 'c' and 0x61 ^ 0x61 is
    // 0. The sv suffix keeps the zero bytes in the expected text.
    EXPECT_EQ(Function::xorText("aaaaaaa"), "`c\0`c\0`"sv);

    const ax::Data blob = ax::xxteaEncrypt(ax::asBytes("hidden"), Configuration::get(Configuration::kBlobKey));
    EXPECT_EQ(Function::decryptBlob(blob.bytes()).text(), "hidden");
    // The key is looked up at each call, so the same blob now yields empty data.
    Configuration::set(Configuration::kBlobKey, "another key");
    EXPECT_TRUE(Function::decryptBlob(blob.bytes()).empty());
}

TEST(Digest, MatchesThePublishedVectors)
{
    EXPECT_EQ(crc32Of({}), 0);
    // Feeding the text in pieces, one of them empty, must give the checksum of "123456789" as a
    // whole.
    uint32_t state = 0;
    crc32Init(state);
    for (const std::string_view part : {"1234"sv, std::string_view(), "56789"sv})
        crc32Update(state, ax::asBytes(part));
    crc32Final(state);
    EXPECT_EQ(state, 0xCBF43926);

    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(sha2Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha2Hex("abc", Sha2Type::Sha384),
              "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7");
    EXPECT_EQ(sha2Hex("abc", Sha2Type::Sha512), "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                                                "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    EXPECT_EQ(sha2Hex("abc", Sha2Type{3}), "");
}
