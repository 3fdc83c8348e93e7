/*
 * Turns text into DES ciphertext written as hexadecimal and back, and makes MD5 and SHA-256
 * digests as hexadecimal or Base64 text. The raw bytes stay inside: each public method returns a
 * string.
 */
#include "framework/io/SecurityTools.h"

#include "engine/codec/Base64.h"
#include "engine/codec/Cipher.h"
#include "engine/codec/Digest.h"
#include "engine/core/Error.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

namespace ringpath::framework {
namespace {

int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    throw FormatError(fmt::format("'{}' is no hexadecimal digit", digit));
}

Bytes FromHex(std::string_view hex)
{
    // Refusing an odd count up front keeps `hex[i + 1]` below within range. Empty input passes and
    // gives no bytes.
    if (hex.size() % 2 != 0)
        throw FormatError(fmt::format("{} hexadecimal digits make no whole bytes", hex.size()));
    Bytes bytes;
    bytes.reserve(hex.size() / 2);
    // Two digits make one byte, the high one first: "4F" gives 4 * 16 + 15 = 79.
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])));
    return bytes;
}

} // namespace

std::string SecurityTools::Encrypt(std::string_view text, std::string_view key)
{
    return Text::ToUpper(ToHex(Cipher::EncryptDes(text, key, key)));
}

std::string SecurityTools::Decrypt(std::string_view hex, std::string_view key)
{
    return Text::Repair(Cipher::DecryptDes(FromHex(hex), key, key));
}

std::string SecurityTools::GenerateMD5(std::string_view text)
{
    return ToHex(Digest::Md5(text));
}

std::string SecurityTools::ComputeMD5Hash(std::string_view text)
{
    return Base64::Encode(Digest::Md5(text));
}

std::string SecurityTools::Sha256(std::string_view text)
{
    return Base64::Encode(Digest::Sha256(text));
}

std::string SecurityTools::GetDeviceCodeHash(std::string_view deviceCode)
{
    // The second round digests the 24 Base64 characters of the first, not its 16 raw bytes, so
    // changing the encoding in `ComputeMD5Hash` changes this result too.
    return ComputeMD5Hash(ComputeMD5Hash(deviceCode));
}

} // namespace ringpath::framework
