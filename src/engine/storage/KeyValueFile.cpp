/*
 * Keeps tagged values by key and stores them as one JSON object with a version, a checksum and the
 * entries. On loading, `CheckFrame` compares the outer members with the raw text before `Parse`
 * checks that each entry has a type and a value. The accessors rely on that check and look up both
 * parts without testing for null. Saving writes the entries to text once and puts their checksum
 * in front of them.
 */
#include "engine/storage/KeyValueFile.h"

#include "engine/codec/Digest.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

namespace ringpath::engine {
namespace {

// Written without quotes, so it is a number in the file, but it is compared as text.
constexpr std::string_view formatVersion = "1";

std::string ChecksumOf(std::string_view entriesText)
{
    return ToHex(Digest::Sha256(entriesText));
}

/// The entries as they were written, so that a checksum never depends on how this version would write them.
std::string_view EntriesTextIn(std::string_view json)
{
    // The first match is the outer member, because `Serialize` puts only the version and the
    // checksum before it. An entry that is itself called "entries" comes later and does no harm.
    constexpr std::string_view label = R"("entries":)";
    const std::size_t labelAt = json.find(label);
    if (labelAt == json.npos)
        return {};
    json.remove_prefix(labelAt + label.size());
    // The last brace closes the whole document, so {"version":1,"entries":{}} yields {}. The
    // entries must therefore be the last member wherever a checksum is present.
    return json.substr(0, json.rfind('}'));
}

void CheckFrame(const Data& document, std::string_view json)
{
    const Data* version = document.Find("version");
    const Data* entries = document.Find("entries");
    if (!version || !entries || !entries->IsMap())
        throw FormatError("the version or the entries are missing");
    if (version->text != formatVersion)
        throw FormatError(fmt::format("the format version \"{}\" is unknown", version->text));

    // Else damage to the checksum's name would switch the check off.
    const Data* checksum = document.Find("checksum");
    // A checksum may be absent, and then exactly two members are allowed. If its name were
    // damaged, `checksum` would be null with three members present, and the file is refused.
    if (document.items.size() != (checksum ? 3 : 2))
        throw FormatError("there is something beside the version, the checksum and the entries");
    if (checksum && checksum->text != ChecksumOf(EntriesTextIn(json)))
        throw FormatError("the checksum does not match the entries");
}

} // namespace

KeyValueFile KeyValueFile::Load(const Path& file)
{
    try {
        return Parse(Files::Read(file));
    } catch (const FormatError& error) {
        // Adds the name of the file to the message. A `FileError` from reading is not caught, so
        // an unreadable file is not reported as a damaged one.
        throw FormatError(fmt::format("{} is damaged: {}", file.string(), error.what()));
    }
}

KeyValueFile KeyValueFile::Parse(std::string_view json)
{
    Data document = ParseJson(json);
    CheckFrame(document, json);

    KeyValueFile file;
    // `CheckFrame` has made sure that the entries exist and are a map.
    file.entries = std::move(*document.Find("entries"));
    for (const Data& entry : file.entries.items)
        if (!entry.Find("type") || !entry.Find("value"))
            entry.Fail("should have a type and a value");
    return file;
}

void KeyValueFile::Save(const Path& file) const
{
    Files::Write(file, Serialize());
}

std::string KeyValueFile::Serialize() const
{
    // The same text is hashed and embedded, so `EntriesTextIn` later cuts out exactly what the
    // checksum covers.
    const std::string compact = WriteJson(entries);
    return fmt::format(R"({{"version":{},"checksum":"{}","entries":{}}})", formatVersion, ChecksumOf(compact), compact);
}

std::vector<std::string> KeyValueFile::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(entries.items.size());
    for (const Data& entry : entries.items)
        keys.push_back(entry.key);
    return keys;
}

bool KeyValueFile::Remove(std::string_view key)
{
    return std::erase_if(entries.items, [&](const Data& entry) { return entry.key == key; }) > 0;
}

// The reference points into the entries, so it should not be kept across a change to them.
const std::string& KeyValueFile::TagAt(std::string_view key) const
{
    return EntryAt(key).Find("type")->text;
}

const Data& KeyValueFile::ValueAt(std::string_view key) const
{
    return *EntryAt(key).Find("value");
}

// Gives every entry both members that `TagAt` and `ValueAt` dereference.
void KeyValueFile::SetTagged(std::string_view key, std::string tag, Data value)
{
    Data entry = Data::Map();
    entry.Append("type", Data::Quoted(std::move(tag)));
    entry.Append("value", std::move(value));
    entries.Set(std::string(key), std::move(entry));
}

const Data& KeyValueFile::EntryAt(std::string_view key) const
{
    const Data* entry = entries.Find(key);
    if (!entry)
        entries.Fail("no such entry", key);
    return *entry;
}

// A missing key already fails inside `TagAt`, so the message here is only about an entry of
// another type.
void KeyValueFile::RequireTag(std::string_view key, std::string_view tag) const
{
    if (TagAt(key) != tag)
        entries.Fail(fmt::format("holds {}, not {}", TagAt(key), tag), key);
}

} // namespace ringpath::engine
