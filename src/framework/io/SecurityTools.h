#pragma once

#include <string>
#include <string_view>

namespace ringpath::framework {

/// Text enciphered with DES, and digests of text. DES is no protection today: it serves formats that need it.
class SecurityTools {
public:
    /// DES in CBC mode with PKCS#7 padding, whose key and initialisation vector are both the key's UTF-8 bytes, which
    /// must be 8. The result has two capital hexadecimal digits a byte. A wrong key is an `Error`.
    static std::string Encrypt(std::string_view text, std::string_view key);
    /// Reads digits of either case. Digits that are no whole blocks, or a wrong key, are an `Error`. Bytes that are no
    /// UTF-8 come out as U+FFFD.
    static std::string Decrypt(std::string_view hex, std::string_view key);

    /// 32 lower-case hexadecimal digits.
    static std::string GenerateMD5(std::string_view text);
    /// In Base64.
    static std::string ComputeMD5Hash(std::string_view text);
    /// In Base64.
    static std::string Sha256(std::string_view text);
    /// `ComputeMD5Hash` of `ComputeMD5Hash` of the code.
    static std::string GetDeviceCodeHash(std::string_view deviceCode);
};

} // namespace ringpath::framework
