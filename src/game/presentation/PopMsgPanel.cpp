#include "game/presentation/PopMsgPanel.h"

#include "engine/core/Log.h"

namespace ringpath::game {

void PopMsgPanel::ShowMsg(std::string_view text, float, bool)
{
    // TODO(#6): the toast panel is absent; the player reads nothing, the log keeps the line.
    Log::Info("[PopMsgPanel] ShowMsg: {}", text);
}

} // namespace ringpath::game
