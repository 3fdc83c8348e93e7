/*
 * Holds the talent records and finds them by type, and can fill itself with the built-in set.
 * Lookups return pointers into the vector, so they hold only until the entries are replaced or the
 * vector grows. The built-in set gives each type once, with its cost and just the fields that
 * differ from zero.
 */
#include "game/hero/WolfTalentLibrary.h"

#include "engine/render/Sprite.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(WolfTalentLibrary)

const WolfTalentData* WolfTalentLibrary::GetTalent(WolfTalentType type) const
{
    // Compares by the record's type field; the order of the entries matters only if a type occurs
    // twice.
    const auto found = std::ranges::find(talents, type, &WolfTalentData::talentType);
    return found == talents.end() ? nullptr : &*found;
}

const WolfTalentData* WolfTalentLibrary::GetDefaultTalent() const
{
    // The flag itself serves as the test. If no entry carries it, the plain wolf is looked up,
    // which is again none when the library lacks it.
    const auto found = std::ranges::find_if(talents, &WolfTalentData::defaultUnlocked);
    return found == talents.end() ? GetTalent(WolfTalentType::Normal) : &*found;
}

void WolfTalentLibrary::InitializeDefaultTalents()
{
    using enum WolfTalentType;
    using enum HeroSlotType;
    // Appends a record and returns a reference to it for the remaining fields. The reference is
    // good only until the next append, which may move the vector's storage, so each talent is
    // finished before the next one starts.
    const auto talent = [this](WolfTalentType type, const char* name, const char* description, const char* item,
                               int count) -> WolfTalentData& {
        WolfTalentData& data = talents.emplace_back();
        data.talentType = type;
        data.talentName = name;
        data.description = description;
        data.unlockItemName = item;
        data.unlockItemCount = count;
        return data;
    };
    // Running this again therefore gives nineteen entries, not thirty-eight. Pointers handed out
    // earlier are no longer valid afterwards.
    talents.clear();
    // The only built-in talent open from the start, so it is also what GetDefaultTalent finds. The
    // empty item name means no cost.
    talent(Normal, "普通狼", "无特殊能力的普通狼族。", "", 0).defaultUnlocked = true;
    {
        WolfTalentData& t = talent(RedEar, "红耳狼", "以强大攻击力著称的战斗型狼族，但背负能力较弱。", "硬狼牙", 2);
        t.attackPercent = 0.3f;
        t.critDamageAdd = 0.5f;
        t.backpackSlots = -10;
        t.backpackWeightPercent = -0.3f;
    }
    // A share on top of normal speed: 1.0 makes the body's animation multiplier 2.
    talent(Wind, "风旅狼", "速度如风的狼族，攻击动画速度极快。", "硬狼牙", 2).animSpeedPercent = 1.0f;
    {
        WolfTalentData& t = talent(Iron, "铁甲狼", "皮糙肉厚的防御型狼族，但攻击力略低。", "硬狼牙", 2);
        t.attackPercent = -0.1f;
        t.defensePercent = 0.3f;
    }
    {
        WolfTalentData& t = talent(Fat, "大肥狼", "体型壮硕的狼族，生命力强但行动迟缓。", "硬狼牙", 5);
        t.attackSpeedPercent = -0.15f;
        t.maxHealthPercent = 0.3f;
    }
    {
        WolfTalentData& t = talent(Speed, "极速狼", "敏捷迅速的狼族，擅长暴击但负重能力较弱。", "硬狼牙", 5);
        t.attackSpeedPercent = 0.3f;
        // Percent points, unlike the shares around it: 20 means 20%, while 0.2 would be next to
        // nothing.
        t.critAdd = 20;
        t.backpackSlots = -5;
        t.backpackWeightPercent = -0.2f;
    }
    talent(Travel, "旅行狼", "善于负重的狼族，可以携带额外的背包。", "钱币", 10000).addedSlots = {Backpack2};
    {
        WolfTalentData& t = talent(Archer, "射手狼", "精通弓术的狼族，可以同时装备两把弓。", "钱币", 10000);
        t.addedSlots = {RightHand2};
        t.rightHand2BowOnly = true;
    }
    {
        WolfTalentData& t = talent(Bone, "瘦骨狼", "瘦弱但灵活的狼族，可以穿戴双层护甲。", "钱币", 10000);
        t.attackPercent = -0.2f;
        t.addedSlots = {Body2};
    }
    {
        WolfTalentData& t = talent(Wisdom, "智慧狼", "精通符文的狼族，放弃武器换取更多符文槽位。", "钱币", 10000);
        t.addedSlots = {Rune3, Rune4};
        // Worn items in these slots must fit into the backpack before the switch is allowed.
        t.removedSlots = {LeftHand, RightHand, Ammo};
    }
    {
        WolfTalentData& t = talent(Thorn, "荆棘狼", "浑身带刺的狼族，反伤效果触发两次。", "银币", 200);
        // Counts the triggers beyond the usual one, so 1 gives the two that the description
        // promises.
        t.thornsExtraHits = 1;
        t.attackPercent = -0.25f;
        t.defensePercent = 0.15f;
    }
    {
        WolfTalentData& t = talent(Blood, "嗜血狼", "以命换命的狼族，攻击吸血但受伤更重。", "银币", 200);
        t.critAdd = 10;
        t.lifestealPercent = 0.15f;
        t.damageTakenPercent = 0.2f;
    }
    {
        WolfTalentData& t = talent(Jeweler, "戒指狼", "痴迷珠宝的狼族，可以佩戴三枚戒指。", "银币", 200);
        t.maxHealthPercent = -0.15f;
        t.addedSlots = {Ring2, Ring3};
        t.removedSlots = {Head};
    }
    {
        WolfTalentData& t = talent(Ghost, "幽灵狼", "虚无缥缈的狼族，有几率闪避攻击。", "银币", 200);
        // The stat losses are stored as negative shares, which the description shows in red.
        t.maxHealthPercent = -0.4f;
        t.dodgeChance = 0.25f;
        t.armorPenetration = 0.15f;
        t.defensePercent = -0.3f;
    }
    {
        WolfTalentData& t =
            talent(Unyielding, "不屈狼", "不轻易倒下的狼族，每场战斗首次致死伤害时回复生命。", "银币", 200);
        t.deathSaveHealPercent = 0.5f;
        t.maxHealthPercent = -0.2f;
    }
    talent(Craftsman, "工匠狼", "精通修理的狼族，装备耐久消耗更低。", "银币", 200).durabilityConsumeReduction = 0.25f;
    {
        // Unlocks are stored under the enumerator's name, not this display name, so changing the
        // text here does not lose them.
        WolfTalentData& t = talent(Herb, "肉食狼", "大胃王狼族，可以吃下3块肉，所有回血效果更强。", "银币", 500);
        t.healingEffectPercent = 0.3f;
        t.maxSatietyBonus = 1;
        t.attackPercent = -0.1f;
    }
    {
        WolfTalentData& t = talent(Vegetarian, "素食狼", "只吃素的狼族，全属性提升但不可食用肉类。", "银币", 500);
        t.maxHealthPercent = 0.15f;
        t.attackPercent = 0.15f;
        t.defensePercent = 0.15f;
        t.cannotEatMeat = true;
    }
    talent(Gambler, "赌徒狼", "命运多舛的狼族，每场战斗随机强化或弱化属性。", "银币", 500).gamblerRandomStats = true;
}

} // namespace ringpath::game
