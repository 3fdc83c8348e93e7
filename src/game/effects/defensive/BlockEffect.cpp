/*
 * Lowers the damage of an attack by a fixed amount, by chance. AddSource and RemoveSource keep the
 * records of the matching sources, and Chance and Amount are worked out from these records at each
 * use. The battle's attack event leads to OnGetAttack, which draws once for all sources together
 * and changes the damage in the shared message.
 */
#include "game/effects/defensive/BlockEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/combat/Battle.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/effects/defensive/GatheredSources.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(BlockEffect)

namespace {

/// The most that one source may block, and its largest chance in percent.
constexpr float maxAmount = 1000000;
constexpr float maxChancePercent = 1000;

} // namespace

void BlockEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    // The item is copied here, because the next line moves it into the source record.
    SetOwner(body, wearer, source);
    AddSource({modifiers, std::move(source)});
    BindToOwnerBattle();
}

bool BlockEffect::AddSource(const EffectSource& source)
{
    static const Regex pattern(WithNameBoundary(R"(Block:(\d+(?:\([+\-]?\d+\))?)(?::(\d+(?:\([+\-]?\d+\))?))?)"));
    const std::optional<Match> match = pattern.Search(source.modifiers);
    if (!match)
        return true;
    const float percent =
        ReadNumber(ParseValueWithQuality((*match)[1], source.item), 0, maxChancePercent, 0, "Block chance");
    const float amount =
        match->Has(2) ? ReadNumber(ParseValueWithQuality((*match)[2], source.item), 0, maxAmount, 0, "Block amount")
                      : 0;
    // Block:20:50 is stored as 0.2 and 50; Block:20 keeps its chance with an amount of 0.
    sources.push_back({source, percent / 100, amount});
    return true;
}

bool BlockEffect::RemoveSource(const EffectSource& source)
{
    EraseGatheredSource(sources, source);
    return true;
}

float BlockEffect::Chance() const
{
    // Chances add up and may pass 1 here; both callers cap the sum.
    float chance = 0;
    for (const Source& each : sources)
        chance += each.chance;
    return chance;
}

float BlockEffect::Amount() const
{
    // Amounts do not add up: the largest one counts, whichever source it comes from. Sources of
    // 20%/50 and 30%/80 give a single 50% chance to block 80.
    float amount = 0;
    for (const Source& each : sources)
        amount = std::max(amount, each.amount);
    return amount;
}

void BlockEffect::OnBindBattle(Battle& battle)
{
    battle.uOnGetAttack.Add(this, &BlockEffect::OnGetAttack);
}

void BlockEffect::OnGetAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> /*sender*/)
{
    if (sources.empty())
        return;
    const float chance = std::min(Chance(), 1.0f);
    // A draw of exactly 1 still blocks at a full chance.
    if (const float draw = Rng::Value(); draw >= chance && chance < 1)
        return;
    // No more than the hit holds: damage 30 against amount 80 loses 30 and ends at 0.
    const float taken = std::min(Amount(), message->damage);
    message->damage -= taken;
    Log::Info("🛡️ 格挡触发({:.0f}%)：减少 {:.0f} 点伤害", chance * 100, taken);
}

std::optional<EffectValueInfo> BlockEffect::GetValueInfo() const
{
    if (sources.empty())
        return std::nullopt;
    const float chance = std::min(Chance(), 1.0f) * 100;
    const float amount = Amount();
    std::string value = amount > 0 ? Format("{0:F0}%/{1:F0}伤害", chance, amount) : Format("{0:F0}%", chance);
    return EffectValueInfo{"格挡", std::move(value), Color(0.4f, 0.6f, 1, 1)};
}

} // namespace ringpath::game
