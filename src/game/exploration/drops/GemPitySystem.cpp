// The gem pity: boxes counted without a gem, and when one becomes certain.
#include "game/exploration/drops/GemPitySystem.h"

#include "engine/core/Log.h"

namespace ringpath::game {
// Keeps two box counts and two one-time flags in the save record and derives from them whether a
// gem is due. RecordBoxOpen raises both counts and reports the result of CheckPity, which stays
// true until RecordGemObtained marks the reached newcomer pities and zeroes the gemless count.
// Without a record, or while a Hold lives, neither of the two recording methods changes anything.
RINGPATH_REGISTER(GemPitySystem)

int GemPitySystem::TotalBoxOpened() const
{
    return data ? data->totalBoxOpened : 0;
}

int GemPitySystem::SinceLastGem() const
{
    return data ? data->sinceLastGem : 0;
}

bool GemPitySystem::RecordBoxOpen()
{
    if (!data || IsHeld())
        return false;
    ++data->totalBoxOpened;
    ++data->sinceLastGem;
    const bool due = CheckPity();
    Log::Info("[GemPity] 开箱次数: {}, 距上次宝石: {}, 触发保底: {}", data->totalBoxOpened, data->sinceLastGem, due);
    return due;
}

bool GemPitySystem::CheckPity() const
{
    if (!data)
        return false;
    return (!data->pity40Triggered && data->totalBoxOpened >= NEWBIE_PITY_1) ||
           (!data->pity100Triggered && data->totalBoxOpened >= NEWBIE_PITY_2) || data->sinceLastGem >= PERMANENT_PITY;
}

void GemPitySystem::RecordGemObtained()
{
    if (!data || IsHeld())
        return;
    // Only a reached count uses up its pity: a gem at box 12 resets the gemless count but leaves
    // both flags, so box 40 is due all the same.
    if (!data->pity40Triggered && data->totalBoxOpened >= NEWBIE_PITY_1) {
        data->pity40Triggered = true;
        Log::Info("[GemPity] 新手保底1已触发");
    }
    if (!data->pity100Triggered && data->totalBoxOpened >= NEWBIE_PITY_2) {
        data->pity100Triggered = true;
        Log::Info("[GemPity] 新手保底2已触发");
    }
    data->sinceLastGem = 0;
    Log::Info("[GemPity] 获得宝石，重置计数器");
}

GemPitySystem::Hold::Hold() : held(Ref<GemPitySystem>(Instance()))
{
    // Holds may overlap; counting resumes when the last one is gone.
    if (held)
        ++held->holds;
}

GemPitySystem::Hold::~Hold()
{
    if (held)
        --held->holds;
}

int GemPitySystem::GetRemainingToPity() const
{
    if (!data)
        return PERMANENT_PITY;
    if (!data->pity40Triggered && data->totalBoxOpened < NEWBIE_PITY_1)
        return NEWBIE_PITY_1 - data->totalBoxOpened;
    if (!data->pity100Triggered && data->totalBoxOpened < NEWBIE_PITY_2)
        return NEWBIE_PITY_2 - data->totalBoxOpened;
    return PERMANENT_PITY - data->sinceLastGem;
}

} // namespace ringpath::game
