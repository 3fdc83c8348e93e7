#pragma once

#include "engine/core/Namespace.h"

#include <string>
#include <string_view>

namespace ringpath::game {

/// The character code's outer layers: Base64 of a 16-byte initialisation vector followed by AES-128-CBC (PKCS#7)
/// ciphertext, keyed by the first 16 bytes of PBKDF2-HMAC-SHA1 over the password with the vector as salt and 100
/// iterations, of a gzip stream of the record's UTF-8 JSON. The format is shared by every installation.
class CharacterCode {
public:
    static constexpr int KeyIterations = 100;
    /// Codes and their unpacked JSON are refused above these sizes. A hero wearing every slot makes a few kilobytes
    /// of JSON; a stranger's code many times that would only cost time to read and room to store.
    static constexpr std::size_t MaxCodeSize = 512 << 10;
    static constexpr std::size_t MaxJsonSize = 256 << 10;

    struct Sealed {
        std::string code;
        /// Byte counts of the JSON and of its gzip stream, for the log.
        std::size_t jsonSize = 0;
        std::size_t packedSize = 0;
    };

    /// A fresh random initialisation vector every time.
    static Sealed Seal(std::string_view json, std::string_view password);
    /// The JSON inside a code, taken as it is when it is no gzip stream. Text outside the Base64 alphabet is a
    /// `FormatError`; a wrong password or damaged ciphertext is an `Error`.
    static std::string Open(std::string_view code, std::string_view password);
};

} // namespace ringpath::game
