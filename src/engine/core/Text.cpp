/*
 * Treats UTF-8 as plain bytes and finds characters by telling lead bytes from continuation bytes.
 * Functions that count or decode validate first, which is what allows them to use the unchecked
 * routines of the utf8 library afterwards. Splitting and case mapping work on raw bytes and need
 * no validation. Trimming narrows a view step by step and copies once at the end, while replacing
 * is a split followed by a join.
 */
#include "engine/core/Text.h"

#include "engine/core/Error.h"
#include "engine/core/Regex.h"

#include <fmt/ranges.h>
#include <utf8.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace ringpath::engine {
namespace {

void RequireValid(std::string_view text)
{
    const auto fault = utf8::find_invalid(text.begin(), text.end());
    if (fault != text.end())
        throw FormatError(fmt::format("malformed UTF-8 at byte {}", fault - text.begin()));
}

// Continuation bytes have the form 10xxxxxx. In "é", stored as C3 A9, C3 starts the character and
// A9 does not.
bool StartsCharacter(char byte)
{
    return (byte & 0xC0) != 0x80;
}

/// How many bytes the first characters take.
std::size_t BytesOf(std::string_view text, int characters)
{
    std::size_t bytes = 0;
    // The count drops only at a lead byte, so the loop stops in front of the first character that
    // is not wanted. For "aé" and 1 it passes "a", meets C3 with the count at 0 and returns 1. Too
    // large a count gives the whole size. Stray continuation bytes at the front are included
    // without being counted.
    while (bytes < text.size() && !(StartsCharacter(text[bytes]) && characters-- <= 0))
        ++bytes;
    return bytes;
}

// Only the bytes before the match are counted, so malformed text after it goes unnoticed. A match
// that begins inside a character leaves a broken prefix, and `Length` throws.
int PositionOfByte(std::string_view text, std::size_t byte)
{
    return byte == text.npos ? -1 : Text::Length(text.substr(0, byte));
}

/// `bytes` holds at most one character.
bool EncodesWhiteSpace(std::string_view bytes)
{
    // Validity has to be tested before `peek_next`, which trusts the lead byte and would read past
    // the end of a cut-off character.
    return !bytes.empty() && Text::IsValid(bytes) && Text::IsWhiteSpace(utf8::unchecked::peek_next(bytes.begin()));
}

std::string_view WithoutLeadingSpace(std::string_view text)
{
    // An empty text ends the loop too, because an empty slice does not count as white space.
    while (EncodesWhiteSpace(text.substr(0, BytesOf(text, 1))))
        text.remove_prefix(BytesOf(text, 1));
    return text;
}

std::string_view WithoutTrailingSpace(std::string_view text)
{
    while (!text.empty()) {
        // Walks back from the last byte to the lead byte of its character. For a no-break space,
        // C2 A0, `last` moves from A0 to C2 and both bytes are removed together.
        std::size_t last = text.size() - 1;
        while (last > 0 && !StartsCharacter(text[last]))
            --last;
        if (!EncodesWhiteSpace(text.substr(last)))
            break;
        text = text.substr(0, last);
    }
    return text;
}

char Lower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// Works byte by byte. Bytes of multi-byte characters lie outside the ASCII letters, so both
// mappings leave them alone and the length stays the same.
std::string Mapped(std::string_view text, char (*map)(char))
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

// Excludes the surrogates, D800 to DFFF, which have no UTF-8 form, and everything above the last
// code point.
bool IsCharacter(char32_t code)
{
    return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
}

/// The UTF-16 or UTF-32 units after a byte-order mark.
template <class Unit>
std::string FromMarkedUnits(std::string_view bytes)
{
    if (bytes.size() % sizeof(Unit) != 0)
        throw FormatError("the text ends in the middle of a character");
    // The caller has already matched a mark, so there is at least one unit, and a first byte of FF
    // means that the low byte comes first.
    const bool isLittleEndian = bytes.starts_with('\xFF');
    std::basic_string<Unit> units(bytes.size() / sizeof(Unit), 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::size_t place = isLittleEndian ? i % sizeof(Unit) : sizeof(Unit) - 1 - i % sizeof(Unit);
        // The cast to an unsigned byte keeps values from 80 up from spreading their sign into the
        // higher bits. After the mark FF FE, the bytes 41 00 get places 0 and 1 and give 0x41;
        // after FE FF, 00 41 gets places 1 and 0 with the same result.
        units[i / sizeof(Unit)] |= static_cast<Unit>(static_cast<std::uint8_t>(bytes[i])) << 8 * place;
    }

    // Unit 0 is the mark itself and is skipped. Faults such as an unpaired surrogate are rethrown,
    // so that callers meet `FormatError` only.
    std::string text;
    try {
        if constexpr (sizeof(Unit) == 2)
            utf8::utf16to8(units.begin() + 1, units.end(), std::back_inserter(text));
        else
            utf8::utf32to8(units.begin() + 1, units.end(), std::back_inserter(text));
    } catch (const utf8::exception& error) {
        throw FormatError(error.what());
    }
    return text;
}

} // namespace

bool Text::IsValid(std::string_view text)
{
    return utf8::is_valid(text.begin(), text.end());
}

int Text::Length(std::string_view text)
{
    RequireValid(text);
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

std::string Text::Substring(std::string_view text, int start, int count)
{
    RequireValid(text);
    // A start past the end removes everything and gives an empty result. `Substring("héllo", 1,
    // 2)` drops one byte, then takes the three bytes of "él".
    text.remove_prefix(BytesOf(text, start));
    return std::string(text.substr(0, BytesOf(text, count)));
}

int Text::IndexOf(std::string_view text, std::string_view part)
{
    return PositionOfByte(text, text.find(part));
}

std::u32string Text::Decode(std::string_view text)
{
    RequireValid(text);
    std::u32string characters;
    utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(characters));
    return characters;
}

std::u32string Text::DecodeLenient(std::string_view text)
{
    // Repairing first means that the check in `Decode` finds nothing to reject.
    return Decode(Repair(text));
}

std::string Text::Repair(std::string_view text)
{
    std::string repaired;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
    return repaired;
}

std::string Text::Encode(char32_t character)
{
    return Encode(std::u32string_view(&character, 1));
}

std::string Text::Encode(std::u32string_view characters)
{
    // The unchecked conversion below would encode surrogates and oversized values without
    // complaint, so they are refused here.
    if (!std::ranges::all_of(characters, IsCharacter))
        throw FormatError("not a Unicode character");
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

std::u16string Text::ToUtf16(std::string_view text)
{
    RequireValid(text);
    std::u16string units;
    utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(units));
    return units;
}

// The result is a view into the argument and must not outlive its bytes.
std::string_view Text::WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view mark = "\uFEFF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

std::string Text::FromFileContents(std::string_view bytes)
{
    using namespace std::string_view_literals;
    // The UTF-32 marks must be tried first, since FF FE 00 00 also begins with the UTF-16 mark FF
    // FE. The `sv` suffix keeps the zero bytes, at which a plain literal would end.
    if (bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv))
        return FromMarkedUnits<char32_t>(bytes);
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return FromMarkedUnits<char16_t>(bytes);
    return std::string(WithoutByteOrderMark(bytes));
}

std::vector<std::string> Text::Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    // An empty separator skips the loop and gives the whole text as one part. "a,,b" gives "a", ""
    // and "b", and a separator at the end leaves an empty last part.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == text.npos)
            break;
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

// Unlike `Split`, this can return an empty list, for instance for a text of separators and spaces.
std::vector<std::string> Text::SplitTrimmed(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts = Split(text, separator);
    std::ranges::transform(parts, parts.begin(), Trim);
    std::erase(parts, "");
    return parts;
}

std::string Text::Join(const std::vector<std::string>& parts, std::string_view separator)
{
    return fmt::to_string(fmt::join(parts, separator));
}

// The replacement is not searched again, and an empty `part` leaves the text unchanged. Replacing
// "aa" by "b" in "aaa" splits it into "" and "a" and gives "ba".
std::string Text::Replace(std::string_view text, std::string_view part, std::string_view replacement)
{
    return Join(Split(text, part), replacement);
}

std::string Text::Trim(std::string_view text)
{
    return TrimEnd(WithoutLeadingSpace(text));
}

std::string Text::TrimEnd(std::string_view text)
{
    return std::string(WithoutTrailingSpace(text));
}

bool Text::IsBlank(std::string_view text)
{
    return WithoutLeadingSpace(text).empty();
}

std::string Text::ToLower(std::string_view text)
{
    return Mapped(text, Lower);
}

std::string Text::ToUpper(std::string_view text)
{
    return Mapped(text, Upper);
}

bool Text::EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Text::IsWhiteSpace(char32_t character)
{
    constexpr std::u32string_view scattered = U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (character >= U'\t' && character <= U'\r') || (character >= 0x2000 && character <= 0x200A) ||
           scattered.find(character) != scattered.npos;
}

bool Text::IsPunctuation(char32_t character)
{
    static const Regex punctuation(R"(\p{P})");
    // `Encode` throws on a value that is no character, so the test before it turns that case into
    // false.
    return IsCharacter(character) && punctuation.IsMatch(Encode(character));
}

int Text::StableHash(std::string_view text)
{
    std::uint32_t hash = 2166136261;
    // The cast makes the hash the same whether `char` is signed or not, and the multiplication
    // wraps at 32 bits. An empty text gives the starting value, which is -2128831035 as an `int`.
    for (const char byte : text)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619;
    return static_cast<int>(hash);
}

} // namespace ringpath::engine
