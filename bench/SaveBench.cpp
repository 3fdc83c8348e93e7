/*
 * Times both directions of a save through a single module that holds 2,000 item records. FullPack
 * puts the module on a node, and SaveManager then reaches it through its capture and apply hooks.
 * The save side turns a snapshot into bytes in each round; the load side writes one snapshot up
 * front and reads that same one back in each round. Both verify the record count at the end.
 */
#include "BenchEngine.h"
#include "engine/scene/Node.h"
#include "game/save/BaseSaveModule.h"

namespace ringpath {
namespace {

using namespace game;

/// About what the hero's inventory holds of one item.
struct Carried {
    std::string itemName = "精制的狼牙长剑";
    int amount = 1;
    int quality = 3;
    int randomSeed = 1897699367;
    float durability = 87.5f;
    bool isEquipped = false;
    std::string enchantment = "Crit:+3&MoveSpeed:+5%";
    std::vector<int> sockets{2, 0, 5};
    RINGPATH_RECORD(Carried, itemName, amount, quality, randomSeed, durability, isEquipped, enchantment, sockets)
};

struct Pack {
    std::vector<Carried> carried;
    RINGPATH_RECORD(Pack, carried)
};

// With three sockets in each default record, a pack carries 2,000 × 3 = 6,000 socket numbers
// besides its other fields.
constexpr std::size_t recordCount = 2000;

class PackModule : public BaseSaveModule<Pack> {
public:
    // This is the key that the pack is stored under, so the check in save_large has to ask for the
    // same one.
    std::string ModuleID() const override { return "Hero"; }
    Pack pack;

private:
    Pack OnCaptureData() override { return pack; }
    void OnApplyData(const Pack& data) override { pack = data; }
};

Ref<PackModule> FullPack(BenchEngine& game)
{
    const Ref<PackModule> module = Node::Create("pack")->Add<PackModule>();
    game.Step();
    module->pack.carried.resize(recordCount);
    return module;
}

/// From the live module to the bytes of the snapshot; the write to disk is not measured.
void save_large(benchmark::State& state)
{
    BenchEngine game;
    FullPack(game);
    std::string bytes;
    for (auto _ : state)
        bytes = SaveManager::Instance()->CaptureSnapshot().Serialize();
    Check(state, KeyValueFile::Parse(bytes).Get<Pack>("Hero").carried.size() == recordCount);
}
BENCHMARK(save_large)->Unit(benchmark::kMillisecond);

/// From the snapshot file into the pending data and the live module.
void load_large(benchmark::State& state)
{
    BenchEngine game;
    const Ref<PackModule> module = FullPack(game);
    SaveManager::Instance()->SaveSnapshotAsync().Result();
    const std::string name = SaveManager::Instance()->GetSnapshots(0).front().fileName;
    bool loaded = true;
    for (auto _ : state) {
        // Emptied first, so a load that applies nothing leaves 0 records and fails the check
        // instead of passing on the old ones.
        module->pack.carried.clear();
        SaveManager::Instance()->LoadSnapshotAsync(name).Result();
        loaded = loaded && module->pack.carried.size() == recordCount;
    }
    Check(state, loaded);
}
BENCHMARK(load_large)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ringpath
