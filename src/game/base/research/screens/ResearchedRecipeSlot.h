#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "game/config/BlueprintQuality.h"

namespace ringpath::engine {
class Image;
class Label;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::game {

struct WeaponFormulaConfig;

/// One researched weapon formula on the research bench: the product's icon and name in the quality's colour and
/// frame. It reports the pointer resting on it and leaving it.
class ResearchedRecipeSlot : public Component, public PointerEnterHandler, public PointerExitHandler {
public:
    using HoverCallback = Callback<void(const WeaponFormulaConfig*, BlueprintQuality, Ref<RectTransform>)>;

    OptionalRef<Image> icon;
    OptionalRef<Label> nameText;
    /// The cell's own image when not set.
    OptionalRef<Image> qualityBorder;

    void Setup(const WeaponFormulaConfig* config, BlueprintQuality quality, HoverCallback onHover, Action onExit);
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    const WeaponFormulaConfig* Config() const { return _config; }
    BlueprintQuality Quality() const { return _quality; }

protected:
    void OnDestroy() override;

private:
    const WeaponFormulaConfig* _config = nullptr;
    BlueprintQuality _quality = BlueprintQuality::Normal;
    HoverCallback _onHover;
    Action _onExit;

    RINGPATH_FIELDS(ResearchedRecipeSlot, Component, icon, nameText, qualityBorder)
};

} // namespace ringpath::game
