/*
 * Hashes a byte string with OpenSSL's SHA-256 and spells the digest as 64 lowercase hex digits.
 */
#include "engine/core/hash.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace engine {

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine
