/*
 * Tests how modifier strings become effects on a body and how they come off again, then the number
 * parsing and action hooks that effects build on. A modifier string is a comma-separated list of
 * entries, and `EquipmentEffectManager` picks out those whose name belongs to a registered effect.
 * Each application is tied to the item it came from, so a removal has to give the same item. Tests
 * look at the result through `Find`, `GetEffectValues` and the labels on the body.
 */
#include "game/effects/EquipmentEffectManager.h"

#include "../items/ItemFixture.h"
#include "EffectBattle.h"
#include "game/config/DataManager.h"
#include "game/effects/drops/GreedEffect.h"
#include "game/effects/drops/LuckyEffect.h"
#include "game/hub/GameContent.h"
#include "game/items/ItemInstance.h"

#include <gtest/gtest.h>

namespace ringpath::game {
namespace {

using EquipmentEffectManagerTest = EffectBattle;

TEST_F(EquipmentEffectManagerTest, RegistryIsOrderedByClassNameAndKnowsNamesExactly)
{
    const auto types = EquipmentEffectManager::EffectTypes();
    // An empty registry would let the loop below pass without comparing anything.
    ASSERT_FALSE(types.empty());
    for (std::size_t index = 1; index < types.size(); ++index)
        EXPECT_LE(types[index - 1].effectClass->name, types[index].effectClass->name);
    EXPECT_TRUE(EquipmentEffectManager::IsSpecialEffect("Greed"));
    EXPECT_TRUE(EquipmentEffectManager::IsSpecialEffect("Lucky"));
    // Names are matched in full and by case, and a plain attribute such as Health is not a special
    // effect.
    EXPECT_FALSE(EquipmentEffectManager::IsSpecialEffect("greed"));
    EXPECT_FALSE(EquipmentEffectManager::IsSpecialEffect("Health"));
    EXPECT_FALSE(EquipmentEffectManager::IsSpecialEffect("BurnOnHit"));
}

TEST_F(EquipmentEffectManagerTest, GreedShowsItsWholeNumberAndCleansUpAtOnce)
{
    const Ref<Body> body = Make("wolf", Character::PlayerCamp);
    // The ring has a quality but no definition, so the (+10) does not count and the bonus stays
    // 30.
    const ItemPtr ring = Item(BlueprintQuality::Epic);
    EquipmentEffectManager::ApplyEffects(body, nullptr, "Attack:+5,Greed:30(+10)", ring);
    const Ref<GreedEffect> greed = EquipmentEffectManager::Find<GreedEffect>(body);
    ASSERT_TRUE(greed);
    EXPECT_EQ(greed->bonusPercent, 30);
    EXPECT_EQ(Label(body, GreedEffect::BuffKey), "贪婪 金币+30%");
    const std::vector<EffectValueInfo> values = EquipmentEffectManager::GetEffectValues(body);
    // The Attack entry changes an attribute and is no special effect, so Greed is the one value
    // listed.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].Name, "贪婪");
    EXPECT_EQ(values[0].Value, "+30%金币");

    EquipmentEffectManager::RemoveEffects(body, nullptr, "Attack:+5,Greed:30(+10)", ring);
    // Gone within the call, label and all: a new item may use the same fixed key in the same frame.
    EXPECT_FALSE(greed);
    EXPECT_EQ(Label(body, GreedEffect::BuffKey), "");
    EXPECT_TRUE(EquipmentEffectManager::GetEffectValues(body).empty());
}

TEST_F(EquipmentEffectManagerTest, ANameMatchesOnlyWhereNoLetterPrecedesIt)
{
    const Ref<Body> body = Make("wolf", Character::PlayerCamp);
    // Both strings contain a registered name, but a letter stands in front of it. In the next call
    // Lucky follows a comma and is found.
    for (const char* modifiers : {"SuperGreed:30", "xLucky:5"})
        EquipmentEffectManager::ApplyEffects(body, nullptr, modifiers, Item());
    EXPECT_TRUE(EquipmentEffectManager::GetEffectValues(body).empty());
    EquipmentEffectManager::ApplyEffects(body, nullptr, "Crit:+2,Lucky:20", Item());
    EXPECT_TRUE(EquipmentEffectManager::Find<LuckyEffect>(body));
}

// Sources of one effect queue up instead of adding together. Taking off the waiting 20 changes
// nothing, taking off the leading 10 passes the effect on to the 30, and when that goes the effect
// itself goes.
TEST_F(EquipmentEffectManagerTest, TakingOffOneSourceLeavesTheEffectOfThoseStillWorn)
{
    const Ref<Body> body = Make("wolf", Character::PlayerCamp);
    const ItemPtr first = Item(), second = Item(), third = Item();
    EquipmentEffectManager::ApplyEffects(body, nullptr, "Greed:10", first);
    EquipmentEffectManager::ApplyEffects(body, nullptr, "Greed:20", second);
    EquipmentEffectManager::ApplyEffects(body, nullptr, "Greed:30", third);
    // The first source holds; the others add nothing.
    EXPECT_EQ(EquipmentEffectManager::Find<GreedEffect>(body)->bonusPercent, 10);

    EquipmentEffectManager::RemoveEffects(body, nullptr, "Greed:20", second);
    EXPECT_EQ(EquipmentEffectManager::Find<GreedEffect>(body)->bonusPercent, 10);
    EquipmentEffectManager::RemoveEffects(body, nullptr, "Greed:10", first);
    EXPECT_EQ(EquipmentEffectManager::Find<GreedEffect>(body)->bonusPercent, 30);
    EXPECT_EQ(Label(body, GreedEffect::BuffKey), "贪婪 金币+30%");
    EquipmentEffectManager::RemoveEffects(body, nullptr, "Greed:30", third);
    EXPECT_FALSE(EquipmentEffectManager::Find<GreedEffect>(body));
    // A source that was never put on takes nothing off.
    EquipmentEffectManager::ApplyEffects(body, nullptr, "Greed:40", first);
    EquipmentEffectManager::RemoveEffects(body, nullptr, "Greed:99", second);
    EXPECT_EQ(EquipmentEffectManager::Find<GreedEffect>(body)->bonusPercent, 40);
}

TEST_F(EquipmentEffectManagerTest, ClearAndBadCallsAreQuiet)
{
    const Ref<Body> body = Make("wolf", Character::PlayerCamp);
    // Neither an empty modifier string nor the removal of something not worn has an effect, and a
    // null body has an empty list of values.
    EquipmentEffectManager::ApplyEffects(body, nullptr, "", Item());
    EquipmentEffectManager::RemoveEffects(body, nullptr, "Greed:5", Item());
    EXPECT_TRUE(EquipmentEffectManager::GetEffectValues(nullptr).empty());
    EquipmentEffectManager::ApplyEffects(body, nullptr, "Greed:5,Lucky:7", Item());
    EXPECT_EQ(EquipmentEffectManager::GetEffectValues(body).size(), 2u);
    // Clearing needs no source item: both effects and their labels go in one call.
    EquipmentEffectManager::ClearEffects(body);
    EXPECT_TRUE(EquipmentEffectManager::GetEffectValues(body).empty());
    EXPECT_TRUE(body->GetTempEffects().empty());
}

TEST(EquipmentEffectNumbers, QualityValuesAndEntries)
{
    auto item = std::make_shared<ItemInstance>();
    item->quality = BlueprintQuality::Epic;
    // Parsing reads the leading number and ignores what follows, so 12x gives 12, while text
    // without a number gives 0. Results are held within plus and minus 1e9.
    struct Case {
        const char* text;
        const ItemInstance* item;
        float expected;
    };
    // Without a definition the increment is not applied.
    for (const Case& each : {Case{"20(+5)", nullptr, 20}, Case{"20(+5)", item.get(), 20}, Case{"abc", nullptr, 0},
                             Case{"", nullptr, 0}, Case{"-3.5", nullptr, -3.5f}, Case{"12x", nullptr, 12},
                             Case{"999999999999", nullptr, 1e9f}, Case{"-999999999999", nullptr, -1e9f}})
        EXPECT_EQ(EquipmentEffect::ParseValueWithQuality(each.text, each.item), each.expected) << each.text;

    // An entry is found by its whole name: Shield matches neither the end of BattleShield nor the
    // start of ShieldRegen. No match gives an empty result.
    EXPECT_EQ(EquipmentEffect::Entry("Attack:+5,Doom:20:5", "Doom"), "Doom:20:5");
    EXPECT_EQ(EquipmentEffect::Entry("BattleShield:12,Shield:4", "Shield"), "Shield:4");
    EXPECT_EQ(EquipmentEffect::Entry("ShieldRegen:3", "Shield"), "");
    // The values are the parts after the name, split at the colons. An increment in brackets stays
    // in its part unparsed, and an entry without a colon has no values.
    EXPECT_EQ(EquipmentEffect::EntryValues("Doom:20(+2):5"), (std::vector<std::string_view>{"20(+2)", "5"}));
    EXPECT_TRUE(EquipmentEffect::EntryValues("CritCombo").empty());
}

/// An item's quality counts from its row's default quality, and from 0 without a row.
class EffectQualityTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The row has to be in place before `DataManager::Init`, which loads the configuration
        // that the items are then made from.
        AddContent("configData/ItemConfig.txt", "FixRing&&装备&Ring&0&Greed:5&0&&0&0&3&1&0\n");
        DataManager::Init();
        Step();
    }
};

TEST_F(EffectQualityTest, AnIncrementGrowsPerStepAboveTheRowsDefault)
{
    struct Case {
        const char* item;
        BlueprintQuality quality;
        const char* text;
        int steps;
        float value;
    };
    // The value is the base plus steps times the increment: 20 + 1 * 5 = 25, 20 - 3 * 5 = 5, and
    // below the row's default 20 - 3 * 5 = 5 again. The last item has no row, so Epic counts its
    // full 4 steps from 0 and gives 40.
    const Case cases[] = {
        {"FixRing", BlueprintQuality::Epic, "20(+5)", 1, 25},
        {"FixRing", BlueprintQuality::Legendary, "20(-5)", 3, 5},
        {"FixRing", BlueprintQuality::Normal, "20(+5)", -3, 5},
        {"FixOtherRing", BlueprintQuality::Epic, "20(+5)", 4, 40},
    };
    for (const Case& each : cases) {
        const ItemPtr item = Make(each.item, 1, each.quality);
        EXPECT_EQ(EquipmentEffect::QualitySteps(item), each.steps) << each.item << " " << each.text;
        EXPECT_EQ(EquipmentEffect::ParseValueWithQuality(each.text, item), each.value) << each.item << " " << each.text;
    }
    // The same growth with the numbers already parsed; without an item the base comes back
    // unchanged.
    EXPECT_EQ(EquipmentEffect::GrowWithQuality(20, 5, Make("FixRing", 1, BlueprintQuality::Epic)), 25);
    EXPECT_EQ(EquipmentEffect::GrowWithQuality(20, 5, nullptr), 20);
}

/// Counts what the base's action hooks call, as a class of the registry would use them.
class ActionCounter : public EquipmentEffect {
public:
    void Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string&, ItemPtr source) override
    {
        // The owner is set before listening starts, since the owner hook has to tell this body's
        // actions from those of others.
        SetOwner(body, wearer, std::move(source));
        ListenToOwnerActions();
        // Asked for twice on purpose: a second subscription would double `all` and leave an extra
        // listener to count.
        ListenToAllActions();
        ListenToAllActions();
    }
    int own = 0, all = 0;

protected:
    void OnOwnerAction() override { ++own; }
    void OnAnyAction() override { ++all; }

    RINGPATH_FIELDS(ActionCounter, EquipmentEffect)
};

RINGPATH_REGISTER(ActionCounter)

TEST_F(EquipmentEffectManagerTest, TheActionHooksHearTheOwnerOrEveryBodyOnceEachUntilTheEffectGoes)
{
    const Ref<Body> wolf = Make("wolf", Character::PlayerCamp), deer = Make("deer", Character::EnemyCamp);
    const Ref<ActionCounter> counter = wolf->GetNode()->Add<ActionCounter>();
    counter->Initialize(wolf, nullptr, "", nullptr);
    auto& completed = GameContent::battleContent().UOnActionComplete;
    // One action by the owner and two by another body, so `own` must reach 1 and `all` 3.
    for (const Ref<Body>& acting : {wolf, deer, deer})
        GameContent::Run(completed, acting);
    EXPECT_EQ(counter->own, 1);
    EXPECT_EQ(counter->all, 3);
    // Counted while the effect is still listening. Its destruction takes off exactly two
    // listeners, one for the owner's actions and one for everybody's, although listening was
    // requested three times.
    const int listeners = completed.Count();
    counter->DestroyComponentNow();
    EXPECT_EQ(completed.Count(), listeners - 2);
}

} // namespace
} // namespace ringpath::game
