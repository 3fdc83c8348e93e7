/*
 * Feeds damaged input to six decoders and checks that whatever they refuse, they refuse with a
 * FormatError. Each row pairs a valid text with a lambda that reads it. The test proves that the
 * valid text reads, then damages it afresh for each trial and counts the refusals. All rows draw
 * from one seeded generator, so adding or moving a row changes the damage done to the rows after
 * it.
 */
#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Yaml.h"
#include "engine/storage/KeyValueFile.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

struct Reader {
    const char* name;
    std::string valid;
    std::function<void(std::string_view)> read;
};

/// Damages a valid text in the ways that a disk, a network or a hand can: flipped bits, cuts, stray bytes.
std::string Damage(std::string text, Random& random)
{
    switch (random.Next(4)) {
    case 0:
        // Each step flips one bit of one byte: bit 5 turns 'a' (0x61) into 'A' (0x41). Two flips
        // of the same bit cancel out, so the result may equal the valid text.
        for (int flips = random.Next(1, 4); flips > 0 && !text.empty(); --flips)
            text[random.Next(static_cast<int>(text.size()))] ^= static_cast<char>(1 << random.Next(8));
        break;
    case 1: text.resize(random.Next(static_cast<int>(text.size()))); break;
    // The extra one lets the stray byte also land behind the last character, a position that
    // insert accepts.
    case 2: text.insert(random.Next(static_cast<int>(text.size()) + 1), 1, static_cast<char>(random.Next(256))); break;
    default:
        text.clear();
        for (int size = random.Next(40); size > 0; --size)
            text += static_cast<char>(random.Next(256));
    }
    return text;
}

// A damaged input is refused with a `FormatError`, which callers catch; nothing else escapes, nothing crashes.
TEST(MalformedInputTest, EveryReaderRefusesDamagedInputWithAFormatError)
{
    KeyValueFile file;
    file.Set("狼", std::string("环途"));
    file.Set("count", 3);
    const Reader readers[] = {
        {"JSON", R"({"a":[1,2.5,"狼",null,true],"b":{"c":-1e9}})", [](std::string_view text) { ParseJson(text); }},
        {"YAML", "a: [1, 2.5, 狼]\nb: {c: ~}\nd: |\n  text\n",
         [](std::string_view text) { ParseYaml(text, "damaged.yaml"); }},
        {"Base64", Base64::Encode("环途 · Ringpath, a wolf walks"),
         [](std::string_view text) { Base64::Decode(text); }},
        {"gzip", Gzip::Compress("环途 · Ringpath, a wolf walks ring-shaped maps"),
         [](std::string_view text) { Gzip::Decompress(text, 100); }},
        {"UTF-8", "环途 · Ringpath ⚠️ 🐺", [](std::string_view text) { Text::Decode(text); }},
        {"key/value file", file.Serialize(),
         [](std::string_view text) { KeyValueFile::Parse(text).Get<std::string>("狼"); }},
    };
    Random random(2);
    for (const auto& [name, valid, read] : readers) {
        SCOPED_TRACE(name);
        // Without this, a reader that refuses everything would pass the trials below.
        ASSERT_NO_THROW(read(valid));
        int refused = 0;
        for (int trial = 0; trial < 3000; ++trial) {
            const std::string damaged = Damage(valid, random);
            try {
                read(damaged);
            } catch (const FormatError&) {
                ++refused;
            } catch (const std::exception& other) {
                ADD_FAILURE() << "not a format error: " << other.what() << " for " << testing::PrintToString(damaged);
            }
        }
        // Some damage leaves a valid text, such as a changed digit in JSON, so the count has only
        // a lower bound: more than one trial in ten.
        EXPECT_GT(refused, 300);
    }
}

} // namespace
} // namespace ringpath
