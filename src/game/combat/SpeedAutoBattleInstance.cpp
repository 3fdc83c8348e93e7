/*
 * Ends the auto-battle and turns enemy deaths into kill records and experience. A body that joins
 * is turned towards the middle and given its AI; one of the enemy camp also gets a death handler,
 * which `OnRemove` takes off again. `Update` compares the camps in `bodies` and reports the
 * outcome to the controller. A death runs through `Classify` and `CalculateKillExp`, and the sum
 * goes to the pending experience. The arithmetic sits in static methods that need no running
 * battle.
 */
#include "game/combat/SpeedAutoBattleInstance.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/combat/BattleAIEx.h"
#include "game/combat/BattleController.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/MapConfig.h"
#include "game/exploration/InfiniteMapSystem.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/tower/DimensionTowerSystem.h"
#include "game/hero/ExploreExpManager.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroProgressSystem.h"
#include "game/hub/GameContent.h"
#include "game/hub/GameContext.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace ringpath::game {

namespace {

/// A destroyed body counts as dead.
bool AllDead(const std::vector<Pin<Body>>* list)
{
    // A missing list and an empty one both count as dead, so a camp without bodies has lost. The
    // pin is tested before `IsDead` because a destroyed body cannot be asked.
    return !list || std::ranges::all_of(*list, [](const Pin<Body>& body) { return !body.Get() || body->IsDead(); });
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // Only A to Z change. The bytes of multi-byte UTF-8 characters lie outside that range, so
    // Chinese names come through intact and can still be searched.
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; });
    return lower;
}

bool Holds(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Qualities without a case of their own are worth 5, so every worn piece adds something.
int QualityBonus(BlueprintQuality quality)
{
    switch (quality) {
    case BlueprintQuality::Excellent: return 7;
    case BlueprintQuality::Fine: return 10;
    case BlueprintQuality::Rare: return 15;
    case BlueprintQuality::Epic: return 25;
    case BlueprintQuality::Outstanding: return 40;
    case BlueprintQuality::Legendary: return 55;
    default: return 5;
    }
}

int BaseExp(MonsterType type)
{
    switch (type) {
    case MonsterType::Elite: return 30;
    case MonsterType::Boss: return 100;
    default: return 10;
    }
}

/// To the nearest integer, halves to the even neighbour.
int RoundEven(float value)
{
    // `nearbyint` follows the current rounding mode, which by default sends halves to the even
    // side: 22.5 gives 22, 37.5 gives 38.
    return static_cast<int>(std::nearbyint(value));
}

// Null without a map controller or without its config; callers have to allow for that.
const MapConfig* CurrentMap()
{
    const Ref<MapController> map = GameContent::Context().mapCtrl;
    return map && map->mapConfig ? map->mapConfig.Get() : nullptr;
}

} // namespace

void SpeedAutoBattleInstance::Update()
{
    if (!endCheck.IfCountdownOverThenFlush())
        return;
    const Ref<BattleController> ctrl = battleCtrl;
    if (!ctrl)
        return;
    // In the tower the team fights on only beside a living hero.
    if (const DimensionTowerSystem* tower = DimensionTowerSystem::Instance(); tower && tower->IsActive()) {
        // `WasSet` tells a hero whose body joined and is now gone from one that never joined.
        // Without it, a tower battle with no hero body would be lost at the first check.
        if (heroBody.WasSet() && (!heroBody || heroBody->IsDead())) {
            Log::Info("[SpeedAutoBattle] 次元之塔：主角死亡，战斗失败");
            ctrl->EndBattle(false);
            // Leaving here keeps the camp checks below from ending the same battle a second time.
            return;
        }
    }
    const auto camp = [this](int which) {
        const auto found = bodies.find(which);
        return found == bodies.end() ? nullptr : &found->second;
    };
    // The player's camp is tested first, so when both sides have fallen the battle is lost.
    if (AllDead(camp(Character::PlayerCamp)))
        ctrl->EndBattle(false);
    else if (AllDead(camp(Character::EnemyCamp)))
        ctrl->EndBattle(true);
}

void SpeedAutoBattleInstance::OnAdd(Ref<Body> body)
{
    BattleInstance::OnAdd(body);
    if (const Ref<Hero> hero = Hero::SceneHero(); hero && hero->selfBody == body)
        heroBody = body;
    const float centre = battleCtrl ? battleCtrl->GetNode()->Position().x : 0;
    // Left of the controller's x a body faces right, otherwise left: with the centre at 5, a body
    // at 3 gives -2 and faces right, while one exactly at 5 faces left.
    body->SetFaceRight(body->GetNode()->Position().x - centre < 0);
    BattleAIEx::AddBattleAI(body, this);
    // `OnRemove` makes the same camp test, so a body must keep its camp while it is in the battle
    // for the handler to come off again.
    if (body->Camp() == Character::EnemyCamp)
        body->mOnDeath.Add(this, &SpeedAutoBattleInstance::OnEnemyDeath);
}

void SpeedAutoBattleInstance::OnRemove(Ref<Body> body)
{
    BattleInstance::OnRemove(body);
    body->SetFaceRight(true);
    BattleAIEx::RemoveBattleAI(body);
    if (body->Camp() == Character::EnemyCamp)
        body->mOnDeath.Remove(this, &SpeedAutoBattleInstance::OnEnemyDeath);
}

MonsterType SpeedAutoBattleInstance::Classify(const Body& body)
{
    const std::string name = Lower(body.BodyName());
    // Boss is tested before elite, so a name that holds both words is a boss.
    if (body.isBoss || Holds(name, "boss") || Holds(name, "首领"))
        return MonsterType::Boss;
    if (Holds(name, "elite") || Holds(name, "精英"))
        return MonsterType::Elite;
    return MonsterType::Normal;
}

float SpeedAutoBattleInstance::GetChapterExpMultiplier(std::string_view mapName)
{
    // The tests look for a part of the name, so "云杉原野" with a suffix still matches. An empty name
    // counts as the first chapter, and any name not listed here gets the highest factor, 2.5.
    if (mapName.empty() || Holds(mapName, "云杉原野"))
        return 1;
    if (Holds(mapName, "石溪村外围"))
        return 1.5f;
    if (Holds(mapName, "咚咚山脚村落"))
        return 2;
    return 2.5f;
}

// The pieces simply add up: one Fine and one Epic give 10 + 25 = 35, and no equipment gives 0.
int SpeedAutoBattleInstance::EquipmentBonusExp(std::span<const BlueprintQuality> qualities)
{
    int bonus = 0;
    for (const BlueprintQuality quality : qualities)
        bonus += QualityBonus(quality);
    return bonus;
}

int SpeedAutoBattleInstance::CalculateEquipmentBonusExp(const Body& body)
{
    std::vector<BlueprintQuality> qualities;
    qualities.reserve(body.equippedItems.size());
    for (const EnemyEquipmentData& piece : body.equippedItems)
        qualities.push_back(piece.quality);
    return EquipmentBonusExp(qualities);
}

int SpeedAutoBattleInstance::KillExp(MonsterType type, std::string_view mapName, int equipmentBonus, bool endless)
{
    const int base = BaseExp(type);
    const float multiplier = GetChapterExpMultiplier(mapName);
    // The equipment bonus joins after the rounding, so the chapter does not multiply it, but the
    // endless factor does. An elite at 1.5 with a bonus of 35 gives 45 + 35 = 80, and 120 on an
    // endless map.
    const int ordinary = RoundEven(static_cast<float>(base) * multiplier) + equipmentBonus;
    if (!endless) {
        Log::Info("[SpeedAutoBattle] 击杀经验: 基础{} × 章节{:.1f} + 装备{} = {}", base, multiplier, equipmentBonus,
                  ordinary);
        return ordinary;
    }
    const int result = RoundEven(static_cast<float>(ordinary) * 1.5f);
    Log::Info("[SpeedAutoBattle] 击杀经验(无限地图): 基础{} × 章节{:.1f} + 装备{} × 1.5 = {}", base, multiplier,
              equipmentBonus, result);
    return result;
}

int SpeedAutoBattleInstance::CalculateKillExp(const Body& deadBody, MonsterType type)
{
    const MapConfig* map = CurrentMap();
    // Without a map the name is empty, which makes the chapter factor 1.
    return KillExp(type, map ? std::string_view(map->mapName) : std::string_view(),
                   CalculateEquipmentBonusExp(deadBody), InfiniteMapSystem::IsInfiniteMap(map));
}

void SpeedAutoBattleInstance::OnEnemyDeath(Ref<Body> deadBody)
{
    // Classified once, so the kill record and the experience agree on the type. Each of the two is
    // skipped on its own when its manager does not exist.
    const MonsterType type = Classify(*deadBody);
    if (HeroProgressSystem* progress = HeroProgressSystem::Instance()) {
        progress->RecordKill(type, 1);
        Log::Info("[SpeedAutoBattle] 记录击杀: {}, 类型={}", deadBody->BodyName(), EnumName(type));
    }
    const int exp = CalculateKillExp(*deadBody, type);
    if (ExploreExpManager* pending = ExploreExpManager::Instance())
        pending->AddPendingExp(exp);
}

} // namespace ringpath::game
