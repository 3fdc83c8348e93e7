/*
 * Enciphers and deciphers in CBC mode, derives keys and draws random bytes through OpenSSL. The
 * DES and AES methods differ only in the algorithm and direction they hand to `Run`, which checks
 * the sizes and does the work in one pass. AES comes from OpenSSL's default context, DES from a
 * separate one set up on first use.
 */
#include "engine/codec/Cipher.h"

#include "engine/core/Error.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace ringpath::engine {
namespace {

enum class Direction { Decrypt, Encrypt };

Bytes Run(const EVP_CIPHER* cipher, Direction direction, ByteView input, ByteView key, ByteView iv)
{
    // OpenSSL receives bare pointers here and would read past the end of a key or vector that is
    // too short.
    Require(CheckedSize(key) == EVP_CIPHER_get_key_length(cipher), "the key has the wrong size");
    Require(CheckedSize(iv) == EVP_CIPHER_get_iv_length(cipher), "the initialisation vector has the wrong size");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const int encrypts = direction == Direction::Encrypt;
    Require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, Octets(key), Octets(iv), encrypts) == 1,
            "the cipher is not available");

    // Padding makes the output longer by up to a block: 16 bytes under AES become 32.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The second call writes behind what the first produced, and `||` makes sure that `bodySize`
    // is set by then. It adds the padding when enciphering; when deciphering it checks and removes
    // it, which is where most wrong keys come to light.
    if (EVP_CipherUpdate(context.get(), WritableOctets(output), &bodySize, Octets(input), CheckedSize(input)) != 1 ||
        EVP_CipherFinal_ex(context.get(), WritableOctets(output) + bodySize, &tailSize) != 1) {
        // Otherwise the failure would stay in the thread's error queue and could be taken for that
        // of a later call.
        ERR_clear_error();
        throw FormatError("the bytes cannot be deciphered with this key");
    }
    // Only now is the true length known: 5 bytes deciphered from one AES block leave a body of 0
    // and a tail of 5.
    output.resize(bodySize + tailSize);
    return output;
}

/// OpenSSL keeps DES among its legacy algorithms, which a context of our own loads without changing the default one.
const EVP_CIPHER* DesCbc()
{
    class Legacy {
    public:
        Legacy()
        {
            Require(context != nullptr, "OpenSSL cannot make a context");
            // Once a provider is loaded by name, a context no longer falls back on the default
            // one, so both are named.
            for (const char* name : {"legacy", "default"})
                providers.push_back(OSSL_PROVIDER_load(context, name));
            Require(std::ranges::find(providers, nullptr) == providers.end(),
                    "OpenSSL's legacy algorithms are not installed");
            cipher = EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
            Require(cipher != nullptr, "DES is not available");
        }
        Legacy(const Legacy&) = delete;
        Legacy& operator=(const Legacy&) = delete;
        ~Legacy()
        {
            // Released from the inside out: the cipher comes from a provider, and the providers
            // belong to the context.
            EVP_CIPHER_free(cipher);
            for (OSSL_PROVIDER* provider : providers)
                OSSL_PROVIDER_unload(provider);
            OSSL_LIB_CTX_free(context);
        }

        const EVP_CIPHER* Cipher() const { return cipher; }

    private:
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        std::vector<OSSL_PROVIDER*> providers;
        EVP_CIPHER* cipher = nullptr;
    };
    // Built at the first call and kept until the program ends, so the providers load once and the
    // pointer given out stays valid.
    static const Legacy legacy;
    return legacy.Cipher();
}

} // namespace

Bytes Cipher::EncryptDes(ByteView plain, ByteView key, ByteView iv)
{
    return Run(DesCbc(), Direction::Encrypt, plain, key, iv);
}

Bytes Cipher::DecryptDes(ByteView enciphered, ByteView key, ByteView iv)
{
    return Run(DesCbc(), Direction::Decrypt, enciphered, key, iv);
}

Bytes Cipher::EncryptAes(ByteView plain, ByteView key, ByteView iv)
{
    return Run(EVP_aes_128_cbc(), Direction::Encrypt, plain, key, iv);
}

Bytes Cipher::DecryptAes(ByteView enciphered, ByteView key, ByteView iv)
{
    return Run(EVP_aes_128_cbc(), Direction::Decrypt, enciphered, key, iv);
}

Bytes Cipher::DeriveKey(std::string_view password, ByteView salt, int iterations, int size)
{
    // Checked before the string is made, since a negative size would turn into an enormous length.
    Require(iterations > 0 && size > 0, "a key needs a size and at least one iteration");
    Bytes key(size, '\0');
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): its size goes with it.
    const int status = PKCS5_PBKDF2_HMAC_SHA1(password.data(), CheckedSize(password), Octets(salt), CheckedSize(salt),
                                              iterations, size, WritableOctets(key));
    Require(status == 1, "the key cannot be derived");
    return key;
}

Bytes Cipher::SecureRandom(int size)
{
    Bytes bytes(size, '\0');
    // The bytes may be used only when this call reports 1.
    Require(RAND_bytes(WritableOctets(bytes), size) == 1, "the system gives no secure random bytes");
    return bytes;
}

} // namespace ringpath::engine
