#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/exploration/screens/PortalMapEntry.h"

#include <string>

namespace ringpath::engine {
class Button;
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

/// One map in the portal's list: its name, a line of flavour, and a mark when its boss entry is open.
class PortalMapUnit : public Component {
public:
    OptionalRef<Image> icon;
    OptionalRef<Label> nameText;
    OptionalRef<Label> descText;
    OptionalRef<Button> button;
    OptionalRef<Node> selectionIndicator;
    OptionalRef<Node> bossUnlockedMark;

    void Bind(const PortalMapEntry& entry, Callback<void(PortalMapEntry)> onSelect);
    void SetSelected(bool selected);
    void SetInteraction(bool interactable);

    const PortalMapEntry& Entry() const { return _entry; }
    const std::string& CurrentDesc() const { return _currentDesc; }

private:
    PortalMapEntry _entry;
    std::string _currentDesc;

    RINGPATH_FIELDS(PortalMapUnit, Component, icon, nameText, descText, button, selectionIndicator, bossUnlockedMark)
};

} // namespace ringpath::game
