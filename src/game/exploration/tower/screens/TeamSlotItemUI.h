#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace ringpath::game {

struct SaveSlotPreview;

/// One candidate of the team screens: the character's name, level and talent.
/// TODO(#15): the row itself; until then it shows nothing.
class TeamSlotItemUI : public Component {
public:
    void Setup(const SaveSlotPreview& /*preview*/, bool /*isSelected*/, bool /*isCurrent*/, Action /*onSelect*/,
               Action /*onDelete*/)
    {}
    void SetDeleteButtonVisible(bool /*visible*/) {}

private:
    RINGPATH_FIELDS(TeamSlotItemUI, Component)
};

} // namespace ringpath::game
