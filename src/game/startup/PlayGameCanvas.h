#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace ringpath::game {

/// The play screen of the first scene, where the player picks a save slot and starts.
/// TODO(#7): the slots, their snapshots, the start, load and language buttons; until then the screen is absent and
/// showing it only says so.
class PlayGameCanvas : public Component {
public:
    void Show()
    {
        GetNode()->SetActive(true);
        Log::Warning("[PlayGameCanvas] 游戏界面尚未接入");
    }
    void Hide() { GetNode()->SetActive(false); }

private:
    RINGPATH_FIELDS(PlayGameCanvas, Component)
};

} // namespace ringpath::game
