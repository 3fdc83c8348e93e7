#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace ringpath::engine {
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

/// One material of a cost: its icon, its name, and how much is owned against how much is needed, tinted by whether
/// it is enough.
class MaterialSlotUI : public Component {
public:
    /// A name without a definition hides the cell.
    void Set(const std::string& itemName, int required, int owned);
    /// The required amount alone; the background stays as it is.
    void Set(const std::string& itemName, int required);
    void SetEmpty();

    OptionalRef<Image> icon;
    OptionalRef<Label> nameText;
    OptionalRef<Label> countText;
    OptionalRef<Image> background;

private:
    /// False when the name has no definition.
    bool ShowItem(const std::string& itemName);

    RINGPATH_FIELDS(MaterialSlotUI, Component, icon, nameText, countText, background)
};

} // namespace ringpath::game
