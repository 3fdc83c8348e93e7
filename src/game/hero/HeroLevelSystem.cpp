/*
 * Turns experience into levels and levels into permanent bonuses for the hero, and keeps all of it
 * in the save. Experience gathers until TryLevelUp pays for one level; GenerateLevelUpOptions then
 * offers three bonuses, and ApplyLevelUpOption adds the picked one to the Bonus fields. Those
 * fields are the source of truth: after a change, ApplyBonusToHero must run to rebuild the hero's
 * modifiers from them, as it does after a pick, a reset, a load and the creation of a hero. Offers
 * aren't stored but computed again from the seed, the level and the refresh count, so a change to
 * that arithmetic changes the offers of existing saves.
 */
#include "game/hero/HeroLevelSystem.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/SubtractiveRandom.h"
#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroWallet.h"
#include "game/hero/ProcessSingleton.h"
#include "game/hero/screens/ExpPopCanvas.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/save/SaveManager.h"

#include <algorithm>
#include <array>

namespace ringpath::game {
namespace {

// One below the largest int, so that DrawSeed can add 1 to it without overflow.
constexpr int largestSeed = 2147483646;

// Adds in 64 bits and keeps the low 32, so that 2147483647 + 1 gives -2147483648. Seeds can lie
// close to the largest int, where a plain int sum would be undefined behaviour.
int WrappingSum(std::initializer_list<std::int64_t> terms)
{
    std::int64_t sum = 0;
    for (const std::int64_t term : terms)
        sum += term;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(sum)));
}

// Null when the scene has no hero or the hero has no body yet; callers must test for it.
Ref<Character> HeroCharacter()
{
    const Ref<Hero> hero = Hero::SceneHero();
    return hero && hero->selfBody ? hero->selfBody->character() : nullptr;
}

// The properties ApplyBonusToHero clears before it applies the bonuses again. It has to cover each
// property that BonusModifiers can write, or an old bonus could stay behind under the new one.
constexpr std::array<PropertyType, 6> bonusProperties{PropertyType::Attack,    PropertyType::Defense,
                                                      PropertyType::MaxHealth, PropertyType::AttackSpeed,
                                                      PropertyType::Crit,      PropertyType::CritDamageRatio};

} // namespace

RINGPATH_REGISTER(HeroLevelSystem)

void HeroLevelSystem::AutoCreate()
{
    if (Instance())
        return;
    Node::CreateKept<HeroLevelSystem>("HeroLevelSystem");
}

HeroLevelSystem* HeroLevelSystem::Instance()
{
    return ProcessSingleton<HeroLevelSystem>::Get();
}

void HeroLevelSystem::OnCreate()
{
    // A second instance fails to claim the place and returns before it subscribes to anything, so
    // hero creation and battle end are handled once.
    if (!ProcessSingleton<HeroLevelSystem>::Claim(this))
        return;
    GetNode()->KeepAcrossScenes();
    SaveModule::OnCreate();
    GameContent::bodyContent().MOnHeroCreate.Add(this, &HeroLevelSystem::OnHeroCreated);
    GameContent::battleContent().UOnEndBattle.Add(this, &HeroLevelSystem::OnBattleEnd);
}

void HeroLevelSystem::OnDestroy()
{
    // Only the instance that holds the claim undoes the subscriptions; one that was turned away in
    // OnCreate has none. Each Add there needs its Remove here.
    if (!ProcessSingleton<HeroLevelSystem>::Release(this))
        return;
    GameContent::bodyContent().MOnHeroCreate.Remove(this, &HeroLevelSystem::OnHeroCreated);
    GameContent::battleContent().UOnEndBattle.Remove(this, &HeroLevelSystem::OnBattleEnd);
    SaveModule::OnDestroy();
}

int HeroLevelSystem::GetExpRequired(int level)
{
    if (level < 1 || level > MAX_LEVEL)
        return 2147483647;
    return BASE_EXP + (level - 1) * EXP_INCREMENT;
}

void HeroLevelSystem::AddExp(int amount)
{
    if (amount <= 0)
        return;
    // The total is raised before the event fires, so listeners already read the new value.
    CurrentExp = WrappingSum({CurrentExp, amount});
    OnExpGained(amount);
    Log::Info("[HeroLevel] 获得经验 +{}, 当前: {}/{}", amount, CurrentExp, ExpRequired());
    ExpPopCanvas::Show(amount);
}

bool HeroLevelSystem::TryLevelUp()
{
    if (!CanLevelUp())
        return false;
    // The price must be taken before the level rises, because ExpRequired reads Level. At level 3
    // with 350 experience this pays 300 and leaves 50 at level 4; the other way round it would
    // charge 400.
    CurrentExp -= ExpRequired();
    ++Level;
    OnLevelUp(Level);
    Log::Info("[HeroLevel] 升级到 Lv.{}", Level);
    return true;
}

// Level 1 is where the hero starts, so it owes no pick. Only the current level is looked at:
// raising two levels without a pick in between leaves just the later one pending.
bool HeroLevelSystem::IsPickPending() const
{
    return Level > 1 && !_levelChoices.contains(Level);
}

// Draws the quality from a generator made fresh for each call, so the same type, level and refresh
// count give the same answer however often a screen asks. A refresh changes the seed and with it
// the draw.
LevelUpQuality HeroLevelSystem::GetQualityForType(LevelUpOptionType type) const
{
    const int seed = WrappingSum(
        {_randomSeed, static_cast<std::int64_t>(type) * 100, std::int64_t{Level} * 1000, CurrentLevelRefreshCount()});
    const auto sample = static_cast<float>(SubtractiveRandom(seed).NextDouble());
    // The sample lies from 0 up to 1: below 0.05 is red, from there to 0.2 yellow, the rest blue,
    // so about 5, 15 and 80 percent. A sample of 0.12 is yellow.
    if (sample < 0.05f)
        return LevelUpQuality::Red;
    if (sample < 0.2f)
        return LevelUpQuality::Yellow;
    return LevelUpQuality::Blue;
}

std::vector<LevelUpOption> HeroLevelSystem::GenerateLevelUpOptions() const
{
    using enum LevelUpOptionType;
    std::vector<LevelUpOptionType> types;
    if (Level < REFRESH_UNLOCK_LEVEL) {
        types = {Attack, Defense, MaxHealth};
    } else {
        // The order of this list is part of the result: the shuffle moves positions, so reordering
        // or extending it gives other offers for the same seed.
        std::vector<LevelUpOptionType> all{Attack, Defense,  MaxHealth,  AttackSpeed, BackpackSlots,
                                           Regen,  CritRate, CritDamage, Luck};
        SubtractiveRandom random(
            WrappingSum({_randomSeed, std::int64_t{CurrentLevelRefreshCount()} * 100, std::int64_t{Level} * 1000}));
        // A shuffle from the back: with n = 9 it draws k, lowers n to 8 and swaps places 8 and k,
        // and so on down to n = 1. It only swaps, so the three types taken from the front are
        // always different.
        for (int n = static_cast<int>(all.size()); n > 1;) {
            const int k = random.Next(n);
            --n;
            std::swap(all[static_cast<std::size_t>(n)], all[static_cast<std::size_t>(k)]);
        }
        types.assign(all.begin(), all.begin() + 3);
    }
    std::vector<LevelUpOption> options;
    options.reserve(types.size());
    for (const LevelUpOptionType type : types)
        options.push_back({type, GetQualityForType(type)});
    return options;
}

// Looks up without inserting, so asking about a level never creates an entry that would end up in
// the save.
int HeroLevelSystem::GetRefreshCount(int level) const
{
    const auto found = _refreshCountPerLevel.find(level);
    return found == _refreshCountPerLevel.end() ? 0 : found->second;
}

int HeroLevelSystem::RemainingAdRefreshCount() const
{
    return std::max(0, AD_REFRESHES - CurrentLevelRefreshCount());
}

// The free refreshes open only once the ones with an ad are used up. With none used there are 2
// with an ad and 0 free; after 2 there are 0 and 3; after 5 none of either.
int HeroLevelSystem::RemainingFreeRefreshCount() const
{
    const int used = CurrentLevelRefreshCount();
    return used >= AD_REFRESHES && used <= MAX_REFRESHES ? MAX_REFRESHES - used : 0;
}

std::optional<std::vector<LevelUpOption>> HeroLevelSystem::RefreshLevelUpOptions()
{
    if (!CanRefresh()) {
        Log::Info("[HeroLevel] 当前等级 Lv.{} 刷新次数已用完", Level);
        return std::nullopt;
    }
    // The count goes up before the offers are made, since they are computed from it; otherwise the
    // same three would come back. A level without an entry starts from 0.
    const int used = ++_refreshCountPerLevel[Level];
    Log::Info("[HeroLevel] 刷新选项，等级 Lv.{}，刷新次数: {}/5", Level, used);
    return GenerateLevelUpOptions();
}

// Adds the gain to the matching field, notes the pick for the current level, which ends
// IsPickPending, and pushes the bonuses to the hero. It doesn't ask whether a pick is pending:
// each call adds its gain, so callers must make one call per raised level.
void HeroLevelSystem::ApplyLevelUpOption(const LevelUpOption& option)
{
    using enum LevelUpOptionType;
    const int gain = option.GetGain();
    switch (option.type) {
    case Attack: BonusAttack += gain; break;
    case Defense: BonusDefense += gain; break;
    case MaxHealth: BonusMaxHealth += gain; break;
    case AttackSpeed: BonusAttackSpeed += gain; break;
    case BackpackSlots: BonusBackpackSlots += gain; break;
    case Regen: BonusRegen += static_cast<float>(gain); break;
    case CritRate: BonusCritRate += static_cast<float>(gain); break;
    case CritDamage: BonusCritDamage += static_cast<float>(gain); break;
    case Luck: BonusLuck += static_cast<float>(gain); break;
    }
    _levelChoices[Level] = option.type;
    int& count = _optionChoiceCounts[option.type];
    // The count runs 1, 2, 3, 4 and returns to 0 on the fifth pick of the same type. It is
    // therefore not the total number of picks, and the bonus fields are not affected by the
    // return.
    if (++count > 4)
        count = 0;
    ApplyBonusToHero();
    Log::Info("[HeroLevel] 应用升级选项: {}, 该属性已选择{}次", option.GetDescription(), count);
}

int HeroLevelSystem::GetOptionChoiceCount(LevelUpOptionType type) const
{
    const auto found = _optionChoiceCounts.find(type);
    return found == _optionChoiceCounts.end() ? 0 : found->second;
}

std::optional<LevelUpOptionType> HeroLevelSystem::GetLevelChoice(int level) const
{
    const auto found = _levelChoices.find(level);
    return found == _levelChoices.end() ? std::nullopt : std::optional(found->second);
}

// The first reset has a price and currency of its own. Later ones cost 100 times the resets
// already made, up to 500: 100 for the second, 300 for the fourth, 500 from the sixth on. The
// currency string is also the item name that ExecuteManualReset looks up.
ResetCost HeroLevelSystem::GetResetCost() const
{
    if (_resetCount == 0)
        return {true, 10000, "钱币"};
    return {false, std::min(100 * _resetCount, 500), "银币"};
}

// Every reason to refuse is checked before anything is paid or changed, so a return of 0 leaves
// wallet and level as they were.
int HeroLevelSystem::ExecuteManualReset(const std::shared_ptr<Inventory>& backpack,
                                        const std::shared_ptr<Inventory>& warehouse)
{
    const ResetCost price = GetResetCost();
    const Ref<ItemData> currency = PrefabManager::GetItemData(price.currency);
    if (!currency) {
        Log::Error("[HeroLevel] 找不到货币物品: {}", price.currency);
        return 0;
    }
    const HeroWallet wallet{backpack, warehouse};
    const int owned = wallet.Count(currency);
    if (owned < price.cost) {
        Log::Warning("[HeroLevel] {}不足: 需要{}，拥有{}", price.currency, price.cost, owned);
        return 0;
    }
    // Sums what the levels below the current one cost. At level 4 with 50 experience left that is
    // 100 + 200 + 300 = 600, and 650 is given back.
    int spent = 0;
    for (int level = 1; level < Level; ++level)
        spent += GetExpRequired(level);
    const int givenBack = spent + CurrentExp;
    // Paying for a reset that gives nothing back would only cost the player.
    if (givenBack <= 0)
        return 0;

    wallet.Pay(currency, price.cost);
    Log::Info("[HeroLevel] 执行等级重置，花费 {} {}...", price.cost, price.currency);
    Log::Info("[HeroLevel] 重置前等级: {}, 返还经验: {} (已消耗:{} + 剩余:{})", Level, givenBack, spent, CurrentExp);

    Level = 1;
    CurrentExp = givenBack;
    BonusAttack = BonusDefense = BonusMaxHealth = BonusAttackSpeed = BonusBackpackSlots = 0;
    BonusRegen = BonusCritRate = BonusCritDamage = BonusLuck = 0;
    // A new seed gives the climb after the reset its own draws instead of replaying the old ones.
    _randomSeed = WrappingSum({_randomSeed, 1});
    // These records are keyed by level or type and would otherwise carry over: a level picked
    // before the reset would no longer count as pending, and its used refreshes would stay used.
    // The reset count alone goes on, since it sets the next price.
    _refreshCountPerLevel.clear();
    _levelChoices.clear();
    _optionChoiceCounts.clear();
    ++_resetCount;
    // Requested only after the fields hold the new state, so that the snapshot has both the
    // payment and the reset.
    if (const Ref<SaveManager> saves = SaveManager::Instance())
        saves->SaveSnapshotAsync();
    Log::Info("[HeroLevel] 重置完成！玩家现在是 Lv.1，拥有 {} 经验，总重置次数: {}", CurrentExp, _resetCount);
    ApplyBonusToHero();
    return givenBack;
}

std::string HeroLevelSystem::BonusModifiers() const
{
    return BonusModifiers({.bonusAttack = BonusAttack,
                           .bonusDefense = BonusDefense,
                           .bonusMaxHealth = BonusMaxHealth,
                           .bonusAttackSpeed = BonusAttackSpeed,
                           .bonusCritRate = BonusCritRate,
                           .bonusCritDamage = BonusCritDamage});
}

// Joins the bonuses above 0 with commas: 12 attack and 50 critical damage give
// "Attack:+12,CritDamageRatio:+0.5". Regeneration, backpack slots and luck have no entry here;
// regeneration is applied in OnBattleEnd.
std::string HeroLevelSystem::BonusModifiers(const HeroLevelSaveData& data)
{
    std::vector<std::string> entries;
    const auto collect = [&entries](const char* name, float value) {
        if (value > 0)
            entries.push_back(std::string(name) + ":+" + NumberText(value, ""));
    };
    collect("Attack", static_cast<float>(data.bonusAttack));
    collect("Defense", static_cast<float>(data.bonusDefense));
    collect("MaxHealth", static_cast<float>(data.bonusMaxHealth));
    collect("AttackSpeed", static_cast<float>(data.bonusAttackSpeed));
    collect("Crit", data.bonusCritRate);
    // The field counts percent points while the property is a ratio, hence the division.
    collect("CritDamageRatio", data.bonusCritDamage / 100);
    std::string joined;
    for (const std::string& entry : entries)
        joined += (joined.empty() ? "" : ",") + entry;
    return joined;
}

void HeroLevelSystem::ApplyBonusToHero()
{
    const Ref<Hero> hero = Hero::SceneHero();
    if (!hero)
        return;
    // Comes before the character is looked up, so the capacity is refreshed even for a hero
    // without a body.
    hero->RefreshBackpackCapacity();
    const Ref<Character> character = HeroCharacter();
    if (!character)
        return;
    // The old bonuses go first, which makes repeated calls replace instead of stack. It must also
    // stay ahead of the return for an empty string: after a reset, this removal is all that
    // happens.
    CharacterDataEx::RemoveModifiers(character->data, LEVEL_BONUS_KEY,
                                     std::vector<PropertyType>(bonusProperties.begin(), bonusProperties.end()));
    const std::string modifiers = BonusModifiers();
    if (modifiers.empty())
        return;
    CharacterDataEx::ApplyModifiers(character->data, LEVEL_BONUS_KEY, modifiers);
    Log::Info("[HeroLevel] 应用属性加成: {}", modifiers);
}

// The bonuses go on first, so that the health filled one frame later is measured against the
// raised maximum.
void HeroLevelSystem::OnHeroCreated(GameContext&, Ref<Hero>, Vector2Int)
{
    ApplyBonusToHero();
    StartRoutine(FillHealthAfterArrival());
}

Routine HeroLevelSystem::FillHealthAfterArrival()
{
    co_await NextFrame();
    // Looked up only after the wait, because the hero may have changed or gone during that frame.
    const Ref<Character> character = HeroCharacter();
    if (!character || character->data.Health() >= character->data.MaxHealth())
        co_return;
    character->data.SetHealth(character->data.MaxHealth());
    Log::Info("[HeroLevel] 进入游戏时设置满血: {}/{}", character->data.Health(), character->data.MaxHealth());
    character->TriggerHealthChanged();
}

void HeroLevelSystem::OnBattleEnd(GameContext&)
{
    if (BonusRegen <= 0)
        return;
    const Ref<Character> character = HeroCharacter();
    // A hero without health left gets nothing, so regeneration never revives.
    if (!character || character->data.Health() <= 0)
        return;
    const int heal = RoundToInt(BonusRegen);
    character->RecoverHealth(static_cast<float>(heal), true, character->body());
    Log::Info("[HeroLevel] 战斗结束回复 {} 生命", heal);
}

// Starts at 1 because 0 means that no seed was drawn yet, which OnApplyData tests for.
int HeroLevelSystem::DrawSeed()
{
    return Rng::Range(1, largestSeed + 1);
}

// Flattens the three maps into lists of records. A new field has to be added both here and in
// OnApplyData, or it is lost on the next load.
HeroLevelSaveData HeroLevelSystem::OnCaptureData()
{
    HeroLevelSaveData data;
    data.level = Level;
    data.currentExp = CurrentExp;
    data.randomSeed = _randomSeed;
    data.bonusAttack = BonusAttack;
    data.bonusDefense = BonusDefense;
    data.bonusMaxHealth = BonusMaxHealth;
    data.bonusAttackSpeed = BonusAttackSpeed;
    data.bonusBackpackSlots = BonusBackpackSlots;
    data.bonusRegen = BonusRegen;
    data.bonusCritRate = BonusCritRate;
    data.bonusCritDamage = BonusCritDamage;
    data.bonusLuck = BonusLuck;
    data.resetCount = _resetCount;
    for (const auto& [level, count] : _refreshCountPerLevel)
        data.refreshCountList.push_back({level, count});
    for (const auto& [level, type] : _levelChoices)
        data.levelChoices.push_back({level, type});
    for (const auto& [type, count] : _optionChoiceCounts)
        data.optionChoiceCounts.push_back({type, count});
    return data;
}

void HeroLevelSystem::OnApplyData(const HeroLevelSaveData& data)
{
    Level = data.level;
    CurrentExp = data.currentExp;
    _randomSeed = data.randomSeed;
    _resetCount = data.resetCount;
    // The maps are emptied first, so the loaded slot replaces the previous one instead of mixing
    // with it. If a list names the same level or type twice, the later entry holds.
    _refreshCountPerLevel.clear();
    _levelChoices.clear();
    _optionChoiceCounts.clear();
    for (const LevelRefreshData& entry : data.refreshCountList)
        _refreshCountPerLevel[entry.level] = entry.refreshCount;
    for (const LevelChoiceData& entry : data.levelChoices)
        _levelChoices[entry.level] = entry.chosenType;
    for (const OptionChoiceCountData& entry : data.optionChoiceCounts)
        _optionChoiceCounts[entry.type] = entry.count;
    // A record without a seed gets one now; the next capture stores it, and from then on its
    // offers stay fixed.
    if (_randomSeed == 0)
        _randomSeed = DrawSeed();
    BonusAttack = data.bonusAttack;
    BonusDefense = data.bonusDefense;
    BonusMaxHealth = data.bonusMaxHealth;
    BonusAttackSpeed = data.bonusAttackSpeed;
    BonusBackpackSlots = data.bonusBackpackSlots;
    BonusRegen = data.bonusRegen;
    BonusCritRate = data.bonusCritRate;
    BonusCritDamage = data.bonusCritDamage;
    BonusLuck = data.bonusLuck;
    // Comes last, when all fields are loaded. If no hero is in the scene yet it does nothing, and
    // OnHeroCreated applies the bonuses later.
    ApplyBonusToHero();
}

// A new slot starts from the defaults of the record, level 1 without experience or bonuses; only
// the seed is drawn.
std::optional<HeroLevelSaveData> HeroLevelSystem::OnCreateData()
{
    HeroLevelSaveData data;
    data.randomSeed = DrawSeed();
    return data;
}

} // namespace ringpath::game
