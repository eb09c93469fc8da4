/*
 * Computes CRC-32 through zlib and digests through OpenSSL. The checksum steps must run as init,
 * any number of updates, then final, because the state in between is the inverted checksum.
 * Digests take all their bytes in one call.
 */
#include "foundation/core/Digest.h"

#include "foundation/core/Text.h"

#include <openssl/evp.h>
#include <zlib.h>

namespace {

std::string digestHex(std::string_view bytes, const EVP_MD* algorithm)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    // A failure in OpenSSL gives an empty text. Otherwise the call sets the size, 32 for SHA-256,
    // which makes 64 hexadecimal digits.
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr))
        return {};
    return toHex({reinterpret_cast<const char*>(digest), size});
}

} // namespace

void crc32Init(uint32_t& state)
{
    // All ones is the inverse of 0, zlib's checksum of no bytes, so an empty input ends as 0.
    state = UINT32_MAX;
}

void crc32Update(uint32_t& state, std::span<const uint8_t> bytes)
{
    // zlib takes and gives finished checksums, and starts afresh when it is handed a null pointer.
    if (!bytes.empty())
        state = ~static_cast<uint32_t>(crc32_z(~state, bytes.data(), bytes.size()));
}

void crc32Final(uint32_t& state)
{
    state = ~state;
}

uint32_t crc32Of(std::span<const uint8_t> bytes)
{
    uint32_t state = 0;
    crc32Init(state);
    crc32Update(state, bytes);
    crc32Final(state);
    return state;
}

std::string sha2Hex(std::string_view bytes, Sha2Type type)
{
    switch (type) {
    case Sha2Type::Sha256:
        return digestHex(bytes, EVP_sha256());
    case Sha2Type::Sha384:
        return digestHex(bytes, EVP_sha384());
    case Sha2Type::Sha512:
        return digestHex(bytes, EVP_sha512());
    }
    return {};
}

std::string md5Hex(std::string_view bytes)
{
    return digestHex(bytes, EVP_md5());
}
