// The hero's reactions to what it puts on and takes off, beyond the plain stats that the equipment applies per slot.
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Regex.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/DataManager.h"
#include "game/effects/EnchantEffectHelper.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/effects/itembuffs/ItemStatBuffs.h"
#include "game/effects/itembuffs/OnHitEffectBuff.h"
#include "game/hero/Hero.h"
#include "game/items/HeroInventory.h"

#include <tuple>

namespace ringpath::game {
namespace {

// Gives null for an item without data as well as for a name with no row. RowModifiers and
// EffectModifiers both turn that null into an empty string, so such an item simply has no entries
// to react to.
const ItemConfig* RowOf(const ItemInstance& item)
{
    return item.data ? DataManager::Find(DataManager::ItemConfigData(), item.data->itemName) : nullptr;
}

/// The raw modifiers of the item's row; empty without a row.
std::string RowModifiers(const ItemInstance& item)
{
    const ItemConfig* row = RowOf(item);
    return row ? row->modifiers : std::string();
}

// Empties the caller's reference first and destroys the component second. Anything that runs
// during the destruction and looks at the field already finds null, and a null reference is left
// as it is.
template <class Component>
void DestroyNow(Ref<Component>& component)
{
    if (const Ref<Component> gone = std::exchange(component, nullptr))
        gone->DestroyComponentNow();
}

} // namespace

std::optional<int> Hero::ParseHealOnBattleEnd(std::string_view modifiers)
{
    // The pattern takes the digits after the plus sign and skips an optional bracketed part before
    // the percent sign: "HealOnBattleEnd:+5(3-8)%" gives 5, and so does "HealOnBattleEnd:+5%".
    // Without the plus or the percent sign nothing matches. Being static, the pattern is built
    // once.
    static const Regex pattern(R"(HealOnBattleEnd:\+(\d+)(?:\([^)]+\))?%)");
    const std::optional<Match> match = modifiers.empty() ? std::nullopt : pattern.Search(modifiers);
    return match ? ParseInt((*match)[1]) : std::nullopt;
}

void Hero::OnEquipmentItemAdded(const ItemPtr& item)
{
    // A restore puts each worn item on once itself, after the import has filled the slots.
    if (item && item->data && !restoring)
        ReactToEquipment(item, true);
}

void Hero::OnEquipmentItemRemoved(const ItemPtr& item)
{
    // The same guard as for adding: while restoring is set, a removal event causes no reaction
    // from here.
    if (item && item->data && !restoring)
        ReactToEquipment(item, false);
}

// The row's text scaled from the row's default quality to the quality of this very item.
// ReactToEquipment hands this form to EquipmentEffectManager, while the Check methods parse the
// unscaled text.
std::string Hero::EffectModifiers(const ItemInstance& item)
{
    const ItemConfig* row = RowOf(item);
    if (!row || row->modifiers.empty())
        return {};
    return CharacterDataEx::ApplyQualityToModifiers(row->modifiers, item.quality,
                                                    static_cast<BlueprintQuality>(row->defaultQuality));
}

// Runs the same steps for putting on and taking off, with isAdding choosing the direction. Both
// directions read the text from the item's row again, so a removal parses the same numbers that
// the addition did as long as the row and the item's quality stay the same.
void Hero::ReactToEquipment(const ItemPtr& item, bool isAdding)
{
    const std::string& name = item->data->itemName;
    if (isAdding)
        Log::Info("🔧 [Hero.OnEquipmentItemAdded] 装备: {}, selfBody={}", name, selfBody ? "有效" : "NULL");
    // Without a body the text stays empty, which skips each step that needs one. The Check methods
    // rely on this: several of them use selfBody without testing it, so they must not be called
    // before this test.
    const std::string modifiers = selfBody ? RowModifiers(*item) : std::string();
    if (!modifiers.empty()) {
        CheckOnHitEffects(item, modifiers, isAdding);
        CheckLowHpAttackEffect(item, modifiers, isAdding);
        CheckCritEveryNEffect(item, modifiers, isAdding);
        CheckStatConvertEffect(item, modifiers, isAdding);
        CheckHealOnBattleEndEffect(modifiers, isAdding);
        const std::string adjusted = EffectModifiers(*item);
        if (isAdding) {
            Log::Info("🔧 [Hero.OnEquipmentItemAdded] 应用装备效果: {}, 原始modifiers={}, 品质调整后={}", name,
                      modifiers, adjusted);
            EquipmentEffectManager::ApplyEffects(selfBody, this, adjusted, item);
        } else {
            EquipmentEffectManager::RemoveEffects(selfBody, this, adjusted, item);
        }
    }
    // Stands outside the test on modifiers because enchantments and mythic effects belong to the
    // item itself. An item whose row has no modifiers still gets them.
    ApplyQualityEffects(item, isAdding);
    if (!modifiers.empty()) {
        CheckPoisonOnHitEffect(modifiers, isAdding);
        CheckSlowOnHitEffect(modifiers, isAdding);
    }
}

// Only legendary and mythic items get past the first test. The character may be null here when the
// hero has no body, and it is passed on to the helpers like that.
void Hero::ApplyQualityEffects(const ItemPtr& item, bool isAdding)
{
    const bool legendary = item->quality == BlueprintQuality::Legendary;
    const bool mythic = item->quality == BlueprintQuality::Mythic;
    if (!legendary && !mythic)
        return;
    const Ref<Character> character = selfBody ? selfBody->character() : nullptr;
    const std::string& name = item->data->itemName;
    const bool enchanted = item->HasEnchantment();
    if (isAdding) {
        Log::Info("✨ [Hero.OnEquipmentItemAdded] 传说装备检查: {}, enchantment={}, totalEnchant={}", name,
                  item->enchantment != nullptr, item->enchantment ? item->enchantment->totalEnchantCount : 0);
        // The mythic effect goes first, so that an enchantment never displaces it: the first source of a class holds.
        if (mythic && item->HasMythicEffect()) {
            Log::Info("🔴 [Hero.OnEquipmentItemAdded] 神话装备: {}, effectKey={}", name, item->mythicEffectKey);
            MythicEffectHelper::ApplyMythicEffects(item, character, selfBody, this);
        }
        // A separate test, not an else: a mythic item that is also enchanted gets both effects.
        if (enchanted)
            EnchantEffectHelper::ApplyEnchantEffects(item, character, selfBody, this);
        return;
    }
    Log::Info("✨ [Hero.OnEquipmentItemRemoved] 传说装备移除: {}, enchantment={}", name, item->enchantment != nullptr);
    // The helper takes off what it applied, whatever the enchantment is now.
    EnchantEffectHelper::RemoveEnchantEffects(item, character, selfBody, this);
    if (mythic && item->HasMythicEffect()) {
        Log::Info("🔴 [Hero.OnEquipmentItemRemoved] 神话装备移除: {}, effectKey={}", name, item->mythicEffectKey);
        MythicEffectHelper::RemoveMythicEffects(item, character, selfBody, this);
    }
}

// All on-hit entries of the worn items share one component, made when the first of them arrives.
// Calling this again while it exists changes nothing, and without a body none is made.
void Hero::EnsureOnHitEffectBuff()
{
    if (!selfBody || onHitEffectBuff)
        return;
    onHitEffectBuff = selfBody->GetNode()->Add<OnHitEffectBuff>();
    onHitEffectBuff->Initialize(selfBody, this);
}

// The shared component goes only when no effect is left in it. Two worn items with burn entries
// therefore keep it alive until the second one comes off.
void Hero::TryRemoveOnHitEffectBuff()
{
    if (onHitEffectBuff && !onHitEffectBuff->HasAnyEffect())
        DestroyNow(onHitEffectBuff);
}

// The common path of the on-hit entries: values holds the parsed numbers as a tuple, or nothing
// when the text has no such entry. Operation is deduced from both add and remove, so the two
// methods of a pair must have the same signature.
template <class Values, class Operation>
void Hero::ChangeOnHitSource(const std::optional<Values>& values, Operation add, Operation remove, bool isAdding)
{
    if (!values)
        return;
    if (isAdding)
        EnsureOnHitEffectBuff();
    // std::apply spreads the tuple into arguments, so a pair (a, b) becomes a call with a and b on
    // the chosen method. On removal the component may be absent, and then there is nothing to take
    // out.
    if (onHitEffectBuff)
        std::apply([&](auto... numbers) { ((*onHitEffectBuff).*(isAdding ? add : remove))(numbers...); }, *values);
    // The check comes after the source was taken out; made earlier, it would still find that
    // source and keep an empty component.
    if (!isAdding)
        TryRemoveOnHitEffectBuff();
}

void Hero::CheckOnHitEffects(const ItemPtr&, const std::string& modifiers, bool isAdding)
{
    using Buff = OnHitEffectBuff;
    ChangeOnHitSource(Buff::ParseBurnOnHit(modifiers), &Buff::AddBurnEffect, &Buff::RemoveBurnEffect, isAdding);
    ChangeOnHitSource(Buff::ParseWeakenOnHit(modifiers), &Buff::AddWeakenOnHitEffect, &Buff::RemoveWeakenOnHitEffect,
                      isAdding);
    ChangeOnHitSource(Buff::ParseHasteOnHit(modifiers), &Buff::AddHasteOnHitEffect, &Buff::RemoveHasteOnHitEffect,
                      isAdding);
    ChangeOnHitSource(Buff::ParseSlowOnTakeDamage(modifiers), &Buff::AddSlowOnTakeDamageEffect,
                      &Buff::RemoveSlowOnTakeDamageEffect, isAdding);
}

void Hero::CheckPoisonOnHitEffect(const std::string& modifiers, bool isAdding)
{
    using Buff = OnHitEffectBuff;
    ChangeOnHitSource(Buff::ParsePoisonOnHit(modifiers), &Buff::AddPoisonOnHitEffect, &Buff::RemovePoisonOnHitEffect,
                      isAdding);
}

void Hero::CheckSlowOnHitEffect(const std::string& modifiers, bool isAdding)
{
    using Buff = OnHitEffectBuff;
    ChangeOnHitSource(Buff::ParseSlowOnHit(modifiers), &Buff::AddSlowOnHitEffect, &Buff::RemoveSlowOnHitEffect,
                      isAdding);
}

// Goes through the worn items in the order the equipment lists them and returns the first whose
// raw text satisfies parse. The excluded item is skipped even if it still sits in its slot, so an
// item being taken off can't become its own successor.
template <class Parse>
ItemPtr Hero::FirstWornWith(const ItemPtr& except, Parse&& parse) const
{
    if (!equipment)
        return nullptr;
    for (const auto& [slot, worn] : equipment->GetAllEquippedItems())
        if (worn && worn != except && parse(RowModifiers(*worn)))
            return worn;
    return nullptr;
}

// Keeps at most one buff of a kind for all worn items. Say A and then B are put on, both with the
// entry: A's buff is installed and B adds none. Taking B off leaves A's buff alone; taking A off
// destroys it and installs a new one made from B.
template <class Buff>
void Hero::ReinstallSingleBuff(Ref<Buff>& installed, const ItemPtr& item, const std::string& modifiers, bool isAdding)
{
    // An item without the entry stops here, so taking it off never disturbs a buff that another
    // item made.
    if (!Buff::Parse(modifiers))
        return;
    ItemPtr source = item;
    if (!isAdding) {
        // A buff that another worn item made stays as it is, its count or state included.
        if (installed && installed->item && installed->item != item && equipment &&
            equipment->GetSlotByItem(installed->item.get()) != HeroSlotType::None)
            return;
        DestroyNow(installed);
        // Another worn item with the entry keeps the buff; two never stack. A restore takes the whole old equipment
        // off, so nothing of it comes back: the restored items install their own.
        source = restoring
                     ? nullptr
                     : FirstWornWith(item, [](const std::string& other) { return Buff::Parse(other).has_value(); });
    }
    // When adding, a buff already installed wins over the new item. After a removal the field is
    // empty, and source is the successor or null.
    if (source && !installed) {
        installed = selfBody->GetNode()->Add<Buff>();
        // The text is read from source again, because after a removal the source is another item
        // than the one that modifiers describes.
        installed->Initialize(selfBody, this, RowModifiers(*source), source);
    }
}

void Hero::CheckLowHpAttackEffect(const ItemPtr& item, const std::string& modifiers, bool isAdding)
{
    ReinstallSingleBuff(lowHpAttackBuff, item, modifiers, isAdding);
}

void Hero::CheckCritEveryNEffect(const ItemPtr& item, const std::string& modifiers, bool isAdding)
{
    ReinstallSingleBuff(critEveryNBuff, item, modifiers, isAdding);
}

// Unlike the single buffs, each item with this entry gets a component of its own, tracked in
// statConvertBuffs. The item's quality goes into the parsing, so two items with the same text may
// convert at different ratios.
void Hero::CheckStatConvertEffect(const ItemPtr& item, const std::string& modifiers, bool isAdding)
{
    const std::optional<StatConvertBuff::StatConvertData> conversion = StatConvertBuff::Parse(modifiers, item->quality);
    if (!conversion)
        return;
    if (isAdding) {
        const Ref<StatConvertBuff> buff = selfBody->GetNode()->Add<StatConvertBuff>();
        buff->Initialize(selfBody, this, modifiers, item);
        statConvertBuffs.push_back(buff);
        Log::Info("🔄 属性转换效果：每{}点{}提供1点{}", conversion->ConvertRatio, EnumName(conversion->SourceProperty),
                  EnumName(conversion->TargetProperty));
        return;
    }
    // The conversion this item made goes; another with the same key then takes its place at once.
    const auto made = std::ranges::find_if(
        statConvertBuffs, [&](const Ref<StatConvertBuff>& each) { return each && each->item == item; });
    if (made == statConvertBuffs.end())
        return;
    // The reference and the key are copied out before the erase, which invalidates the iterator,
    // and before the destruction of the buff that holds the key.
    Ref<StatConvertBuff> gone = *made;
    const std::string key = gone->buffKey;
    statConvertBuffs.erase(made);
    DestroyNow(gone);
    for (const Ref<StatConvertBuff>& each : statConvertBuffs)
        if (each && each->buffKey == key)
            each->Recompute();
}

// Percentages of several items add up in one number on the body: 5 and 8 make 13, and taking off
// the first leaves 8. The removal stops at 0, so the sum never turns negative.
void Hero::CheckHealOnBattleEndEffect(const std::string& modifiers, bool isAdding)
{
    const std::optional<int> percent = ParseHealOnBattleEnd(modifiers);
    if (!percent)
        return;
    if (isAdding) {
        selfBody->healOnBattleEndPercent += static_cast<float>(*percent);
        Log::Info("💚 添加战斗结束恢复效果：{}%", *percent);
    } else {
        selfBody->healOnBattleEndPercent =
            std::max(0.0f, selfBody->healOnBattleEndPercent - static_cast<float>(*percent));
    }
}

} // namespace ringpath::game
