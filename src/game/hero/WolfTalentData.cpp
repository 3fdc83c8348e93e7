/*
 * Turns one talent record into the three forms the rest of the game uses: a modifier string for
 * the hero's stats, a slot layout for the equipment, and coloured text for the screen. The record
 * itself is never changed here. The modifier string is read twice by the talent system, once to
 * put the stats on and once to learn which properties to take off, so both readings must find the
 * same entries.
 */
#include "game/hero/WolfTalentData.h"

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "game/items/HeroInventory.h"

#include <array>
#include <utility>

namespace ringpath::game {
namespace {

const char* const green = "<color=#00FF00>";
const char* const red = "<color=#FF0000>";
const char* const close = "</color>";

// Puts the separator between parts only: the first part goes in bare, so the text neither starts
// nor ends with a separator.
void Join(std::string& text, const std::string& part, const char* separator)
{
    if (!text.empty())
        text += separator;
    text += part;
}

/// A line for a signed value: gain in green with a plus, loss in red with its own minus; nothing for zero.
void SignedLine(std::string& text, const char* label, float value, const char* unit = "%")
{
    if (value > 0)
        Join(text, Format("{0} {1}+{2:0}{3}{4}", label, green, value, unit, close), "\n");
    else if (value < 0)
        Join(text, Format("{0} {1}{2:0}{3}{4}", label, red, value, unit, close), "\n");
}

} // namespace

std::string WolfTalentData::GetModifiersString() const
{
    // Shares go in as they are stored, not times a hundred. The text before each value names the
    // property and how it is added, and the modifier parser must understand it.
    const std::array<std::pair<const char*, float>, 6> entries{{
        {"Attack:z", attackPercent},
        {"Defense:z", defensePercent},
        {"AttackSpeed:z", attackSpeedPercent},
        {"MaxHealth:z", maxHealthPercent},
        {"Crit:+", critAdd},
        {"CritDamageRatio:+", critDamageAdd},
    }};
    std::string text;
    // Zero fields are left out, so a talent without stat changes yields an empty string, which the
    // talent system takes as nothing to apply or remove. The red ear's 0.3 attack and 0.5 crit
    // damage give two entries with one comma between them.
    for (const auto& [entry, value] : entries)
        if (value != 0)
            Join(text, entry + NumberText(value, ""), ",");
    return text;
}

// Closing comes before opening, so a slot named in both lists ends up open. The wisdom wolf, for
// instance, first loses both hand slots and the ammo slot and then gains two rune slots.
void WolfTalentData::ApplySlotLayout(HeroInventory& equipment, Inventory* unequipTo) const
{
    for (const HeroSlotType slot : removedSlots)
        equipment.DisableSlot(slot, unequipTo);
    for (const HeroSlotType slot : addedSlots)
        equipment.EnableSlot(slot);
    // Set on each call, also to false, so a bow rule left by an earlier talent does not outlive
    // it.
    equipment.rightHand2BowOnly = rightHand2BowOnly;
}

std::string WolfTalentData::GetEffectDescription() const
{
    std::string text;
    // Shares are shown as percent: 0.3 becomes "+30%" and -0.1 becomes "-10%".
    SignedLine(text, "攻击", attackPercent * 100);
    SignedLine(text, "防御", defensePercent * 100);
    SignedLine(text, "攻速", attackSpeedPercent * 100);
    SignedLine(text, "生命", maxHealthPercent * 100);
    // Crit is already held in percent points, so it is not multiplied: 20 shows as "+20%".
    SignedLine(text, "暴击率", critAdd);
    SignedLine(text, "暴击伤害", critDamageAdd * 100);
    SignedLine(text, "动画速度", animSpeedPercent * 100);
    // A count of slots, hence the empty unit: -10 shows as "-10".
    SignedLine(text, "背包格", static_cast<float>(backpackSlots), "");
    SignedLine(text, "负重", backpackWeightPercent * 100);
    for (const HeroSlotType slot : addedSlots)
        Join(text, green + ("+" + GetSlotDisplayName(slot)) + close, "\n");
    for (const HeroSlotType slot : removedSlots)
        Join(text, red + ("-" + GetSlotDisplayName(slot)) + close, "\n");
    // From here on the effects that have only a good side get a line just when they are above
    // zero.
    if (thornsExtraHits >= 1)
        Join(text, Format("反伤触发 <color=#00FF00>+{0}次</color>", thornsExtraHits), "\n");
    if (lifestealPercent > 0)
        Join(text, Format("攻击吸血 <color=#00FF00>+{0:0}%</color>", lifestealPercent * 100), "\n");
    // More damage taken is the bad side, so the colours turn round.
    if (damageTakenPercent > 0)
        Join(text, Format("受到伤害 <color=#FF0000>+{0:0}%</color>", damageTakenPercent * 100), "\n");
    else if (damageTakenPercent < 0)
        Join(text, Format("受到伤害 <color=#00FF00>{0:0}%</color>", damageTakenPercent * 100), "\n");
    if (dodgeChance > 0)
        Join(text, Format("闪避几率 <color=#00FF00>+{0:0}%</color>", dodgeChance * 100), "\n");
    if (armorPenetration > 0)
        Join(text, Format("护甲穿透 <color=#00FF00>+{0:0}%</color>", armorPenetration * 100), "\n");
    if (deathSaveHealPercent > 0)
        Join(text, Format("首次致死 <color=#00FF00>回复{0:0}%生命</color>", deathSaveHealPercent * 100), "\n");
    // The stored reduction is positive and the minus belongs to the text: 0.25 shows as "-25%" in
    // green.
    if (durabilityConsumeReduction > 0)
        Join(text, Format("耐久消耗 <color=#00FF00>-{0:0}%</color>", durabilityConsumeReduction * 100), "\n");
    SignedLine(text, "回血效果", healingEffectPercent * 100);
    SignedLine(text, "饱食度上限", static_cast<float>(maxSatietyBonus), "");
    if (cannotEatMeat)
        Join(text, "<color=#FF0000>不可食用肉类</color>", "\n");
    if (gamblerRandomStats)
        Join(text, "<color=#FFFF00>战斗开始随机属性±</color>", "\n");
    return text;
}

std::string WolfTalentData::GetSlotDisplayName(HeroSlotType slot)
{
    using enum HeroSlotType;
    // Names for the screen only. A slot that is not in the table falls through to its enumerator's
    // name, so a new slot type still shows something.
    static const std::pair<HeroSlotType, const char*> names[] = {
        {LeftHand, "左手槽"}, {RightHand, "右手槽"},   {Head, "头部槽"},       {Body, "胸甲槽"},    {Legs, "腿部槽"},
        {Gloves, "手套槽"},   {Backpack, "背包槽"},    {Ring, "戒指槽"},       {Ammo, "箭袋槽"},    {Rune1, "符文槽1"},
        {Rune2, "符文槽2"},   {Backpack2, "副背包槽"}, {RightHand2, "副手槽"}, {Body2, "副胸甲槽"}, {Rune3, "符文槽3"},
        {Rune4, "符文槽4"},   {Ring2, "戒指槽2"},      {Ring3, "戒指槽3"},
    };
    for (const auto& [each, name] : names)
        if (each == slot)
            return name;
    return EnumName(slot);
}

} // namespace ringpath::game
