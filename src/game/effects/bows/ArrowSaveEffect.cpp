/*
 * Turns ArrowSave entries into one chance shared by the whole game instead of one per wearer. Each
 * component adds its share to a stored total when initialised and takes the same share back on
 * clean-up, with a flag keeping the two paired. A bow shot draws once against the total, whoever
 * is shooting.
 */
#include "game/effects/bows/ArrowSaveEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "game/items/ItemInstance.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(ArrowSaveEffect)

namespace {

/// The chances of every live effect on any body, for the whole launch.
struct ArrowSaveTotals {
    float chance = 0;
    int instances = 0;
};

} // namespace

void ArrowSaveEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    static const engine::Regex pattern(WithNameBoundary(declarations[0].pattern));
    if (const auto match = pattern.Search(modifiers)) {
        const float base = engine::ParseFloat((*match)[1]).value_or(0);
        const float growth = engine::ParseFloat((*match)[2]).value_or(0);
        // The quality-adjusted percentage becomes a fraction bounded to 0 and 1, so 30 gives 0.3.
        // With no matching entry the chance stays 0, yet the instance is still counted below.
        saveChance = ReadNumber(GrowWithQuality(base, growth, item) / 100, 0, 1, 0, "ArrowSave");
    }
    myChance = saveChance;
    ArrowSaveTotals& totals = Store::Get<ArrowSaveTotals>();
    totals.chance += myChance;
    ++totals.instances;
    counted = true;
    if (owner)
        ShowLabel(BuffKey, engine::Format("节箭 {0:P0}", saveChance));
    Log::Info(
        engine::Format("[ArrowSaveEffect] 初始化: {0:P0}概率不消耗箭矢，全局概率 {1:P0}", saveChance, totals.chance));
}

void ArrowSaveEffect::OnCleanUp()
{
    // Only a component that added its share may subtract it, and only once.
    if (!counted)
        return;
    counted = false;
    // Found, not made: at shutdown the totals may already be gone.
    ArrowSaveTotals* totals = Store::Find<ArrowSaveTotals>();
    if (!totals)
        return;
    totals->chance -= myChance;
    // The last instance resets the totals, which also drops any rounding residue left by adding
    // and subtracting floats.
    if (--totals->instances <= 0)
        *totals = {};
}

float ArrowSaveEffect::GlobalArrowSaveChance()
{
    const ArrowSaveTotals* totals = Store::Find<ArrowSaveTotals>();
    return totals ? totals->chance : 0;
}

int ArrowSaveEffect::InstanceCount()
{
    const ArrowSaveTotals* totals = Store::Find<ArrowSaveTotals>();
    return totals ? totals->instances : 0;
}

bool ArrowSaveEffect::TrySaveArrow()
{
    const float chance = GlobalArrowSaveChance();
    // Two live effects of 0.3 make 0.6, so a draw below 0.6 saves the arrow.
    if (chance <= 0 || Rng::Value() >= chance)
        return false;
    Log::Info("[ArrowSaveEffect] 节箭触发！");
    return true;
}

} // namespace ringpath::game
