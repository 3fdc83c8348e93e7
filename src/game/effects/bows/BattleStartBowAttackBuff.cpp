/*
 * Gives its wearer a bonus at the start of each battle, in one of two modes: extra volleys through
 * BowShootEffect, or a percentage on attack that lasts a number of the wearer's actions. Each worn
 * item is kept as its own record, and the public totals are recomputed from those records whenever
 * one comes or goes. The battle-created callback fires the volleys and starts the bonus; the
 * action callback counts it down and takes it off. Stat and label share one key, so both are
 * applied and removed together.
 */
#include "game/effects/bows/BattleStartBowAttackBuff.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "game/combat/Body.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/effects/bows/BowShootEffect.h"
#include "game/items/ItemInstance.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(BattleStartBowAttackBuff)

namespace {

std::string ItemName(const ItemPtr& item)
{
    return item && item->data ? item->data->itemName : std::string();
}

/// The number of group `base` with the increment of group `base + 1`, resolved by the item's quality; the caller
/// bounds it before it becomes a whole number.
float QualityNumber(const engine::Match& match, int base, const ItemPtr& item)
{
    // The increment group is optional in both patterns; without it the growth is 0.
    const float increment = match.Has(base + 1) ? engine::ParseFloat(match[base + 1]).value_or(0) : 0;
    return EquipmentEffect::GrowWithQuality(engine::ParseFloat(match[base]).value_or(0), increment, item);
}

} // namespace

void BattleStartBowAttackBuff::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers,
                                          ItemPtr source)
{
    SetOwner(body, wearer, source);
    buffKey = UniqueKey("BattleBowAttack");
    Log::Info("🏹 [BattleStartBowAttackBuff] Initialize 被调用! modifiers={}, item={}", modifiers, ItemName(item));
    ParseAndAddEffectData(modifiers, item);
    ListenToBattleCreated();
    ListenToOwnerActions();
    Log::Info("🏹 [BattleStartBowAttackBuff] 已订阅 MOnCreateBattle 事件, shootCount={}, attackBonus={}", shootCount,
              attackBonus);
}

bool BattleStartBowAttackBuff::AddSource(const EffectSource& source)
{
    AddEffectData(source.modifiers, source.item);
    return true;
}

// Erases a single record, the first one holding this item, and recounts before touching the stat.
// If no bonus is left the stat and label go at once; if some is left and still running, the
// smaller total is applied under the same key.
bool BattleStartBowAttackBuff::RemoveSource(const EffectSource& source)
{
    const auto found = std::ranges::find_if(sources, [&](const SourceData& data) { return data.item == source.item; });
    if (found != sources.end())
        sources.erase(found);
    Recount();
    if (!hasBonusEffect || attackBonus <= 0)
        RemoveBowAttackBonus();
    else if (remainingRounds > 0)
        ApplyBowAttackBonus();
    return true;
}

void BattleStartBowAttackBuff::AddEffectData(const std::string& modifiers, const ItemPtr& sourceItem)
{
    Log::Info("🏹 [BattleStartBowAttackBuff] AddEffectData 被调用! modifiers={}, item={}", modifiers,
              ItemName(sourceItem));
    ParseAndAddEffectData(modifiers, sourceItem);
    Log::Info("🏹 [BattleStartBowAttackBuff] 叠加后: shootCount={}, attackBonus={}%, duration={}回合", shootCount,
              attackBonus, durationRounds);
}

void BattleStartBowAttackBuff::ParseAndAddEffectData(const std::string& modifiers, const ItemPtr& sourceItem)
{
    // Bonus mode needs the "@D" part: "BattleBowAttack:+5@6" gives a bonus of 5 for 6 rounds.
    static const engine::Regex bonusPattern(WithNameBoundary(R"(BattleBowAttack:[+]?(\d+)(?:\(([+\-]?\d+)\))?@(\d+))"));
    static const engine::Regex shootPattern(WithNameBoundary(R"(BattleBowAttack:[+]?(\d+)(?:\(([+\-]?\d+)\))?(?!@))"));
    SourceData data{sourceItem};
    // Bonus mode must be tried first. The lookahead of the other pattern does not rule out every
    // bonus entry, since on "BattleBowAttack:12@6" the digits can shrink to "1", which is followed
    // by "2" and not by "@". A string holding both modes therefore yields only its bonus.
    if (const auto match = bonusPattern.Search(modifiers)) {
        data.bonusMode = true;
        data.bonus = static_cast<int>(ReadNumber(QualityNumber(*match, 1, sourceItem), 0, 1000, 0, "BattleBowAttack"));
        data.duration =
            static_cast<int>(ReadNumber(engine::ParseFloat((*match)[3]).value_or(0), 0, 1000, 0, "BattleBowAttack"));
        sources.push_back(data);
        Recount();
        Log::Info("🏹 [BattleBowAttackBuff] 解析攻击加成模式: +{}%攻击，持续{}回合 (累计: +{}%，{}回合)", data.bonus,
                  data.duration, attackBonus, durationRounds);
        return;
    }
    const auto match = shootPattern.Search(modifiers);
    Log::Info("🏹 [BattleStartBowAttackBuff] ShootPattern 匹配结果: {}, modifiers={}", match.has_value(), modifiers);
    // An entry that fits neither pattern leaves no record, so the totals stay as they were.
    if (!match) {
        Log::Warning("🏹 [BattleStartBowAttackBuff] 模式匹配失败! modifiers={}", modifiers);
        return;
    }
    // The limit of 20 shots holds for one item; the sum over several items is not capped.
    data.shoot = static_cast<int>(ReadNumber(QualityNumber(*match, 1, sourceItem), 0, 20, 0, "BattleBowAttack"));
    sources.push_back(data);
    Recount();
    Log::Info("🏹 [BattleBowAttackBuff] 解析射击模式: +{}次射击 (累计: {}次)", data.shoot, shootCount);
}

// Rebuilds every total from zero, so no change to the records can leave a stale share behind.
// Records of +5@6 and +10@3 give a bonus of 15 for 6 rounds: amounts add up, durations take the
// longest.
void BattleStartBowAttackBuff::Recount()
{
    shootCount = attackBonus = durationRounds = 0;
    hasBonusEffect = false;
    for (const SourceData& data : sources) {
        shootCount += data.shoot;
        attackBonus += data.bonus;
        durationRounds = std::max(durationRounds, data.duration);
        hasBonusEffect = hasBonusEffect || data.bonusMode;
    }
    // A running bonus may not outlast the longest remaining source. With 5 rounds left, taking off
    // the 6-round item above cuts the rest to 3. When nothing runs the value stays 0, so adding a
    // source does not start the bonus by itself.
    remainingRounds = std::min(remainingRounds, durationRounds);
}

void BattleStartBowAttackBuff::OnBattleCreated()
{
    Log::Info("🏹 [BattleStartBowAttackBuff] OnBattleReady 被调用! owner={}, shootCount={}, hasBonusEffect={}",
              owner ? owner->BodyName() : std::string("null"), shootCount, hasBonusEffect);
    if (!owner || !owner->IsActiveLife()) {
        Log::Warning("🏹 [BattleStartBowAttackBuff] owner 无效! owner={}, IsActiveLife={}",
                     owner ? owner->BodyName() : std::string("null"), owner && owner->IsActiveLife());
        return;
    }
    // Shots need a BowShootEffect on the same body. Each ForceShoot call fires every worn bow, so
    // a count of 2 with three bows makes six attempts. The bonus below is independent of this and
    // starts even without a bow.
    if (shootCount > 0) {
        const Ref<BowShootEffect> bows = EquipmentEffectManager::Find<BowShootEffect>(owner);
        if (!bows) {
            Log::Warning("🏹 骨弓戒指：没有装备弓，效果无法触发（找不到 BowShootEffect）");
        } else {
            Log::Info("🏹 骨弓戒指效果触发：战斗开始射箭{}次，弓数量={}", shootCount, bows->BowCount());
            for (int i = 0; i < shootCount; ++i)
                bows->ForceShoot();
        }
    }
    if (hasBonusEffect && attackBonus > 0 && durationRounds > 0) {
        // A new battle refills the counter to the full duration; rounds left from an earlier
        // battle are not added on top.
        remainingRounds = durationRounds;
        ApplyBowAttackBonus();
        Log::Info("🏹 弓攻击加成触发：+{}%攻击，持续{}回合", attackBonus, durationRounds);
    }
}

// Counts only while a bonus runs. With a duration of 6, the first five actions refresh the label
// and the sixth removes the bonus.
void BattleStartBowAttackBuff::OnOwnerAction()
{
    if (remainingRounds <= 0)
        return;
    if (--remainingRounds > 0) {
        ShowLabel(buffKey, LabelText(), remainingRounds);
        return;
    }
    RemoveBowAttackBonus();
    Log::Info("🏹 弓攻击加成结束");
}

std::string BattleStartBowAttackBuff::LabelText() const
{
    return engine::Format("弓攻击 +{0}%({1}回合)", attackBonus, remainingRounds);
}

void BattleStartBowAttackBuff::ApplyBowAttackBonus()
{
    if (!owner)
        return;
    // The whole percentage is converted to float before the division, so 15 becomes 0.15 and not
    // 0. It goes into the second component of the vector; the first stays 0.
    AddStat(PropertyType::Attack, buffKey, Vector2(0, static_cast<float>(attackBonus) / 100));
    ShowLabel(buffKey, LabelText(), remainingRounds);
}

void BattleStartBowAttackBuff::RemoveBowAttackBonus()
{
    // Without an owner there is no stat or label to take off, but the counter is cleared all the
    // same.
    if (owner) {
        RemoveStat(PropertyType::Attack, buffKey);
        HideLabel(buffKey);
    }
    remainingRounds = 0;
}

std::optional<EffectValueInfo> BattleStartBowAttackBuff::GetValueInfo() const
{
    const Color color(0.4f, 0.8f, 0.4f, 1);
    // With sources of both modes worn, the sheet shows only the bonus row. The rounds still left
    // are appended only while the bonus runs.
    if (hasBonusEffect)
        return EffectValueInfo{
            "战斗弓攻击",
            engine::Format("+{0}%攻击/{1}回合{2}", attackBonus, durationRounds,
                           remainingRounds > 0 ? engine::Format("({0}回合)", remainingRounds) : std::string()),
            color};
    if (shootCount > 0)
        return EffectValueInfo{"战斗首射", engine::Format("战斗开始射击{0}次", shootCount), color};
    return std::nullopt;
}

} // namespace ringpath::game
