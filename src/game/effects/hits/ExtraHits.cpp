/*
 * Shared steps for effects that make one hit lead to more: finding enemies to spread to, and
 * testing and starting a combo. The battle is looked up through the game context on each call, so
 * no state is kept here. Callers run MayStartCombo before StartCombo, which relies on what it
 * checked.
 */
#include "game/effects/hits/ExtraHits.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/combat/BattleController.h"
#include "game/combat/BattleInstance.h"
#include "game/combat/Body.h"
#include "game/combat/SpeedAutoAI.h"
#include "game/combat/screens/MsgFloatCanvas.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/hub/GameContent.h"

#include <algorithm>

namespace ringpath::game::extrahits {

Ref<SpeedAutoAI> AIOf(const Body& body)
{
    return body.GetNode()->GetInChildren<SpeedAutoAI>(Search::IncludeInactive);
}

std::vector<Ref<Body>> OtherLivingEnemies(const Body& body, const Body* except)
{
    const Ref<BattleController> controller = GameContent::Context().battleCtrl;
    if (!controller || !controller->battle())
        return {};
    std::vector<Ref<Body>> enemies = Weak(controller->battle()->GetAllEnemy(body.Camp(), false));
    // Drops empty references as well, so callers can use each entry without a null test.
    std::erase_if(enemies, [&](const Ref<Body>& each) { return !each || each == except || !each->IsActiveLife(); });
    return enemies;
}

bool MayStartCombo(const Body& owner, const SkillRelease* sender, const Body* target)
{
    if (!sender || !(sender->fromBody == &owner) || !sender->fromSkill || !target || !target->IsActiveLife())
        return false;
    const Ref<SpeedAutoAI> ai = AIOf(owner);
    // Requiring depth 0 stops a hit made inside a combo from starting a further one.
    return ai && ai->ComboDepth == 0;
}

// The hit must have passed MayStartCombo: the AI and the target are used here without a null test.
void StartCombo(Ref<Body> owner, const SkillRelease& sender, Ref<Body> target, std::string_view text, Color color,
                std::string_view log)
{
    ShowOver(owner, text, color);
    AIOf(*owner)->TriggerCombo(sender.fromSkill, {target});
    Log::Info(std::string(log) + target->BodyName());
}

void ShowOver(Ref<Body> body, std::string_view text, Color color, float scale)
{
    if (MsgFloatCanvas* canvas = MsgFloatCanvas::singleton())
        canvas->ShowText(body, std::string(text), color, 1, scale, MsgAnimType::Bigger);
}

} // namespace ringpath::game::extrahits
