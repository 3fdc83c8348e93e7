/*
 * Flattens a script and its includes into one list of commands, in the order they are written.
 * Read opens the source, and ReadInto goes through it line by line, has Split cut each line into
 * words and calls itself for an include, so that the included commands land where the include
 * stood. Split knows nothing of files, so ReadInto puts the place in front of its errors.
 */
#include "drive/Script.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

namespace ringpath::drive {
namespace {

/// Deeper than any script needs, and shallow enough to stop a file that includes itself.
constexpr int deepestInclude = 16;

void ReadInto(std::istream& stream, const std::string& name, const std::filesystem::path& folder, int depth,
              std::vector<ScriptLine>& lines)
{
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // Blank and comment lines are counted too, so the number matches the one an editor shows.
        ScriptLine line{.place = fmt::format("{}:{}", name, ++number), .folder = folder, .words = {}};
        try {
            line.words = Script::Split(text);
        } catch (const Error& error) {
            throw Error(fmt::format("{}: {}", line.place, error.what()));
        }
        // Must come before Command(), which takes the first word and needs one to exist.
        if (line.words.empty())
            continue;
        if (line.Command() != "include") {
            lines.push_back(std::move(line));
            continue;
        }
        if (line.ArgumentCount() != 1)
            throw Error(fmt::format("{}: include takes one file.", line.place));
        // The script itself has depth 0, so a chain of 16 includes is read, and an include inside
        // the sixteenth file throws.
        if (depth >= deepestInclude)
            throw Error(fmt::format("{}: includes are nested too deeply.", line.place));
        const std::filesystem::path file = folder / line.words[1];
        std::ifstream included(file);
        if (!included)
            throw Error(fmt::format("{}: {} cannot be read.", line.place, file.string()));
        // The included file's own folder is passed on, so its paths start there and not at the
        // including script.
        ReadInto(included, file.filename().string(), file.parent_path(), depth + 1, lines);
    }
}

} // namespace

std::vector<ScriptLine> Script::Read(const std::string& file)
{
    std::vector<ScriptLine> lines;
    if (file == "-") {
        ReadInto(std::cin, "stdin", std::filesystem::current_path(), 0, lines);
        return lines;
    }
    std::ifstream stream(file);
    if (!stream)
        throw Error(fmt::format("{} cannot be read.", file));
    // Made absolute first, since a bare file name has an empty parent path.
    const std::filesystem::path path = std::filesystem::absolute(file);
    ReadInto(stream, path.filename().string(), path.parent_path(), 0, lines);
    return lines;
}

// For example, `tap "Say \"hi\"" # go` gives two words, `tap` and `"Say "hi""`: the outer quotes
// stay and the escapes are resolved.
std::vector<std::string> Script::Split(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        // The carriage return counts as a space, or Windows line ends would stick to the last
        // word.
        if (line[at] == ' ' || line[at] == '\t' || line[at] == '\r') {
            ++at;
            continue;
        }
        // Only at the start of a word: `a#b` remains one word.
        if (line[at] == '#')
            break;
        std::string word;
        if (line[at] != '"') {
            while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r')
                word += line[at++];
            words.push_back(std::move(word));
            continue;
        }
        // A quoted word keeps its quotes, so that a target can tell a text from a name.
        word += line[at++];
        for (;; ++at) {
            if (at >= line.size())
                throw Error("a quote is not closed.");
            // A backslash before any other character is kept as it is.
            if (line[at] == '\\' && at + 1 < line.size() && (line[at + 1] == '"' || line[at + 1] == '\\'))
                word += line[++at];
            else if (line[at] == '"')
                break;
            else
                word += line[at];
        }
        word += line[at++];
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace ringpath::drive
