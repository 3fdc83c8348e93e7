/*
 * Walks the content files and logs an error for characters that no font can draw. YAML files are
 * parsed, so that keys and values are checked at the line of their own node; text and CSV files
 * are checked as raw lines. Both ways end in CheckText, and files with other extensions are passed
 * over.
 */
#include "check/Check.h"
#include "engine/core/Text.h"
#include "engine/core/Yaml.h"
#include "engine/render/text/Fonts.h"
#include "engine/scene/content/ContentIndex.h"

namespace ringpath::check {
namespace {

void CheckText(std::string_view text, std::string_view file, int line)
{
    // Each occurrence is reported, so a character missing twice in one line gives two errors.
    for (const char32_t character : Text::DecodeLenient(text))
        if (!Fonts::Instance().HasGlyph(character))
            Log::Error("{}:{}: no font has {} (U+{:04X})", file, line, Text::Encode(character),
                       static_cast<std::uint32_t>(character));
}

// Checks a node before its children and goes down through the whole tree.
void CheckValues(const Data& data, std::string_view file)
{
    // A name can be shown too.
    CheckText(data.key, file, data.line);
    CheckText(data.text, file, data.line);
    for (const Data& item : data.items)
        CheckValues(item, file);
}

void CheckYaml(std::string_view text, const std::string& file)
{
    // Without a culprit, a malformed file is reported in the same words as when it is loaded.
    Guarded(nullptr, [&] { CheckValues(ParseYaml(text, file), file); });
}

void CheckLines(std::string_view text, std::string_view file)
{
    int number = 0;
    // The counter is raised before use, so the first line is 1.
    for (const std::string& line : Text::Split(text, "\n"))
        CheckText(line, file, ++number);
}

} // namespace

RINGPATH_CHECK(EveryCharacterHasAGlyph)
{
    for (const auto& [name, location] : ContentIndex::Get().AllFiles()) {
        const std::string extension = Text::ToLower(location.extension().string());
        if (extension == ".yaml")
            CheckYaml(ReadContentFile(location), name);
        else if (extension == ".txt" || extension == ".csv")
            CheckLines(ReadContentFile(location), name);
    }
}

} // namespace ringpath::check
