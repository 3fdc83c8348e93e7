/*
 * Counts its wearer's actions and, each time the interval is reached, throws one arrow from the
 * ammunition slot at a random living enemy. Target choice and arrow use are borrowed from
 * BowShootEffect, but the hit goes straight to the target's character, with no projectile in
 * between.
 */
#include "game/effects/bows/BowAttackIntervalEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/config/DataManager.h"
#include "game/effects/bows/BowShootEffect.h"
#include "game/hero/Hero.h"
#include "game/items/HeroInventory.h"
#include "game/items/ItemInstance.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(BowAttackIntervalEffect)

void BowAttackIntervalEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    // The increment is accepted but not captured, so "8(+1)" gives an interval of 8 at any
    // quality.
    static const engine::Regex pattern(WithNameBoundary(R"(BowAttackInterval:(\d+)(?:\(\+\d+\))?)"));
    if (const auto match = pattern.Search(modifiers))
        interval =
            static_cast<int>(ReadNumber(engine::ParseFloat((*match)[1]).value_or(0), 0, 1000, 0, "BowAttackInterval"));
    actionCount = 0;
    ListenToOwnerActions();
    Log::Info("🗡️ 暗器戒指效果已激活：每{}次行动发射一支箭", interval);
}

void BowAttackIntervalEffect::OnOwnerAction()
{
    if (!owner || !owner->IsActiveLife())
        return;
    if (++actionCount < interval)
        return;
    // The count restarts before the throw is tried, so an action without arrows or enemies still
    // uses up the turn. With an interval of 8 the next try comes eight actions later.
    actionCount = 0;
    TryShootArrow();
}

void BowAttackIntervalEffect::TryShootArrow()
{
    if (!hero || !hero->equipment)
        return;
    const ItemPtr ammo = hero->equipment->GetEquippedItem(HeroSlotType::Ammo);
    if (!ammo || ammo->quantity <= 0) {
        Log::Info("🗡️ 暗器戒指：没有箭矢可用");
        return;
    }
    // The target is settled before the arrow is used up, so a throw without an enemy costs
    // nothing.
    const Ref<Body> target = BowShootEffect::FindRandomEnemy(owner);
    if (!target || !target->character()) {
        Log::Info("🗡️ 暗器戒指：没有有效目标");
        return;
    }
    const float damage = GetArrowDamage(ammo.get());
    // This is the plain decrement: the ArrowSave draw and the map's durability switch, which a bow
    // shot consults first, play no part here.
    BowShootEffect::UseUpOneArrow(*hero->equipment, ammo);
    auto message = std::make_shared<AttackDamageMessage>();
    message->damage = damage;
    message->armorPenetration = 0;
    message->fromBody = owner;
    message->position = target->GetNode()->Position();
    target->character()->GetAttack(message, true);
    Log::Info("🗡️ 暗器戒指发射箭矢：对 {} 造成 {} 点伤害", target->BodyName(), damage);
}

float BowAttackIntervalEffect::GetArrowDamage(const ItemInstance* ammoItem)
{
    if (!ammoItem || !ammoItem->data)
        return DefaultArrowDamage;
    const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), ammoItem->data->itemName);
    if (!row || row->modifiers.empty())
        return DefaultArrowDamage;
    // Pieces are trimmed before the prefix test, so "ArmorPen:5, Damage:12" gives 12. The 7 skips
    // the length of "Damage:". A piece whose number cannot be read is passed over and the search
    // goes on.
    for (const std::string& piece : engine::Text::Split(row->modifiers, ","))
        if (const std::string entry = engine::Text::Trim(piece); entry.starts_with("Damage:"))
            if (const auto number = engine::ParseFloat(engine::Text::Trim(std::string_view(entry).substr(7))))
                return *number;
    return DefaultArrowDamage;
}

} // namespace ringpath::game
