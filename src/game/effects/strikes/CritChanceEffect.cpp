/*
 * Gives the wearer's hits an extra chance to turn critical. A static table reached through
 * CritData holds one percentage sum per body: Initialize and AddSource raise it, RemoveSource
 * lowers it and OnCleanUp drops the entry. A hit announced by the battle reaches OnMakeAttack,
 * which reads the sum and makes one random draw against it. Adding and removing both parse the
 * modifier text with ChanceOf, so the same text takes away what it gave.
 */
#include "game/effects/strikes/CritChanceEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Regex.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(CritChanceEffect)

namespace {

/// The sums of every body's sources, in percent. Keyed by handle, so that a destroyed body's entry cannot be mistaken
/// for a new body's; a battle has few bodies.
using CritTable = std::vector<std::pair<Handle, int>>;

CritTable& CritData()
{
    static CritTable data;
    return data;
}

CritTable::iterator Find(const Ref<Body>& body)
{
    return std::ranges::find(CritData(), body.GetHandle(), &CritTable::value_type::first);
}

/// Far more than a sure crit; kept so that the sum of a body's sources stays a whole number.
constexpr int maxChance = 1000;

// Returns nothing when the text has no CritChance entry. Group 1 captures the digits alone, so
// "CritChance:12(+3)" passes on "12".
std::optional<int> ChanceOf(const std::string& modifiers)
{
    static const Regex pattern(EquipmentEffect::WithNameBoundary(R"(CritChance:(\d+)(?:\(\+\d+\))?)"));
    const std::optional<Match> found = pattern.Search(modifiers);
    if (!found)
        return std::nullopt;
    const float chance = EquipmentEffect::ParseValueWithQuality((*found)[1], static_cast<const ItemInstance*>(nullptr));
    // The cap is applied while the value is still a float, because converting a float beyond the
    // range of int is undefined. 1500 becomes 1000.
    if (chance > static_cast<float>(maxChance)) {
        Log::Warning("[CritChanceEffect] 暴击率 {} 超出范围，改用 {}", (*found)[1], maxChance);
        return maxChance;
    }
    return static_cast<int>(chance);
}

} // namespace

void CritChanceEffect::AddCritData(Ref<Body> owner, const std::string& modifiers)
{
    const std::optional<int> chance = ChanceOf(modifiers);
    if (!owner || !chance)
        return;
    auto found = Find(owner);
    // A first source starts from zero. The iterator returned by insert replaces the old one, which
    // the insertion may invalidate.
    if (found == CritData().end())
        found = CritData().insert(found, {owner.GetHandle(), 0});
    const int sum = found->second += *chance;
    Log::Info(Format("💥 暴击率效果添加：+{0}%，总计：{1}%", *chance, sum));
}

void CritChanceEffect::RemoveCritData(Ref<Body> owner, const std::string& modifiers)
{
    const std::optional<int> chance = ChanceOf(modifiers);
    const auto found = Find(owner);
    if (!chance || found == CritData().end())
        return;
    // With sources of 12 and 8, removing the 12 leaves 8; removing the 8 then reaches zero and the
    // entry goes.
    found->second -= *chance;
    if (found->second <= 0)
        CritData().erase(found);
}

int CritChanceEffect::CritSum(Ref<Body> owner)
{
    const auto found = Find(owner);
    return found == CritData().end() ? 0 : found->second;
}

void CritChanceEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr)
{
    // SetOwner has to come first: the next call works from owner, not from the body parameter.
    SetOwner(body, wearer, nullptr);
    AddCritData(owner, modifiers);
    BindToOwnerBattle();
}

bool CritChanceEffect::AddSource(const EffectSource& source)
{
    AddCritData(owner, source.modifiers);
    return true;
}

bool CritChanceEffect::RemoveSource(const EffectSource& source)
{
    RemoveCritData(owner, source.modifiers);
    return true;
}

std::optional<EffectValueInfo> CritChanceEffect::GetValueInfo() const
{
    const int sum = CritSum(owner);
    if (sum <= 0)
        return std::nullopt;
    return EffectValueInfo{"暴击率加成", Format("+{0}%", sum), Color(1, 0.5f, 0.2f, 1)};
}

void CritChanceEffect::OnCleanUp()
{
    // The table is static and outlives the component, so the whole entry is dropped here, whatever
    // sources still count in it.
    if (const auto found = Find(owner); found != CritData().end())
        CritData().erase(found);
}

void CritChanceEffect::OnBindBattle(Battle& battle)
{
    battle.uOnMakeAttack.Add(this, &CritChanceEffect::OnMakeAttack);
}

void CritChanceEffect::OnMakeAttack(const std::shared_ptr<AttackDamageMessage>& hit, Ref<SkillRelease> sender,
                                    Ref<Character>)
{
    if (!hit || !sender || !(sender->fromBody == owner) || hit->isCrit)
        return;
    const int sum = CritSum(owner);
    // With a sum of 12, a draw of 11 crits and a draw of 12 does not.
    if (sum <= 0 || Rng::Range(0, 100) >= sum)
        return;
    hit->isCrit = true;
    Log::Info(Format("💥 暴击率效果触发：{0}%概率暴击！", sum));
}

} // namespace ringpath::game
