/*
 * Writes typed entries to a key-value file, reads them back and checks that damaged text is
 * refused. The fixture fills `saved` once, and the tests either save it to disk or work on its
 * serialized text.
 */
#include "engine/storage/KeyValueFile.h"

#include "engine/storage/StorageTest.h"

namespace ringpath {
namespace {

struct Wolf {
    std::string name;
    int level = 1;
    std::vector<float> rolls;
    RINGPATH_RECORD(Wolf, name, level, rolls)

    friend bool operator==(const Wolf&, const Wolf&) = default;
};

struct KeyValueFileTest : StorageTest {
    KeyValueFileTest()
    {
        // The later Set replaces this value but keeps its place, so Hero still comes before 钱币.
        saved.Set("Hero", Wolf{});
        saved.Set("钱币", 12);
        saved.Set("Hero", wolf);
    }

    // Quotes and a line break need escaping, and the floats need enough digits to come back equal.
    const Wolf wolf{"灰\"狼\"\n", 7, {0.3f, -0.0f, 1e-9f, 1e15f, std::numeric_limits<float>::max()}};
    KeyValueFile saved;
};

TEST_F(KeyValueFileTest, EntriesComeBackInOrderWithTheirTypes)
{
    saved.Save(folder / "a.es3");
    const KeyValueFile loaded = KeyValueFile::Load(folder / "a.es3");
    EXPECT_THAT(loaded.Keys(), testing::ElementsAre("Hero", "钱币"));
    EXPECT_EQ(loaded.TagAt("Hero"), "Wolf");
    EXPECT_EQ(loaded.Get<Wolf>("Hero"), wolf);
    EXPECT_EQ(loaded.Get<int>("钱币"), 12);

    // The stored type must match: a whole number is not converted to float.
    EXPECT_THROW(loaded.Get<float>("钱币"), FormatError);
    EXPECT_THROW(loaded.Get<Wolf>("Villain"), FormatError);
    EXPECT_THROW(KeyValueFile::Load(folder / "absent.es3"), FileError);
}

TEST_F(KeyValueFileTest, NoCutOrFlippedBitYieldsOtherValues)
{
    const std::string whole = saved.Serialize();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Every proper beginning is tried, including the empty text at 0.
        EXPECT_THROW(KeyValueFile::Parse(whole.substr(0, at)), FormatError) << at;
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = whole;
            // Flips each bit of each byte in turn, so the part that holds the checksum is covered
            // as well.
            flipped[at] ^= static_cast<char>(1 << bit);
            EXPECT_THROW(KeyValueFile::Parse(flipped), FormatError) << flipped;
        }
    }
}

TEST_F(KeyValueFileTest, AFileWithoutAChecksumIsReadUnchecked)
{
    const KeyValueFile fixture = KeyValueFile::Parse(
        R"({"version": 1, "entries": {"Hero": {"type": "Wolf", "value": {"name": "白", "wings": 2}}}})");
    // The unknown `wings` is skipped, and the missing `level` keeps its default of 1.
    EXPECT_EQ(fixture.Get<Wolf>("Hero"), (Wolf{"白", 1}));

    for (const char* bad : {"[]", "{}", R"({"version": 2, "entries": {}})", R"({"version": 1, "entries": []})",
                            R"({"version": 1, "entries": {"Hero": {"type": "Wolf"}}})"})
        EXPECT_THROW(KeyValueFile::Parse(bad), FormatError) << bad;
}

} // namespace
} // namespace ringpath
