#include "game/hero/CharacterCode.h"

#include "engine/codec/Base64.h"
#include "engine/codec/Cipher.h"
#include "engine/codec/Gzip.h"
#include "engine/core/Error.h"

#include <optional>

namespace ringpath::game {

namespace {

Bytes CodeKey(std::string_view password, ByteView iv)
{
    return Cipher::DeriveKey(password, iv, CharacterCode::KeyIterations, Cipher::aesSize);
}

bool LooksLikeGzip(ByteView bytes)
{
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
           static_cast<unsigned char>(bytes[1]) == 0x8b;
}

/// The JSON of a gzip stream, or none: bytes that are no gzip stream are taken as the JSON itself, and so are those
/// of a stream that fails part-way.
std::optional<Bytes> Unpacked(ByteView bytes)
{
    if (!LooksLikeGzip(bytes))
        return std::nullopt;
    try {
        return Gzip::Decompress(bytes, CharacterCode::MaxJsonSize);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

} // namespace

CharacterCode::Sealed CharacterCode::Seal(std::string_view json, std::string_view password)
{
    const Bytes packed = Gzip::Compress(json);
    const Bytes iv = Cipher::SecureRandom(Cipher::aesSize);
    return {.code = Base64::Encode(iv + Cipher::EncryptAes(packed, CodeKey(password, iv), iv)),
            .jsonSize = json.size(),
            .packedSize = packed.size()};
}

std::string CharacterCode::Open(std::string_view code, std::string_view password)
{
    if (code.size() > MaxCodeSize)
        throw Error("角色码过长");
    const Bytes sealed = Base64::Decode(code);
    if (sealed.size() <= static_cast<std::size_t>(Cipher::aesSize))
        throw Error("角色码过短");
    const ByteView iv = ByteView(sealed).substr(0, Cipher::aesSize);
    Bytes plain;
    try {
        plain = Cipher::DecryptAes(ByteView(sealed).substr(Cipher::aesSize), CodeKey(password, iv), iv);
    } catch (const FormatError& error) {
        // A wrong password shows as bad padding: that is a cipher error, not a malformed text.
        throw Error(error.what());
    }
    if (std::optional<Bytes> json = Unpacked(plain))
        return std::move(*json);
    if (plain.size() > MaxJsonSize)
        throw Error("角色码内容过大");
    return plain;
}

} // namespace ringpath::game
