/*
 * Converts with OpenSSL's block functions, which write into strings sized beforehand and then
 * trimmed.
 */
#include "engine/codec/Base64.h"

#include "engine/core/Error.h"

#include <openssl/evp.h>

namespace ringpath::engine {

std::string Base64::Encode(ByteView bytes)
{
    // Four letters for each group of three bytes begun, and one more for the zero that OpenSSL
    // appends: 5 bytes need 9, cut to 8 afterwards.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableOctets(text), Octets(bytes), CheckedSize(bytes)));
    return text;
}

Bytes Base64::Decode(std::string_view text)
{
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string letters(text);
    std::erase_if(letters, [](char each) { return each == ' ' || each == '\t' || each == '\r' || each == '\n'; });

    // The library forgives too much, so the form is checked here.
    const std::string padding = letters.substr(std::min(letters.find_first_not_of(alphabet), letters.size()));
    if (letters.size() % 4 != 0 || !(padding.empty() || padding == "=" || padding == "=="))
        throw FormatError("malformed Base64");

    Bytes bytes(letters.size() / 4 * 3, '\0');
    EVP_DecodeBlock(WritableOctets(bytes), Octets(letters), CheckedSize(letters));
    // OpenSSL counts padding as zero bytes: "QQ==" gives three bytes, and dropping two leaves the
    // one encoded.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace ringpath::engine
