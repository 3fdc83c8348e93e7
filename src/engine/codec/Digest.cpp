/*
 * Computes each digest in a single OpenSSL call; the methods differ only in the algorithm they
 * hand to `Compute`.
 */
#include "engine/codec/Digest.h"

#include "engine/core/Error.h"

#include <openssl/evp.h>

namespace ringpath::engine {
namespace {

Bytes Compute(const EVP_MD* algorithm, ByteView message)
{
    // The algorithm sets the size, 16 bytes for MD5, 20 for SHA-1 and 32 for SHA-256, so the call
    // needs no place to report it.
    Bytes digest(EVP_MD_get_size(algorithm), '\0');
    const int status = EVP_Digest(message.data(), message.size(), WritableOctets(digest), nullptr, algorithm, nullptr);
    Require(status == 1, "the digest is not available");
    return digest;
}

} // namespace

Bytes Digest::Md5(ByteView message)
{
    return Compute(EVP_md5(), message);
}

Bytes Digest::Sha1(ByteView message)
{
    return Compute(EVP_sha1(), message);
}

Bytes Digest::Sha256(ByteView message)
{
    return Compute(EVP_sha256(), message);
}

} // namespace ringpath::engine
