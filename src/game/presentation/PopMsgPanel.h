#pragma once

#include "engine/core/Namespace.h"

#include <string_view>

namespace ringpath::game {

/// Short messages for the player: a toast line that stays for a while and fades out.
class PopMsgPanel {
public:
    static void ShowMsg(std::string_view text, float duration, bool playSound);
};

} // namespace ringpath::game
