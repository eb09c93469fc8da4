#pragma once

// Checksums and digests. The digests come as lower-case hexadecimal text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The CRC-32 of PNG and zlib, in steps: after `crc32Final` the state is the checksum.

void crc32Init(uint32_t& state);
void crc32Update(uint32_t& state, std::span<const uint8_t> bytes);
void crc32Final(uint32_t& state);
/// The three steps in one.
uint32_t crc32Of(std::span<const uint8_t> bytes);

enum class Sha2Type { Sha256 = 0, Sha384 = 1, Sha512 = 2 };

/// Empty for a type that is none of the three.
std::string sha2Hex(std::string_view bytes, Sha2Type type = Sha2Type::Sha256);

std::string md5Hex(std::string_view bytes);
