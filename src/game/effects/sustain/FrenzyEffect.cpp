/*
 * Turns kills into stacks of attack that run out as the owner acts. frenzyDataList holds one entry
 * per item name, each with its own bonus, stat key and stack timers. Initialize and AddSource fill
 * the list, and RemoveSource takes entries out. OnMakeKill adds stacks, OnOwnerAction ages them,
 * and both pass changed entries to UpdateBonus, which brings stat and label into line.
 */
#include "game/effects/sustain/FrenzyEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/config/ItemData.h"
#include "game/items/ItemInstance.h"

#include <algorithm>

namespace ringpath::game {
namespace {

// The identity of an entry. Without item data the modifier text stands in, so adding and removing
// must then be given the same text.
std::string NameOf(const std::string& modifiers, const ItemPtr& item)
{
    return item && item->data ? item->data->itemName : modifiers;
}

int StackCount(const FrenzyEffect::FrenzyData& data)
{
    return static_cast<int>(data.bonusStacks.size());
}

} // namespace

void FrenzyEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    AddFrenzyData(modifiers, item);
    if (const Ref<Character> character = owner ? owner->character() : nullptr)
        character->mOnMakeKill.Add(this, &FrenzyEffect::OnMakeKill);
    ListenToOwnerActions();
}

bool FrenzyEffect::AddSource(const EffectSource& source)
{
    AddFrenzyData(source.modifiers, source.item);
    return true;
}

bool FrenzyEffect::RemoveSource(const EffectSource& source)
{
    RemoveFrenzyData(source.modifiers, source.item);
    return true;
}

void FrenzyEffect::AddFrenzyData(const std::string& modifiers, const ItemPtr& source)
{
    const std::string name = NameOf(modifiers, source);
    if (const auto held = std::ranges::find(frenzyDataList, name, &FrenzyData::itemName);
        held != frenzyDataList.end()) {
        // A further copy raises the counter alone: its own modifier text is not read, and the
        // first copy's bonus stays in force.
        ++held->copies;
        Log::Info("🔥 狂暴效果已存在，跳过重复添加: " + name);
        return;
    }
    // The counter never goes back, so an entry added after a removal does not reuse an earlier
    // number in its key.
    FrenzyData data{.buffKey = UniqueKey("Frenzy", std::to_string(dataIdCounter++)), .item = source, .itemName = name};
    const std::string_view entry = Entry(modifiers, "Frenzy");
    if (const std::vector<std::string_view> values = EntryValues(entry); !values.empty())
        data.bonusPercent = ReadNumber(ParseValueWithQuality(values.front(), source), 0, 10000, 0, "N") / 100;
    Log::Info(Format("🔥 添加狂暴效果: {0}, 加成={1}%, 物品={2}", data.buffKey, data.bonusPercent * 100, name));
    frenzyDataList.push_back(std::move(data));
}

void FrenzyEffect::RemoveFrenzyData(const std::string& modifiers, const ItemPtr& source)
{
    const std::string name = NameOf(modifiers, source);
    const auto found = std::ranges::find(frenzyDataList.rbegin(), frenzyDataList.rend(), name, &FrenzyData::itemName);
    if (found == frenzyDataList.rend()) {
        Log::Warning("🔥 未找到要移除的狂暴效果: " + name);
        return;
    }
    // Another copy of the item is still worn: its entry, stacks included, stays.
    if (--found->copies > 0)
        return;
    // Copied because the log line still needs the key after erase has destroyed the entry.
    const std::string key = found->buffKey;
    if (owner) {
        RemoveStat(PropertyType::Attack, key);
        HideLabel(key);
    }
    // The base of a reverse iterator points one element past it, so stepping on once before taking
    // the base gives the found entry itself.
    frenzyDataList.erase(std::next(found).base());
    Log::Info("🔥 移除狂暴效果: " + key + ", 物品=" + name);
}

void FrenzyEffect::OnMakeKill(Ref<Body>, Ref<Body>)
{
    for (FrenzyData& data : frenzyDataList)
        if (StackCount(data) < MaxStacks) {
            data.bonusStacks.push_back(Duration);
            UpdateBonus(data);
        }
    // The component can outlive its items; without this exit the floating text would appear for a
    // kill that triggers nothing.
    if (frenzyDataList.empty())
        return;
    ShowFloatText("狂暴!", Color(1, 0.5f, 0, 1));
    Log::Info(Format("🔥 狂暴：击杀敌人，{0}个狂暴效果触发", frenzyDataList.size()));
}

void FrenzyEffect::OnOwnerAction()
{
    for (FrenzyData& data : frenzyDataList) {
        if (data.bonusStacks.empty())
            continue;
        // A new stack starts at 3 and goes at the third call. Timers of 1 and 3 become 0 and 2,
        // which leaves one stack.
        for (int& rounds : data.bonusStacks)
            --rounds;
        std::erase_if(data.bonusStacks, [](int rounds) { return rounds <= 0; });
        UpdateBonus(data);
    }
}

void FrenzyEffect::UpdateBonus(FrenzyData& data)
{
    if (!OwnerData())
        return;
    const int stacks = StackCount(data);
    // Reached when the last timer has run out; stat and label are taken off rather than kept at
    // zero.
    if (stacks <= 0) {
        RemoveStat(PropertyType::Attack, data.buffKey);
        HideLabel(data.buffKey);
        return;
    }
    // A bonus of 0.5 with two stacks gives 1.0, shown as +100%(2/3层).
    const float bonus = data.bonusPercent * static_cast<float>(stacks);
    AddStat(PropertyType::Attack, data.buffKey, Vector2(0, bonus));
    ShowLabel(data.buffKey, Format("狂暴 攻击+{0:F0}%({1}/{2}层)", bonus * 100, stacks, MaxStacks));
}

std::optional<EffectValueInfo> FrenzyEffect::GetValueInfo() const
{
    // The component outlives its last item; the sheet then has nothing to show for it.
    if (frenzyDataList.empty())
        return std::nullopt;
    float perKill = 0;
    float active = 0;
    int stacks = 0;
    // Two items of 50 and 20 percent show +70% per kill while no stack is active, and +70% with 2
    // stacks after one kill.
    for (const FrenzyData& data : frenzyDataList) {
        perKill += data.bonusPercent * 100;
        active += data.bonusPercent * static_cast<float>(StackCount(data)) * 100;
        stacks += StackCount(data);
    }
    const std::string value = stacks == 0
                                  ? Format("+{0:F0}%/击杀(最大{1}层×{2})", perKill, MaxStacks, frenzyDataList.size())
                                  : Format("+{0:F0}%({1}层)", active, stacks);
    return EffectValueInfo{"狂暴", value, Color(1, 0.5f, 0, 1)};
}

RINGPATH_EQUIPMENT_EFFECT(FrenzyEffect)

} // namespace ringpath::game
