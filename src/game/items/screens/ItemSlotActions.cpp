#include "game/items/screens/ItemSlotActions.h"
