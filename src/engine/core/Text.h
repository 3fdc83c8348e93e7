#pragma once

#include "engine/core/Namespace.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::engine {

/// Operations on UTF-8 text. Lengths and positions are in characters (code points), and whatever has to count or
/// decode them throws `FormatError` on malformed text. Searching, splitting and trimming take any bytes.
class Text {
public:
    static bool IsValid(std::string_view text);
    static int Length(std::string_view text);
    /// A range that reaches outside the text is cut to it.
    static std::string Substring(std::string_view text, int start, int count = std::numeric_limits<int>::max());
    static std::string Left(std::string_view text, int count) { return Substring(text, 0, count); }
    /// -1 when the part is absent.
    static int IndexOf(std::string_view text, std::string_view part);

    static std::u32string Decode(std::string_view text);
    /// For drawing: whatever is malformed becomes U+FFFD.
    static std::u32string DecodeLenient(std::string_view text);
    /// The text with U+FFFD in place of whatever is malformed.
    static std::string Repair(std::string_view text);
    static std::string Encode(char32_t character);
    static std::string Encode(std::u32string_view characters);
    static std::u16string ToUtf16(std::string_view text);
    /// The contents of a text file without the mark that some editors put before them.
    static std::string_view WithoutByteOrderMark(std::string_view text);
    /// UTF-8 from the bytes of a text file, whose mark may say that they are UTF-16 or UTF-32.
    static std::string FromFileContents(std::string_view bytes);

    /// Keeps empty parts, so there is always at least one.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    /// Trims each part and drops the empty ones.
    static std::vector<std::string> SplitTrimmed(std::string_view text, std::string_view separator);
    static std::string Join(const std::vector<std::string>& parts, std::string_view separator);
    /// Replaces every occurrence, from left to right.
    static std::string Replace(std::string_view text, std::string_view part, std::string_view replacement);
    static bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

    static std::string Trim(std::string_view text);
    static std::string TrimEnd(std::string_view text);
    /// Empty, or nothing but white space.
    static bool IsBlank(std::string_view text);

    // Only the ASCII letters have a case.
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    static bool IsWhiteSpace(char32_t character);
    /// Unicode's punctuation classes, which leave out symbols such as ~ and +.
    static bool IsPunctuation(char32_t character);

    /// 32-bit FNV-1a of the bytes. Saved seeds depend on it, so it never changes.
    static int StableHash(std::string_view text);
};

} // namespace ringpath::engine
