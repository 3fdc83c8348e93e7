#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ringpath::drive {

/// One command of a play script, split into words, with the place where it was written.
struct ScriptLine {
    /// As it should be named in a report: the file's name and the line's number.
    std::string place;
    /// The folder that the line's relative paths start from.
    std::filesystem::path folder;
    std::vector<std::string> words;

    const std::string& Command() const { return words.front(); }
    int ArgumentCount() const { return static_cast<int>(words.size()) - 1; }
};

/// Reads a play script: one command a line, `#` starts a comment, and a word in double quotes may hold spaces, `\"`
/// and `\\`. `include FILE` is replaced by that file's lines. Throws `Error`, naming the line, when it cannot be read.
class Script {
public:
    /// "-" reads standard input, whose relative paths start from the working folder.
    static std::vector<ScriptLine> Read(const std::string& file);
    /// The words of one line; throws `Error` when a quote is left open.
    static std::vector<std::string> Split(std::string_view line);
};

} // namespace ringpath::drive
