/*
 * Lets one component per body fire all its worn bows, each with its own interval, action count and
 * penetration. Actions advance the counts, and the bows that fall due are handed to a coroutine
 * that fires them one after another; ForceShoot sends all of them without waiting for the counts.
 * A shot picks its arrow and target, spends the arrow and bow durability, then sums up damage and
 * penetration and releases a projectile. The firing code works on an Archer value instead of the
 * component, and the static helpers also serve the throwing effect.
 */
#include "game/effects/bows/BowShootEffect.h"

#include "engine/async/Wait.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "framework/tasks/StartCoroutineSimple.h"
#include "game/combat/BattleController.h"
#include "game/combat/BattleInstance.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/buffs/ArmorPenBuff.h"
#include "game/combat/screens/MsgFloatCanvas.h"
#include "game/combat/skills/CustomSkillReleaseData.h"
#include "game/combat/skills/SkillReleasePool.h"
#include "game/config/DataManager.h"
#include "game/config/MapConfig.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/effects/bows/ArrowSaveEffect.h"
#include "game/effects/bows/BowArmorPenEffect.h"
#include "game/exploration/map/MapController.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "game/hub/GameContext.h"
#include "game/items/HeroInventory.h"
#include "game/items/ItemInstance.h"

#include <algorithm>
#include <limits>

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(BowShootEffect)

namespace {

std::string ItemName(const ItemInstance* item, std::string_view fallback)
{
    return item && item->data ? item->data->itemName : std::string(fallback);
}

/// The first number of `pattern` in the arrow row's configured modifiers; the stack's quality does not change it.
float ArrowRowNumber(const ItemInstance* arrowItem, const engine::Regex& pattern)
{
    if (!arrowItem || !arrowItem->data)
        return 0;
    const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), arrowItem->data->itemName);
    if (!row || row->modifiers.empty())
        return 0;
    const auto match = pattern.Search(row->modifiers);
    return match ? engine::ParseFloat((*match)[1]).value_or(0) : 0;
}

// Decides for arrows as well as for bows. Without a map or its configuration, both wear out as
// usual.
bool MapSparesDurability()
{
    const Ref<MapController> map = GameContent::Context().mapCtrl;
    return map && map->mapConfig && map->mapConfig->disableDurability;
}

} // namespace

void BowShootEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    // No source item is passed on, because the component stands for several bows; each item is
    // kept in its own bow record instead.
    SetOwner(body, wearer, nullptr);
    AddBowData(modifiers, source);
    ListenToOwnerActions();
}

bool BowShootEffect::AddSource(const EffectSource& source)
{
    AddBowData(source.modifiers, source.item);
    return true;
}

bool BowShootEffect::RemoveSource(const EffectSource& source)
{
    RemoveBowData(source.item);
    return true;
}

void BowShootEffect::AddBowData(const std::string& modifiers, const ItemPtr& bowItem)
{
    // The same item is never recorded twice. A null item is exempt from the check, so each such
    // call adds another bow.
    if (bowItem && std::ranges::any_of(bows, [&](const auto& bow) { return bow->bowItem == bowItem; })) {
        Log::Info("🏹 弓 {} 已存在，跳过重复添加", ItemName(bowItem.get(), ""));
        return;
    }
    // Increments are accepted in both patterns but not captured: "BowShoot:5(+1)" gives an
    // interval of 5 whatever the quality.
    static const engine::Regex intervalPattern(WithNameBoundary(R"(BowShoot:(\d+)(?:\(\+\d+\))?)"));
    static const engine::Regex armorPenPattern(WithNameBoundary(R"(ArmorPen:(\d+(?:\.\d+)?)(?:\(\+\d+(?:\.\d+)?\))?)"));
    auto bow = std::make_shared<BowData>();
    bow->bowItem = bowItem;
    // The lower bound of 1 keeps a bow from having no interval at all. Without a matching entry
    // the record keeps its default.
    if (const auto match = intervalPattern.Search(modifiers))
        bow->interval =
            static_cast<int>(ReadNumber(engine::ParseFloat((*match)[1]).value_or(5), 1, 1000, 5, "BowShoot"));
    if (const auto match = armorPenPattern.Search(modifiers))
        bow->armorPenetration = ReadNumber(engine::ParseFloat((*match)[1]).value_or(0), 0, 100, 0, "ArmorPen") / 100;
    // The slot can be found only if the item is already equipped; otherwise the record's default
    // slot stays.
    if (bowItem && hero && hero->equipment) {
        const HeroSlotType slot = hero->equipment->GetSlotByItem(bowItem.get());
        if (slot != HeroSlotType::None)
            bow->slot = slot;
    }
    bows.push_back(bow);
    Log::Info(engine::Format("🏹 弓射箭效果激活：{0} 在 {1}，每{2}次行动射箭，穿透 {3}%，当前弓数量 {4}",
                             ItemName(bowItem.get(), "未知"), engine::EnumName(bow->slot), bow->interval,
                             bow->armorPenetration * 100, BowCount()));
}

void BowShootEffect::RemoveBowData(const ItemPtr& bowItem)
{
    const auto found = std::ranges::find_if(bows, [&](const auto& bow) { return bow->bowItem == bowItem; });
    if (found == bows.end())
        return;
    // This drops only the list's share of the record. A volley already under way holds its own and
    // may still fire this bow.
    bows.erase(found);
    Log::Info("🏹 移除弓射箭效果：{}", ItemName(bowItem.get(), "未知"));
}

void BowShootEffect::OnOwnerAction()
{
    if (!owner || !owner->IsActiveLife())
        return;
    std::vector<std::shared_ptr<BowData>> bowsToShoot;
    // Each bow counts for itself. With intervals of 3 and 5, the first fires on actions 3, 6, 9
    // and so on, the second on 5 and 10, and both fall due on action 15, where they shoot in list
    // order.
    for (const auto& bow : bows)
        if (++bow->actionCount >= bow->interval) {
            // Reset when the bow falls due, not when it hits, so a shot that finds no arrow or
            // enemy still starts a new interval.
            bow->actionCount = 0;
            bowsToShoot.push_back(bow);
        }
    if (!bowsToShoot.empty())
        framework::StartCoroutineSimple::Run(ShootWithDelay(Self(), std::move(bowsToShoot)));
}

void BowShootEffect::ForceShoot()
{
    Log::Info("🏹 [BowShootEffect.ForceShoot] 被调用! bows.Count={}", BowCount());
    if (bows.empty()) {
        Log::Warning("🏹 [BowShootEffect.ForceShoot] 没有弓可以射击!");
        return;
    }
    // The whole list is copied and no action count is touched, so a forced volley does not shift
    // the regular rhythm.
    framework::StartCoroutineSimple::Run(ShootWithDelay(Self(), bows));
}

// Both parameters are taken by value because the coroutine outlives the call that started it: its
// frame keeps the bow records alive even if the list changes during a wait.
Routine BowShootEffect::ShootWithDelay(Archer archer, std::vector<std::shared_ptr<BowData>> bowsToShoot)
{
    for (std::size_t i = 0; i < bowsToShoot.size(); ++i) {
        // Checked again before each bow, since the owner may die during the delay; the rest of the
        // volley is then dropped.
        if (!archer.owner || !archer.owner->IsActiveLife())
            co_return;
        archer.TryShootArrow(*bowsToShoot[i]);
        // Waits only between bows, so three bows take two delays and a single bow none.
        if (i + 1 < bowsToShoot.size())
            co_await WaitSeconds(VolleyDelay);
    }
}

ItemPtr BowShootEffect::Archer::EquippedArrows() const
{
    if (!hero || !hero->equipment)
        return nullptr;
    ItemPtr arrows = hero->equipment->GetEquippedItem(HeroSlotType::Ammo);
    // An equipped stack with nothing left counts as no arrows.
    return arrows && arrows->quantity > 0 ? arrows : nullptr;
}

float BowShootEffect::Archer::OwnerAttack() const
{
    return owner && owner->character() ? owner->character()->data.Attack() : 0;
}

// Everything that can call the shot off is checked before anything is spent: without arrows or a
// target, neither the stack nor the bow loses anything. Arrow values and name are also read first,
// as spending the last arrow empties the slot.
void BowShootEffect::Archer::TryShootArrow(BowData& bowData) const
{
    if (!hero || !hero->equipment)
        return;
    const ItemPtr arrows = EquippedArrows();
    if (!arrows) {
        Log::Info("🏹 没有箭矢，无法发射");
        return;
    }
    const float arrowDamage = GetArrowDamage(arrows.get());
    const float arrowPenetration = GetArrowArmorPenetration(arrows.get());
    const Ref<Body> target = FindRandomEnemy(owner);
    if (!target) {
        Log::Info("🏹 没有敌人目标");
        return;
    }
    const float attack = OwnerAttack();
    const std::string arrowName = ItemName(arrows.get(), "");
    ConsumeArrow(arrows);
    ConsumeBowDurability(bowData);
    // Arrow damage of 12 and an attack of 20 make 32. Penetration is added up as fractions, 0.2
    // from the arrow and 0.3 from the bow making 0.5.
    DealArrowDamage(target, arrowDamage + attack, arrowPenetration + bowData.armorPenetration, arrowName,
                    ItemName(bowData.bowItem.get(), "弓"));
}

float BowShootEffect::GetArrowDamage(const ItemInstance* arrowItem)
{
    static const engine::Regex pattern(WithNameBoundary(R"(Damage:\s*(\d+(?:\.\d+)?)(?:\(\+\d+(?:\.\d+)?\))?)"));
    return ArrowRowNumber(arrowItem, pattern);
}

float BowShootEffect::GetArrowArmorPenetration(const ItemInstance* arrowItem)
{
    static const engine::Regex pattern(WithNameBoundary(R"(ArmorPen:\s*(\d+(?:\.\d+)?)(?:\(\+\d+(?:\.\d+)?\))?)"));
    // The row holds a percentage while callers add fractions, so 20 becomes 0.2. A missing entry
    // gives 0.
    return ArrowRowNumber(arrowItem, pattern) / 100;
}

Ref<Body> BowShootEffect::FindRandomEnemy(Ref<Body> of)
{
    const Ref<BattleController> battles = GameContent::Context().battleCtrl;
    if (!of || !battles || !battles->battle())
        return nullptr;
    std::vector<Ref<Body>> living;
    // The dead are filtered out before the draw, so every living enemy is a candidate and no
    // redraw is needed.
    for (const Ref<Body>& enemy : Weak(battles->GetAllEnemy(of->Camp(), false)))
        if (enemy && enemy->IsActiveLife())
            living.push_back(enemy);
    if (living.empty())
        return nullptr;
    // Relies on Range leaving out its upper bound: with three living enemies the index must be 0,
    // 1 or 2. The empty list has already returned.
    return living[static_cast<std::size_t>(Rng::Range(0, static_cast<int>(living.size())))];
}

// The map rule comes first, so on a map that spares durability no chance is drawn and no text
// appears. The caller must have checked hero and equipment, which are used here without a test.
void BowShootEffect::Archer::ConsumeArrow(const ItemPtr& arrowItem) const
{
    if (MapSparesDurability())
        return;
    if (ArrowSaveEffect::TrySaveArrow()) {
        if (MsgFloatCanvas* texts = MsgFloatCanvas::singleton())
            texts->ShowText(owner, "节箭!", Color(0.5f, 1, 0.5f, 1), 1, 1, MsgAnimType::Bigger);
        return;
    }
    UseUpOneArrow(*hero->equipment, arrowItem);
}

// Needs a non-null stack from the ammunition slot. The equipment hears of the change in exactly
// one way: by unequipping when the count reaches 0, or by a change notice while arrows remain.
void BowShootEffect::UseUpOneArrow(HeroInventory& equipment, const ItemPtr& arrowItem)
{
    if (--arrowItem->quantity <= 0) {
        equipment.UnequipItem(HeroSlotType::Ammo);
        Log::Info("🏹 箭矢已用尽");
    } else {
        equipment.OnItemChanged(arrowItem);
    }
}

void BowShootEffect::Archer::ConsumeBowDurability(const BowData& bowData) const
{
    const ItemPtr& bow = bowData.bowItem;
    // A negative maximum exempts a bow from wear.
    if (!bow || !bow->data || bow->data->maxDurability < 0 || MapSparesDurability())
        return;
    bow->ConsumeDurability(0.3f);
    if (hero && hero->equipment)
        hero->equipment->OnItemChanged(bow);
    Log::Info("🏹 弓 {} 耐久度 -0.3", ItemName(bow.get(), "弓"));
}

void BowShootEffect::Archer::DealArrowDamage(Ref<Body> target, float damage, float totalArmorPen,
                                             const std::string& arrowName, const std::string& bowName) const
{
    if (!target || !target->character() || !owner)
        return;
    // Four sources add up here: arrow and bow from the caller, then the owner's buff and the
    // BowArmorPen effect. Values of 0.2, 0.3, 0.4 and 0.25 make 1.15, which the clamp below cuts
    // to 1.
    float penetration = totalArmorPen;
    if (const Ref<ArmorPenBuff> buff = owner->GetBuff(BuffID::护甲穿透).As<ArmorPenBuff>())
        penetration += buff->CurrentArmorPenetration();
    if (const Ref<BowArmorPenEffect> bowPen = EquipmentEffectManager::Find<BowArmorPenEffect>(owner))
        penetration += bowPen->ArmorPenetration;
    penetration = std::clamp(penetration, 0.0f, 1.0f);

    CustomSkillReleaseData data;
    data.camp = owner->Camp();
    data.fromBody = owner;
    data.fromCharacter = owner->character();
    data.damage = damage;
    data.armorPenetration = penetration;
    data.worldPosition = owner->gravityCenterPosition();
    data.lifeTime = 1;
    // Far longer than the life time of 1, so no repeat trigger can fall due while the arrow
    // exists.
    data.triggerInterval = std::numeric_limits<float>::max();
    data.skillReleasePrefabName = SkillReleasePrefabName::arrowSkillRelease;
    data.scale = Vector3(0.5f);
    if (const Ref<SkillReleasePool> pool = SkillReleasePool::singleton())
        pool->ReleaseArrowSkillRelease(data, target->GetNode(), true, 0.4f, 1.2f);
    // Read again only to split the total for the log; the damage released was fixed by the caller.
    const float attack = OwnerAttack();
    Log::Info(engine::Format("🏹 {0} 用 {1} 发射 {2} 射向 {3}，伤害 {4:F0}（攻击{5:F0}+箭矢{6:F0}，穿透 {7}%）",
                             owner->BodyName(), bowName, arrowName, target->BodyName(), damage, attack, damage - attack,
                             penetration * 100));
}

std::vector<BowUIInfo> BowShootEffect::GetAllBowsUIInfo() const
{
    std::vector<BowUIInfo> infos;
    if (!hero || !hero->equipment)
        return infos;
    const Archer archer = Self();
    const ItemPtr arrows = archer.EquippedArrows();
    const float damage = (arrows ? GetArrowDamage(arrows.get()) : 0) + archer.OwnerAttack();
    // The second value is the number of actions still to go: an interval of 5 after 2 actions
    // shows 3. Without arrows the damage shown is the attack alone, and the last flag says that
    // none are there.
    for (const auto& bow : bows)
        infos.push_back({ItemName(bow->bowItem.get(), "弓"), bow->interval - bow->actionCount, bow->interval, damage,
                         arrows != nullptr});
    return infos;
}

int BowShootEffect::ActionCount() const
{
    // The first bow in the list stands for all of them in this and the next getter.
    return bows.empty() ? 0 : bows.front()->actionCount;
}

int BowShootEffect::ActionsRequired() const
{
    // Without a bow this gives 5, the same number AddBowData falls back on for an unreadable
    // interval.
    return bows.empty() ? 5 : bows.front()->interval;
}

float BowShootEffect::CurrentArrowDamage() const
{
    const Archer archer = Self();
    const ItemPtr arrows = archer.EquippedArrows();
    // Unlike the per-bow rows, this gives 0 without arrows and leaves the attack out.
    return arrows ? GetArrowDamage(arrows.get()) + archer.OwnerAttack() : 0;
}

} // namespace ringpath::game
