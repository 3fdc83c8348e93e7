#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// A chance that a bow shot uses up no arrow. The chance is one sum over every body that wears the effect, and every
/// bow shot of any body consults it.
class ArrowSaveEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(ArrowSave:(\d+)(?:\(\+(\d+)\))?)", "ArrowSave:N(+G)", "N%概率不消耗箭矢", "ArrowSave:30(+10)"},
    };
    static constexpr const char* BuffKey = "ArrowSave";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;

    /// Draws against the sum of all live chances.
    static bool TrySaveArrow();
    /// From 0 to 1 for each wearer; the sum may pass 1.
    static float GlobalArrowSaveChance();
    static int InstanceCount();

    /// From 0 to 1.
    float saveChance = 0;

protected:
    void OnCleanUp() override;

private:
    float myChance = 0;
    bool counted = false;

public:
    RINGPATH_FIELDS(ArrowSaveEffect, EquipmentEffect)
};

} // namespace ringpath::game
