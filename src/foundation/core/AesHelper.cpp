/*
 * Runs both directions through one OpenSSL routine that works in place on a string of whole
 * blocks. `encrypt` and `decrypt` only bring their input into that form or refuse it. `setKeys`
 * must come first, and each failure shows as an empty optional.
 */
#include "foundation/core/AesHelper.h"

#include "platform/engine/base/Data.h"

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr size_t kBlockSize = 16;

} // namespace

void AesHelper::setKeys(std::string_view iv, std::string_view key)
{
    iv_ = iv;
    key_ = key;
}

std::optional<std::string> AesHelper::encrypt(std::string_view plain) const
{
    std::string blocks(plain);
    // Rounds up to whole blocks: 17 bytes become (17 + 15) / 16 * 16 = 32, while 16 stay 16 and
    // none stay none.
    blocks.resize((plain.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
    return run(Direction::Encrypt, std::move(blocks));
}

std::optional<std::string> AesHelper::decrypt(std::string_view cipher) const
{
    if (cipher.empty() || cipher.size() % kBlockSize != 0)
        return std::nullopt;
    return run(Direction::Decrypt, std::string(cipher));
}

std::optional<std::string> AesHelper::run(Direction direction, std::string blocks) const
{
    // OpenSSL takes bare pointers and reads 16 bytes from each, so a shorter key or IV would be
    // read past its end. The limit on the size keeps the cast to int below exact.
    if (iv_.size() < kBlockSize || key_.size() < kBlockSize || blocks.size() > INT_MAX)
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Input and output may be the same buffer because the output has exactly the input's length.
    auto* bytes = reinterpret_cast<unsigned char*>(blocks.data());
    int size = 0;
    // Without padding every block comes out of the update, which leaves nothing for a final call.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, ax::asBytes(key_).data(),
                                        ax::asBytes(iv_).data(), static_cast<int>(direction)) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                      EVP_CipherUpdate(context.get(), bytes, &size, bytes, static_cast<int>(blocks.size()));
    if (!done)
        return std::nullopt;
    return blocks;
}
