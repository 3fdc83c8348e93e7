#pragma once

#include "engine/core/Color.h"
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
    /// The count's colours when the amount owned is short of what is needed, and when it is enough.
    static constexpr Color ShortColor{1, 0, 0, 1};
    static constexpr Color EnoughColor = Color::white;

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
