/*
 * Holds one process-wide set of keys for the envelope and for the XOR text. Initialising replaces
 * the whole set and creates the cache folder, and the encrypting and decrypting methods then work
 * with what it stored. The blob key is not part of the set.
 */
#include "foundation/core/Function.h"

#include "foundation/Configuration.h"
#include "foundation/core/Envelope.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Xxtea.h"

namespace {

struct Keys
{
    std::string xorKey;
    Envelope envelope;
};

Keys& keys()
{
    static Keys instance;
    return instance;
}

} // namespace

void Function::init(std::string_view homeAddress, std::string_view iv, std::string_view key, std::string_view checkText)
{
    keys() = {.xorKey = std::string(homeAddress), .envelope = Envelope(iv, key, checkText)};
    Envelope::restoreSeparator();
    ax::FileUtils::getInstance()->createDirectory(cacheFolder());
}

void Function::initFromConfiguration(std::string_view homeAddress)
{
    // The settings must be loaded by now, since a key that is not set comes back as empty text.
    init(homeAddress, Configuration::get(Configuration::kEnvelopeIv), Configuration::get(Configuration::kEnvelopeKey),
         Configuration::get(Configuration::kEnvelopeCheck));
}

std::string Function::encrypt(std::string_view payload)
{
    return keys().envelope.seal(payload);
}

std::string Function::decrypt(std::string_view envelope)
{
    // A failure and an empty payload look the same here; decryptData tells them apart.
    return decryptData(envelope).value_or("");
}

std::optional<std::string> Function::decryptData(std::string_view body)
{
    return keys().envelope.open(body);
}

std::string Function::xorText(std::string_view bytes)
{
    return xorWithKey(bytes, keys().xorKey);
}

std::string Function::xorWithKey(std::string_view bytes, std::string_view key)
{
    std::string result(bytes);
    if (key.empty())
        return result;
    // The key repeats, so with three key bytes the byte at index 4 meets key byte 1. Applying the
    // same key twice restores the input.
    for (size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    return result;
}

ax::Data Function::decryptBlob(std::span<const uint8_t> blob)
{
    // The key is looked up on each call, so this depends on the loaded settings and not on init.
    return ax::xxteaDecrypt(blob, Configuration::get(Configuration::kBlobKey));
}
