#include "EffectBattle.h"
#include "engine/core/Random.h"
#include "game/combat/Character.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/DataManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace ringpath::game {
namespace {

/// Every piece of shipped equipment, by slot, as a wearer gets its modifiers.
std::map<std::string, std::vector<const ItemConfig*>> PiecesBySlot()
{
    std::map<std::string, std::vector<const ItemConfig*>> slots;
    for (const auto& [name, row] : DataManager::ItemConfigData())
        if (row && row->category == "装备" && !row->unlockResource.empty() && !row->modifiers.empty())
            slots[row->unlockResource].push_back(row.get());
    return slots;
}

class RandomOutfitsTest : public EffectBattle {
protected:
    void SetUp() override
    {
        EffectBattle::SetUp();
        DataManager::Init();
        Step();
    }

    /// One random piece for each slot, at a random quality, its stats and its effects put on as the hero puts them.
    void Dress(Ref<Body> body, Random& random, const std::map<std::string, std::vector<const ItemConfig*>>& slots,
               std::string& outfit)
    {
        for (const auto& [slot, pieces] : slots) {
            const ItemConfig& row = *pieces[static_cast<std::size_t>(random.Next(static_cast<int>(pieces.size())))];
            const auto quality = static_cast<BlueprintQuality>(random.Next(8));
            const std::string modifiers = CharacterDataEx::ApplyQualityToModifiers(
                row.modifiers, quality, static_cast<BlueprintQuality>(row.defaultQuality));
            CharacterDataEx::ApplyModifiers(body->character()->data, row.ID + "_" + slot, modifiers, 1, true);
            Wear(body, modifiers, Item(quality));
            outfit += row.ID + "(" + modifiers + ") ";
        }
    }

    static bool IsFinite(Ref<Body> body)
    {
        const CharacterData& data = body->character()->data;
        if (!std::isfinite(data.Health()))
            return false;
        for (const EnumMember& member : EnumMembers<PropertyType>())
            if (!std::isfinite(data.Get(static_cast<PropertyType>(member.value))))
                return false;
        return true;
    }
};

TEST_F(RandomOutfitsTest, HundredsOfRandomOutfitsFightToTheEndWithoutErrorsOrEndlessHitsOrNaN)
{
    const auto slots = PiecesBySlot();
    ASSERT_GE(slots.size(), 8u);
    Random random(20261229);
    const int battles = RunLength(200);
    for (int battle = 0; battle < battles; ++battle) {
        std::string outfit;
        const Ref<Hero> wolf = Wolf(80);
        const Ref<Body> friendBody = Fighter("friend", Character::PlayerCamp, 400, 60);
        const Ref<Body> enemy = Fighter("enemy", Character::EnemyCamp, 400, 60);
        const Ref<Body> other = Fighter("other", Character::EnemyCamp, 400, 60);
        for (const Ref<Body>& body : {wolf->selfBody, friendBody, enemy, other})
            Dress(body, random, slots, outfit);
        SCOPED_TRACE(fmt::format("battle {}: {}", battle, outfit));

        outcome.clear();
        Fight(wolf, {enemy, other}, {friendBody});
        // An endless chain of hits would never hand the frame back; a battle that never ends runs out of frames.
        int frame = 0;
        for (; frame < 30000 && outcome.empty(); ++frame)
            Step();
        ASSERT_EQ(outcome.size(), 1u);
        // Two enemies of 400 health take more than one exchange of blows.
        EXPECT_GT(frame, 60);
        for (const Ref<Body>& body : {wolf->selfBody, friendBody, enemy, other})
            if (body)
                EXPECT_TRUE(IsFinite(body)) << body->BodyName();
        for (const Ref<Body>& body : {wolf->selfBody, friendBody, enemy, other})
            if (body) {
                EquipmentEffectManager::ClearEffects(body);
                body->GetNode()->Destroy();
            }
        Step();
    }
}

} // namespace
} // namespace ringpath::game
