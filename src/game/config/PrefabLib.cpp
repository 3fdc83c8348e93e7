#include "game/config/PrefabLib.h"

namespace ringpath::game {

RINGPATH_REGISTER(PrefabLib)

} // namespace ringpath::game
