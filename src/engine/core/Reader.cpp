/*
 * Converts the text of a data node into a typed value, or fails with a complaint that names the
 * field. The scalar readers parse first and pass the optional result to `Expect`, which either
 * unwraps it or calls `Fail`. `Fail` adds the path that the living `Step` objects have built up.
 * References and methods are refused here, whatever the data, and are left to subclasses.
 */
#include "engine/core/Reader.h"

#include "engine/core/Parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <ranges>

namespace ringpath::engine {
namespace {

/// JSON has no way to write these as numbers.
template <class Real>
std::optional<Real> ParseNonFinite(std::string_view text)
{
    using Limits = std::numeric_limits<Real>;
    // Only these exact spellings count: "INF" or a blank before "inf" gives none.
    if (text == "inf" || text == "-inf")
        return text == "inf" ? Limits::infinity() : -Limits::infinity();
    if (text == "nan" || text == "-nan")
        return Limits::quiet_NaN();
    return std::nullopt;
}

} // namespace

template <class T>
T Reader::Expect(const Data& data, std::optional<T> value, std::string_view expected) const
{
    // A parsed value is not enough, since the node must be a scalar too. `Fail` does not return,
    // so `value` is set when it is read below.
    if (!value || !data.IsScalar())
        Fail(data, data.text.empty() ? fmt::format("should be {}", expected)
                                     : fmt::format("should be {}, not \"{}\"", expected, data.text));
    return *value;
}

Handle Reader::ReadReference(const Data& data, const ReferenceType&)
{
    Fail(data, "only content can hold a reference");
}

BoundMethod Reader::ReadMethod(const Data& data)
{
    Fail(data, "only a template can bind a method");
}

bool Reader::ReadBool(const Data& data) const
{
    return Expect(data, ParseBool(data.text), "true or false");
}

std::int64_t Reader::ReadInteger(const Data& data, std::int64_t least, std::int64_t most) const
{
    // The two failures differ: with limits 0 and 255, "300" is told the limits, while "abc" or a
    // number beyond 64 bits is told to be a whole number.
    const std::int64_t value = Expect(data, ParseLong(data.text), "a whole number");
    if (value < least || value > most)
        Fail(data, fmt::format("should be from {} to {}", least, most));
    return value;
}

float Reader::ReadFloat(const Data& data) const
{
    // `ParseFloat` gives none for infinities and NaN, hence the second attempt. "1e50" is too
    // large for a float and fails both.
    const std::optional<float> value = ParseFloat(data.text);
    return Expect(data, value ? value : ParseNonFinite<float>(data.text), "a number");
}

double Reader::ReadDouble(const Data& data) const
{
    const std::optional<double> value = ParseDouble(data.text);
    return Expect(data, value ? value : ParseNonFinite<double>(data.text), "a number");
}

const std::string& Reader::ReadText(const Data& data) const
{
    if (!data.IsScalar() || data.IsBlank())
        Fail(data, "should be a text");
    // This refers into `data`, so it must not outlive that node.
    return data.text;
}

int Reader::ReadEnum(const Data& data, std::span<const EnumMember> members) const
{
    // Where `IsAuthored` is true, a value that equals no listed member is refused. Stored data
    // keeps it, so callers can receive a number outside `members`.
    const std::optional<int> value = ParseEnum(members, data.text);
    // Stored data may come from a later version with more members.
    if (value && (!IsAuthored() || std::ranges::count(members, *value, &EnumMember::value) > 0))
        return *value;
    // The empty optional makes this call fail every time; it is used for its message, which lists
    // the member names.
    return Expect<int>(data, std::nullopt,
                       fmt::format("one of {}", fmt::join(members | std::views::transform(&EnumMember::name), ", ")));
}

Color Reader::ReadColor(const Data& data) const
{
    if (!data.IsList())
        return Expect(data, Color::Parse(data.text), "a colour such as \"#f0b44c\", in quotes");
    // Three channels mean an alpha of 1. The channel values are not held to a range here.
    const std::span<const Data> channels = ReadList(data, 3, 4);
    return {ReadFloat(channels[0]), ReadFloat(channels[1]), ReadFloat(channels[2]),
            channels.size() == 4 ? ReadFloat(channels[3]) : 1};
}

std::span<const Data> Reader::ReadList(const Data& data, std::size_t least, std::size_t most) const
{
    // Null or an empty text passes this test, but is then held to the same count as a list.
    if (!data.IsList() && !MeansNothing(data))
        Fail(data, "should be a list");
    if (data.items.size() < least || data.items.size() > most)
        Fail(data, least == most ? fmt::format("should have {} items", most)
                                 : fmt::format("should have {} to {} items", least, most));
    return data.items;
}

std::span<const Data> Reader::ReadMap(const Data& data) const
{
    if (!data.IsMap() && !MeansNothing(data))
        Fail(data, "should be a map");
    return data.items;
}

void Reader::Fail(const Data& data, std::string_view complaint) const
{
    // Steps "stats" and "hp" give "stats.hp". The path holds views, so a field's name must outlive
    // its `Step`.
    data.Fail(complaint, fmt::to_string(fmt::join(path, ".")));
}

} // namespace ringpath::engine
