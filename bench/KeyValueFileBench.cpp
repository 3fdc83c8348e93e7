/*
 * Times turning two thousand records into the text of a key-value file and back, wholly in memory.
 * Both benchmarks share the same two helpers: the writing one reads its result back once after the
 * timing, and the reading one prepares its text once before it.
 */
#include "engine/storage/KeyValueFile.h"

#include <benchmark/benchmark.h>

namespace ringpath {
namespace {

// Default values fill every field, so all records of a run are identical and each run handles the
// same data.
struct Item {
    std::string id = "精制的狼牙长剑";
    int count = 1;
    int slot = 0;
    int quality = 3;
    int seed = 1897699367;
    float durability = 87.5f;
    float maxDurability = 120;
    bool isSearched = true;
    std::string modifiers = "Attack:+12.5&Crit:+3";
    std::vector<int> gems{2, 0, 5};
    RINGPATH_RECORD(Item, id, count, slot, quality, seed, durability, maxDurability, isSearched, modifiers, gems)
};

struct Hoard {
    std::vector<Item> items;
    RINGPATH_RECORD(Hoard, items)
};

constexpr std::size_t itemCount = 2000;

std::string Serialize(const Hoard& hoard)
{
    KeyValueFile file;
    file.Set("Hoard", hoard);
    return file.Serialize();
}

// Counting rebuilds every record first, so the reading benchmark times parsing and conversion
// together.
std::size_t CountItems(std::string_view json)
{
    return KeyValueFile::Parse(json).Get<Hoard>("Hoard").items.size();
}

/// From records to the bytes of a file; the disk is not measured.
void WriteRecords(benchmark::State& state)
{
    const Hoard hoard{std::vector<Item>(itemCount)};
    std::string json;
    for (auto _ : state)
        json = Serialize(hoard);
    // Checks the text of the last iteration, outside the timing.
    if (CountItems(json) != itemCount)
        state.SkipWithError("not every record was written");
}

void ReadRecords(benchmark::State& state)
{
    const std::string json = Serialize({std::vector<Item>(itemCount)});
    for (auto _ : state)
        if (CountItems(json) != itemCount)
            state.SkipWithError("not every record was read");
}

// The "2k" in both names repeats itemCount by hand; change them together.
BENCHMARK(WriteRecords)->Name("records_write_2k")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadRecords)->Name("records_read_2k")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ringpath
