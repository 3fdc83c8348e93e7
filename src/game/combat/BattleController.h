#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ordered.h"
#include "engine/core/Vector.h"
#include "framework/component/QorBehaviour.h"
#include "game/hub/BattleContent.h"

#include <memory>
#include <vector>

namespace ringpath::game {

class BattleInstance;
class Body;
class GameContext;

/// The battles of a scene: it provides the battle service, puts the bodies on the spawn points under the battle root,
/// runs the battle each frame and, at its end, takes every body back to where it stood. Its object is switched off
/// outside battles; its x is the centre line of the battle area.
class BattleController : public framework::QorBehaviour {
public:
    Ref<BattleInstance> CreateBattle(GameContext& context, BattleCreateArgs args, BattleType battleType);
    /// Its only caller is the battle's own end check.
    void EndBattle(bool playerWin);
    /// Returns whether a battle runs; only then the flag flips.
    bool TogglePause();
    void SetPause(bool paused);
    bool IsPaused() const { return isPaused; }

    /// Empty outside battles.
    virtual std::vector<Pin<Body>> GetAllEnemy(int camp, bool includeDeath) const;
    virtual std::vector<Pin<Body>> GetAllFriend(int camp, bool includeDeath) const;

    /// None outside battles.
    const std::shared_ptr<BattleInstance>& battle() const { return running; }

    OptionalRef<Node> battleRoot;
    /// Index 0 is the hero's place.
    std::vector<Ref<Node>> friendPoints;
    std::vector<Ref<Node>> enemyPoints;
    Action playerWinCallback;
    Action playerLoseCallback;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void CacheAndMoveToBattleRoot(Ref<Body> body);
    /// Hangs the body under the battle root at the point, or where it stands when there is none.
    void Place(Ref<Body> body, const std::vector<Ref<Node>>& points, std::size_t index);
    void RestoreBattleParents();

    std::shared_ptr<BattleInstance> running;
    bool isPaused = false;
    OrderedMap<Ref<Body>, Ref<Node>> _originalParents;
    OrderedMap<Ref<Body>, Vector3> _originalPositions;

    RINGPATH_FIELDS(BattleController, QorBehaviour, battleRoot, friendPoints, enemyPoints)
};

} // namespace ringpath::game
