/*
 * Seals short secrets into Base64 text and opens them again, with AES-256-GCM and a key kept in a
 * file in the writable folder. Both directions lay out one buffer as nonce, tag and text, and
 * `runCipher` works on it in place. The key is read from the file on each call and made on first
 * use. If that file is lost, texts sealed earlier no longer open. Failures give an empty string.
 */
#include "platform/desktop/Secrets.h"

#include "platform/engine/base/Base64.h"
#include "platform/engine/base/FileUtils.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr const char* kKeyFile = "secret.key";
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr int kKeySize = 32;
// A sealed text is the nonce, the tag and the enciphered secret.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr size_t kHeaderSize = kNonceSize + kTagSize;

using Key = std::array<uint8_t, kKeySize>;
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool readOrMakeKey(int file, Key& key)
{
    // The lock keeps two copies of the game from each making a key.
    if (flock(file, LOCK_EX) != 0 || fchmod(file, kOwnerOnly) != 0)
        return false;
    const ssize_t stored = pread(file, key.data(), kKeySize, 0);
    // A full key is used as it is, and a read error fails. An empty or shorter file, as after
    // creation, falls through and gets a new key.
    if (stored < 0 || stored == kKeySize)
        return stored == kKeySize;
    return RAND_bytes(key.data(), kKeySize) == 1 && pwrite(file, key.data(), kKeySize, 0) == kKeySize;
}

std::optional<Key> userKey()
{
    const std::string path = ax::FileUtils::getInstance()->getWritablePath() + kKeyFile;
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (file < 0)
        return std::nullopt;
    Key key;
    const bool ready = readOrMakeKey(file, key);
    // Also releases the lock, so another copy of the game that waited for it now finds the
    // finished key.
    close(file);
    return ready ? std::optional(key) : std::nullopt;
}

// The values are the ones that OpenSSL expects for decrypting (0) and encrypting (1).
enum class Direction { Open = 0, Seal = 1 };

/// Turns what follows the header into its counterpart, in place, and writes or checks the tag.
bool runCipher(Direction direction, std::vector<uint8_t>& box)
{
    const std::optional<Key> key = userKey();
    const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!key || !cipher)
        return false;

    // The box must hold at least the header, or these pointers and the size below would be out of
    // range.
    uint8_t* nonce = box.data();
    uint8_t* tag = nonce + kNonceSize;
    uint8_t* text = tag + kTagSize;
    const auto passTag = [&](int command) { return EVP_CIPHER_CTX_ctrl(cipher.get(), command, kTagSize, tag) == 1; };
    int written = 0;
    // The order matters: opening needs the expected tag before the final step, which compares it,
    // while sealing has a tag only after that step. When opening fails, the box may already hold
    // deciphered bytes that were not confirmed, so the caller must drop it.
    return EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key->data(), nonce,
                             static_cast<int>(direction)) == 1 &&
           EVP_CipherUpdate(cipher.get(), text, &written, text, static_cast<int>(box.size() - kHeaderSize)) == 1 &&
           (direction == Direction::Seal || passTag(EVP_CTRL_GCM_SET_TAG)) &&
           EVP_CipherFinal_ex(cipher.get(), text + written, &written) == 1 &&
           (direction == Direction::Open || passTag(EVP_CTRL_GCM_GET_TAG));
}

} // namespace

std::string sealSecret(std::string_view secret)
{
    // A secret of 5 bytes makes a box of 33: 12 for the nonce, 16 for the tag and 5 for the text.
    std::vector<uint8_t> box(kHeaderSize + secret.size());
    secret.copy(reinterpret_cast<char*>(box.data() + kHeaderSize), secret.size());
    // The nonce must be filled before the cipher runs, and anew each time, because GCM must not
    // use one twice with the same key. The same secret therefore gives a different text at each
    // sealing.
    if (secret.empty() || RAND_bytes(box.data(), kNonceSize) != 1 || !runCipher(Direction::Seal, box))
        return {};
    return ax::base64Encode(box);
}

std::string openSecret(std::string_view sealed)
{
    const ax::Data bytes = ax::base64Decode(sealed);
    std::vector<uint8_t> box(bytes.data(), bytes.data() + bytes.size());
    // A box no longer than its header holds no secret, as sealing refuses empty ones.
    if (box.size() <= kHeaderSize || !runCipher(Direction::Open, box))
        return {};
    return {box.begin() + kHeaderSize, box.end()};
}
