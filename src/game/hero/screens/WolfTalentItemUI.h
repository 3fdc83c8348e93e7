#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/hero/WolfTalentData.h"

#include <string_view>

namespace ringpath::engine {
class Button;
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

/// One talent's row on the talent screen: icon, name, whether it is current, unlocked or locked, and a mark on the
/// current one. A click selects it.
class WolfTalentItemUI : public Component {
public:
    void Setup(const WolfTalentData& talent, bool isUnlocked, bool isCurrent,
               Callback<void(WolfTalentType)> onSelected);
    /// Whether the talent is current, unlocked or locked, in green, white or grey.
    static std::string_view StatusText(bool isUnlocked, bool isCurrent);
    /// Rows have no selection highlight.
    void SetSelected(bool) {}

    WolfTalentType TalentType() const { return talentType; }

    OptionalRef<Image> iconImage;
    OptionalRef<Label> nameText;
    OptionalRef<Label> statusText;
    OptionalRef<Node> currentMark;
    OptionalRef<Button> button;

private:
    WolfTalentType talentType = WolfTalentType::Normal;
    Callback<void(WolfTalentType)> onSelected;
    bool listening = false;

    RINGPATH_FIELDS(WolfTalentItemUI, Component, iconImage, nameText, statusText, currentMark, button)
};

} // namespace ringpath::game
