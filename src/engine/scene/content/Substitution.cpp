/*
 * Replaces `$` references throughout a tree of data, taking each name first from the given
 * parameters and then from the theme maps of the content index. `Substitute` owns the copy that
 * `Apply` changes in place; a scalar goes to `ValueOf` when it is one whole reference and to
 * `Interpolate` when it is a text. A theme token is itself substituted before use, one level
 * deeper and without parameters, so tokens can name other tokens but not parameters.
 */
#include "engine/scene/content/Substitution.h"

#include "engine/scene/content/ContentIndex.h"

namespace ringpath::engine {
namespace {

// Token lookups pass at depths 0 to 16 and fail at 17, so a circle is found by its length, with no
// record of names.
constexpr int longestTokenChain = 16;

// With "a.b" it finds "a" and then looks for "b" inside it. A key that itself contains a dot is
// therefore not found.
const Data* FindDotted(const Data& map, std::string_view name)
{
    const std::size_t dot = name.find('.');
    const Data* entry = map.Find(name.substr(0, dot));
    return entry && dot != name.npos ? FindDotted(*entry, name.substr(dot + 1)) : entry;
}

class Substitution {
public:
    Substitution(const Data& parameters, int depth) : parameters(parameters), depth(depth) {}

    void Apply(Data& data) const
    {
        for (Data& item : data.items)
            Apply(item);
        if (!data.IsScalar() || data.text.find('$') == std::string::npos)
            return;

        // A lone "$", a leading "$$" and a leading "${" are left to `Interpolate`.
        if (data.text.size() > 1 && data.text[0] == '$' && data.text[1] != '{' && data.text[1] != '$') {
            Data value = ValueOf(std::string_view(data.text).substr(1), data);
            // The replacement takes over the key of the place where it is used, not the name of
            // the parameter.
            value.key = std::move(data.key);
            data = std::move(value);
        } else {
            data.text = Interpolate(data);
            data.kind = Data::Kind::Quoted;
        }
    }

private:
    Data ValueOf(std::string_view name, const Data& use) const
    {
        // A parameter hides a token of the same name. It is returned as it stands, so a `$` inside
        // it is not replaced.
        if (const Data* parameter = FindDotted(parameters, name))
            return *parameter;
        if (depth > longestTokenChain)
            use.Fail("theme tokens name each other in a circle");
        for (const Data& theme : ContentIndex::Get().Themes()) {
            if (const Data* token = FindDotted(theme, name)) {
                Data value = *token;
                // The empty map is held by reference, which works because the temporary lives
                // until this statement ends.
                Substitution(Data::Map(), depth + 1).Apply(value);
                // A token of the wrong kind is the mistake of whoever uses it.
                value.file = use.file;
                value.line = use.line;
                return value;
            }
        }
        use.Fail(fmt::format("there is no parameter or theme token \"{}\"", name));
    }

    std::string Interpolate(const Data& data) const
    {
        std::string result;
        std::string_view rest = data.text;
        while (!rest.empty()) {
            if (rest.starts_with("${")) {
                const std::size_t end = rest.find('}');
                if (end == rest.npos)
                    data.Fail("\"${\" is not closed");
                const Data value = ValueOf(rest.substr(2, end - 2), data);
                if (!value.IsScalar())
                    data.Fail(fmt::format("{} cannot stand inside a text", rest.substr(0, end + 1)));
                result += value.text;
                rest.remove_prefix(end + 1);
            } else {
                result += rest.front();
                // "$${a}" becomes the plain text "${a}": one dollar sign is added and both are
                // skipped.
                rest.remove_prefix(rest.starts_with("$$") ? 2 : 1);
            }
        }
        return result;
    }

    const Data& parameters;
    int depth;
};

} // namespace

Data Substitute(Data data, const Data& parameters)
{
    Substitution(parameters, 0).Apply(data);
    return data;
}

} // namespace ringpath::engine
