/*
 * Keeps the account's unlocked talents and the save's current one, and puts the current talent on
 * the hero. Unlocks live in the cross-save store, while the choice travels through the save
 * module: loading only sets the fields, and ApplyCurrentTalent later brings the hero in line. A
 * switch checks everything first, then removes the old talent, resets the slots and applies the
 * new one, in that order. The applied flag and the last body's id together decide whether a
 * further application is needed.
 */
#include "game/hero/WolfTalentSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/HeroWallet.h"
#include "game/hero/ProcessSingleton.h"
#include "game/hero/WolfTalentEffectSystem.h"
#include "game/hero/WolfTalentLibrary.h"
#include "game/hub/GameContent.h"
#include "game/items/HeroInventory.h"
#include "game/items/ItemInstance.h"
#include "game/presentation/screens/PopMsgPanel.h"
#include "game/save/CrossSavePrefs.h"

#include <algorithm>

namespace ringpath::game {
namespace {

// One key per talent, the prefix followed by the enumerator's name, such as "RedEar". Renaming an
// enumerator would therefore lose the unlocks stored under its old name.
std::string UnlockKey(WolfTalentType type)
{
    return WolfTalentSystem::PREFS_TALENT_UNLOCKED_PREFIX + EnumName(type);
}

Ref<Hero> SceneHero()
{
    return Hero::SceneHero();
}

// None when the hero, its body or the body's character is absent, so callers need a single check.
Ref<Character> CharacterOf(const Ref<Hero>& hero)
{
    return hero && hero->selfBody ? hero->selfBody->character() : nullptr;
}

} // namespace

RINGPATH_REGISTER(WolfTalentSystem)

void WolfTalentSystem::AutoCreate()
{
    // Repeated calls are harmless: the system that exists stays.
    if (Instance())
        return;
    Node::CreateKept<WolfTalentSystem>("WolfTalentSystem");
}

WolfTalentSystem* WolfTalentSystem::Instance()
{
    return ProcessSingleton<WolfTalentSystem>::Get();
}

void WolfTalentSystem::OnCreate()
{
    // A second instance gets no further: it does not enter the context, load a save or subscribe.
    // OnDestroy has the matching check, so such an instance also tears nothing down.
    if (!ProcessSingleton<WolfTalentSystem>::Claim(this))
        return;
    GameContent::Context().wolfTalentSystem = this;
    GetNode()->KeepAcrossScenes();
    SaveModule::OnCreate();
    GameContent::battleContent().MOnCreateBattle.Add(this, &WolfTalentSystem::OnBattleStart);
}

void WolfTalentSystem::OnDestroy()
{
    if (!ProcessSingleton<WolfTalentSystem>::Release(this))
        return;
    GameContext::Vacate(GameContent::Context().wolfTalentSystem, this);
    GameContent::battleContent().MOnCreateBattle.Remove(this, &WolfTalentSystem::OnBattleStart);
    SaveModule::OnDestroy();
}

const WolfTalentLibrary* WolfTalentSystem::TalentLibrary()
{
    if (!libraryLoaded) {
        // Set before loading, so a missing library is tried and logged once and not at every
        // lookup.
        libraryLoaded = true;
        library = Resources::Load<WolfTalentLibrary>("WolfTalentLibrary");
        if (!library)
            Log::Error("[WolfTalentSystem] 无法加载天赋库 WolfTalentLibrary");
    }
    return library ? library.Get() : nullptr;
}

const WolfTalentData* WolfTalentSystem::GetTalentData(WolfTalentType type)
{
    const WolfTalentLibrary* talents = TalentLibrary();
    return talents ? talents->GetTalent(type) : nullptr;
}

bool WolfTalentSystem::IsTalentUnlocked(WolfTalentType type)
{
    // A talent the library lacks counts as locked, even when an unlock is stored for it.
    const WolfTalentData* talent = GetTalentData(type);
    if (!talent)
        return false;
    return talent->defaultUnlocked || CrossSavePrefs::GetInt(UnlockKey(type), 0) == 1;
}

bool WolfTalentSystem::UnlockTalent(WolfTalentType type)
{
    if (IsTalentUnlocked(type)) {
        Log::Warning("[WolfTalentSystem] 天赋 {} 已经解锁", EnumName(type));
        return false;
    }
    // The check above answers false for a missing talent as well, so the two cases are told apart
    // here.
    const WolfTalentData* talent = GetTalentData(type);
    if (!talent) {
        Log::Error("[WolfTalentSystem] 找不到天赋 {}", EnumName(type));
        return false;
    }
    // A cost needs both an item name and a positive count; otherwise the unlock is free.
    if (!talent->unlockItemName.empty() && talent->unlockItemCount > 0) {
        const Ref<ItemData> item = PrefabManager::GetItemData(talent->unlockItemName);
        if (!item) {
            Log::Error("[WolfTalentSystem] 找不到解锁物品 {}", talent->unlockItemName);
            return false;
        }
        // Payment is the last step that can refuse. The talent and the item have been found by
        // now, so nothing is paid for an unlock that then fails on a lookup.
        if (!HeroWallet::OfSceneHero().Pay(item, talent->unlockItemCount)) {
            Log::Warning("[WolfTalentSystem] 物品不足: {} 需要 {}", talent->unlockItemName, talent->unlockItemCount);
            return false;
        }
    }
    // Stored and saved before the notification, so listeners already find the talent unlocked.
    CrossSavePrefs::SetInt(UnlockKey(type), 1);
    CrossSavePrefs::Save();
    Log::Info("[WolfTalentSystem] 天赋 {} 解锁成功！", EnumName(type));
    OnTalentUnlocked(type);
    return true;
}

// Lists the worn items that a switch would push into the backpack, without moving any. Going from
// the wisdom wolf to the ring wolf looks at the head slot and then at the two extra rune slots.
// Empty slots add nothing.
std::vector<std::shared_ptr<ItemInstance>> WolfTalentSystem::GetItemsToUnequip(WolfTalentType newTalent)
{
    std::vector<std::shared_ptr<ItemInstance>> items;
    const Ref<Hero> hero = SceneHero();
    const WolfTalentData* next = GetTalentData(newTalent);
    if (!hero || !hero->equipment || !next)
        return items;
    const auto take = [&](HeroSlotType slot) {
        if (ItemPtr worn = hero->equipment->GetEquippedItem(slot))
            items.push_back(std::move(worn));
    };
    // No built-in talent opens a slot that another one closes, so these two passes do not visit
    // the same slot twice.
    for (const HeroSlotType slot : next->removedSlots)
        take(slot);
    const WolfTalentData* current = GetCurrentTalentData();
    if (!current)
        return items;
    // A slot that both talents open is closed by the switch's reset all the same, so it is counted too.
    for (const HeroSlotType slot : current->addedSlots)
        take(slot);
    return items;
}

// Predicts the number of backpack slots after the switch: the hero's base, the level bonus, the
// talent's change and the worn backpacks that stay on. A base of 30, a bonus of 2, a talent of -10
// and one kept bag of 8 would give 30.
int WolfTalentSystem::CapacityEstimate(const WolfTalentData& newTalent,
                                       const std::vector<std::shared_ptr<ItemInstance>>& takenOff)
{
    const HeroLevelSystem* levels = HeroLevelSystem::Instance();
    int estimate = Hero::DefaultBackpackSlots + (levels ? levels->BonusBackpackSlots : 0) + newTalent.backpackSlots;
    // Worn backpacks that stay on keep their slots after the switch.
    if (const Ref<Hero> hero = SceneHero(); hero && hero->equipment)
        for (const auto& [slot, worn] : hero->equipment->GetAllEquippedItems())
            if (worn && std::ranges::find(takenOff, worn) == takenOff.end())
                estimate += HeroInventory::BackpackSlotsOf(*worn);
    return estimate;
}

// Changes nothing on the hero, so a screen can ask it freely. The reason is empty on success and
// holds a text for the player on each refusal.
bool WolfTalentSystem::CanSwitchTalent(WolfTalentType newTalent, std::string& reason)
{
    reason.clear();
    if (!IsTalentUnlocked(newTalent)) {
        reason = "天赋未解锁";
        return false;
    }
    if (newTalent == CurrentTalent) {
        reason = "已经是当前天赋";
        return false;
    }
    const Ref<Hero> hero = SceneHero();
    if (!hero) {
        reason = "英雄不存在";
        return false;
    }
    const WolfTalentData* next = GetTalentData(newTalent);
    if (!next) {
        reason = "天赋数据不存在";
        return false;
    }
    // These items are still worn and do not count as used slots yet, so they are added to the need
    // below.
    const std::vector<std::shared_ptr<ItemInstance>> takenOff = GetItemsToUnequip(newTalent);
    const int toTakeOff = static_cast<int>(takenOff.size());
    // Without a backpack both numbers are zero, so a single item to take off is enough to refuse.
    const int maxSlots = hero->backpack ? hero->backpack->maxSlots : 0;
    const int used = hero->backpack ? hero->backpack->UsedSlots() : 0;
    // The old capacity must hold the items, as they are put away before the new talent's limits
    // apply. With 20 slots and 18 used, three items are refused and two pass.
    if (maxSlots - used < toTakeOff) {
        reason = Format("背包空间不足，需要 {0} 格，当前空闲 {1} 格", toTakeOff, maxSlots - used);
        return false;
    }
    const int estimate = CapacityEstimate(*next, takenOff);
    // What must fit afterwards: 15 used slots and two items taken off need 17, so an estimate of
    // 16 is refused and one of 17 passes.
    const int needed = used + toTakeOff;
    if (estimate < needed && estimate < maxSlots) {
        reason = Format("新天赋背包格数({0})无法容纳现有物品({1})", estimate, needed);
        return false;
    }
    return true;
}

bool WolfTalentSystem::SwitchTalent(WolfTalentType newTalent)
{
    std::string reason;
    if (!CanSwitchTalent(newTalent, reason)) {
        Log::Warning("[WolfTalentSystem] 无法切换天赋: {}", reason);
        PopMsgPanel::ShowMsg(reason, 3, true);
        return false;
    }
    const WolfTalentType old = CurrentTalent;
    const Ref<Hero> hero = SceneHero();
    if (!hero)
        return false;
    // The old talent goes first, while its type is still at hand: its stats are found by its own
    // name and modifier string.
    RemoveTalentEffects(old, hero);
    // Puts the slots back to the basic layout with the backpack as the place for displaced items.
    // CanSwitchTalent has made sure that they fit.
    if (hero->equipment)
        hero->equipment->ResetSlotConfig(hero->backpack.get());
    CurrentTalent = newTalent;
    ApplyTalentEffects(newTalent, hero);
    talentApplied = false;
    lastAppliedBody = 0;
    Log::Info("[WolfTalentSystem] 天赋切换: {} -> {}", EnumName(old), EnumName(newTalent));
    // Raised last, so listeners see the new talent in CurrentTalent and on the hero.
    OnTalentChanged(old, newTalent);
    return true;
}

// Applies stats, slots, backpack limits and body effects in turn. A hero without a body still gets
// the slots and the limits; the parts that need the body follow when ApplyCurrentTalent sees one.
void WolfTalentSystem::ApplyTalentEffects(WolfTalentType type, Ref<Hero> hero)
{
    const WolfTalentData* talent = GetTalentData(type);
    if (!talent || !hero)
        return;
    const std::string modifiers = talent->GetModifiersString();
    if (const Ref<Character> character = CharacterOf(hero); character && !modifiers.empty()) {
        // The talent's name is the source key, and RemoveTalentEffects must pass the same one to
        // find these entries again.
        CharacterDataEx::ApplyModifiers(character->data, talent->talentName, modifiers);
        Log::Info("[WolfTalentSystem] 应用天赋属性: {}", modifiers);
    }
    if (hero->equipment)
        talent->ApplySlotLayout(*hero->equipment, hero->backpack.get());
    // Comes after the slot layout, because a talent may open or close backpack slots.
    hero->RefreshBackpackCapacityWithTalent(talent->backpackSlots, talent->backpackWeightPercent, true);
    if (const Ref<Body> body = hero->selfBody) {
        // Assigned rather than multiplied, so applying it again does not pile up: the wind wolf's
        // 1.0 gives 2 each time, and 0 gives the normal 1.
        body->AnimSpeedMultiplier = 1 + talent->animSpeedPercent;
        Log::Info("[WolfTalentSystem] 应用动画速度: {}x", body->AnimSpeedMultiplier);
        // Reuses the component already on this body, and Initialize clears what the earlier talent
        // left there. A new body gets its own component.
        body->GetNode()->GetOrAdd<WolfTalentEffectSystem>()->Initialize(hero, body, talent);
        Log::Info("[WolfTalentSystem] 初始化天赋效果系统: {}", talent->talentName);
    }
    // Judged once the talent's slots, worn items and limits are all in place.
    hero->CheckOverweight();
}

// Undoes the stats, the bow rule and the animation speed only. Slots, backpack limits and battle
// effects stay until the slot reset and the next ApplyTalentEffects replace them, so this is one
// half of a switch and not a full removal on its own.
void WolfTalentSystem::RemoveTalentEffects(WolfTalentType type, Ref<Hero> hero)
{
    const WolfTalentData* talent = GetTalentData(type);
    if (!talent || !hero)
        return;
    const std::string modifiers = talent->GetModifiersString();
    if (const Ref<Character> character = CharacterOf(hero); character && !modifiers.empty()) {
        std::vector<PropertyType> properties;
        // Reads the properties back from the same string that applied them, each one once, so a
        // stat added to GetModifiersString is removed without a change here.
        for (const ParsedModifier& entry : CharacterDataEx::ParseModifiers(modifiers))
            if (std::ranges::find(properties, entry.Property) == properties.end())
                properties.push_back(entry.Property);
        CharacterDataEx::RemoveModifiers(character->data, talent->talentName, properties);
    }
    if (hero->equipment)
        hero->equipment->rightHand2BowOnly = false;
    if (hero->selfBody)
        hero->selfBody->AnimSpeedMultiplier = 1;
}

void WolfTalentSystem::ApplyCurrentTalent(Ref<Hero> heroOverride)
{
    const Ref<Hero> hero = heroOverride ? heroOverride : SceneHero();
    if (!hero) {
        Log::Warning("[WolfTalentSystem] ApplyCurrentTalent: 英雄不存在，延迟应用");
        return;
    }
    // Zero stands for a hero without a body.
    const int bodyId = hero->selfBody ? hero->selfBody->GetNode()->InstanceId() : 0;
    // After an application to body 12, a call with body 12 or with no body is skipped, while body
    // 15 gets the talent afresh. If the first application found no body, the stored id is 0, so
    // the first real body passes as well.
    if (talentApplied && (bodyId == lastAppliedBody || bodyId == 0)) {
        Log::Info("[WolfTalentSystem] 天赋已应用，跳过: {}", EnumName(CurrentTalent));
        return;
    }
    if (bodyId != lastAppliedBody && bodyId != 0)
        Log::Info("[WolfTalentSystem] 检测到 Body 变化 ({} -> {})，重新应用天赋", lastAppliedBody, bodyId);
    // Marked before the work starts, so a call that arrives during the application is skipped.
    talentApplied = true;
    lastAppliedBody = bodyId;
    ApplyTalentEffects(CurrentTalent, hero);
    Log::Info("[WolfTalentSystem] 应用当前天赋: {}", EnumName(CurrentTalent));
}

// Sets only the slot layout, without stats, limits or battle effects. No backpack is passed, so
// items in closed slots are not handed back.
void WolfTalentSystem::ApplyTalentSlots(Ref<Hero> hero)
{
    const WolfTalentData* talent = GetCurrentTalentData();
    if (!hero || !hero->equipment || !talent)
        return;
    talent->ApplySlotLayout(*hero->equipment, nullptr);
    Log::Info("[WolfTalentSystem] 应用天赋槽位配置: {}", EnumName(CurrentTalent));
}

std::vector<WolfTalentType> WolfTalentSystem::GetUnlockedTalents()
{
    std::vector<WolfTalentType> unlocked;
    // The result follows the enumerator order, and types the library lacks are left out.
    for (const WolfTalentType type : EnumValues<WolfTalentType>())
        if (IsTalentUnlocked(type))
            unlocked.push_back(type);
    return unlocked;
}

bool WolfTalentSystem::IsEnlightenmentBuilt() const
{
    // Kept in the cross-save store, so once built it counts for every save slot.
    return CrossSavePrefs::GetInt(PREFS_ENLIGHTENMENT_BUILT, 0) == 1;
}

void WolfTalentSystem::MarkEnlightenmentBuilt()
{
    CrossSavePrefs::SetInt(PREFS_ENLIGHTENMENT_BUILT, 1);
    CrossSavePrefs::Save();
    Log::Info("[WolfTalentSystem] 领悟台已建造（跨存档标记）");
}

// Makes the next ApplyCurrentTalent run in full, even for a body that already had the talent.
void WolfTalentSystem::ResetTalentAppliedFlag()
{
    talentApplied = false;
    lastAppliedBody = 0;
}

void WolfTalentSystem::ResetToDefault()
{
    // Takes the same way as a loaded save, so defaults pass the same checks.
    if (const std::optional<WolfTalentSaveData> defaults = OnCreateData())
        OnApplyData(*defaults);
    Log::Info("[WolfTalentSystem] 重置为默认数据");
}

void WolfTalentSystem::OnBattleStart(GameContext&)
{
    // Gives the hero's character its death save back for the new battle. Without a hero or
    // character there is nothing to reset.
    if (const Ref<Character> character = CharacterOf(SceneHero()))
        character->DeathSaveTriggeredThisBattle = false;
}

void WolfTalentSystem::OnApplyData(const WolfTalentSaveData& data)
{
    // Cleared on both paths below, so the loaded talent is applied even when the hero still has
    // the same body.
    talentApplied = false;
    const auto types = EnumValues<WolfTalentType>();
    const auto saved = static_cast<WolfTalentType>(data.currentTalentType);
    // The number comes from a save and may match no enumerator, so it is checked before it is
    // used: 8 is accepted as the bone wolf, while 25 is logged and becomes the plain wolf.
    if (std::ranges::find(types, saved) == types.end()) {
        Log::Warning("[WolfTalentSystem] 存档中的天赋 {} 不存在，改用普通狼", data.currentTalentType);
        CurrentTalent = WolfTalentType::Normal;
        return;
    }
    CurrentTalent = saved;
    Log::Info("[WolfTalentSystem] 恢复天赋: {}", EnumName(CurrentTalent));
}

std::optional<WolfTalentSaveData> WolfTalentSystem::OnCreateData()
{
    // Fresh data also counts as not yet applied, so a new game's hero gets its talent at the next
    // call.
    talentApplied = false;
    return WolfTalentSaveData{};
}

} // namespace ringpath::game
