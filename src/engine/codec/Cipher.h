#pragma once

#include "engine/codec/Bytes.h"

namespace ringpath::engine {

/// Enciphering, and the making of its keys and initialisation vectors.
class Cipher {
public:
    /// The size of an AES-128 key, initialisation vector and block.
    static constexpr int aesSize = 16;

    /// AES-128 in CBC mode with PKCS#7 padding.
    static Bytes EncryptAes(ByteView plain, ByteView key, ByteView iv);
    /// A wrong length or padding, which is how a wrong key usually shows, is a `FormatError`.
    static Bytes DecryptAes(ByteView enciphered, ByteView key, ByteView iv);

    /// The size of a DES key, initialisation vector and block.
    static constexpr int desSize = 8;

    /// DES in CBC mode with PKCS#7 padding, for the old formats that still need it: it is no protection.
    static Bytes EncryptDes(ByteView plain, ByteView key, ByteView iv);
    static Bytes DecryptDes(ByteView enciphered, ByteView key, ByteView iv);

    /// PBKDF2 with HMAC-SHA1.
    static Bytes DeriveKey(std::string_view password, ByteView salt, int iterations, int size);
    /// Unpredictable even in a seeded run.
    static Bytes SecureRandom(int size);
};

} // namespace ringpath::engine
