#pragma once

#include "engine/core/Vector.h"
#include "game/combat/stats/PropertyType.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <string>

namespace ringpath::engine {
class Button;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

class Body;

/// The popup sheet of one body's stats: totals, dodge chance and thorns, and for the player's side where every stat
/// comes from, what the equipment effects report and, for the hero, the backpack.
class CharacterInfoCanvas : public BaseCanvas {
public:
    static Ref<CharacterInfoCanvas> Instance();
    /// Calls back with the one sheet, loading it the first time.
    static void GetInstanceAsync(Callback<void(Ref<CharacterInfoCanvas>)> callback);

    /// None shows the hero.
    void Open(Ref<Body> body, CanvasType canvasType);
    void Open(CanvasType canvasType, bool isManagerCommand) override;
    void RefreshInfo();

    static std::string GetPropertyName(PropertyType prop);
    static std::string GetSourceDisplayName(const std::string& sourceKey);
    /// A source's flat, percent and final-percent parts.
    static std::string FormatSourceValue(Vector3 v);
    /// The dodge chance in percent that these dodge points give.
    static float DodgePercent(float dodge);

    Ref<Label> baseInfoText, modifierInfoText, specialEffectText, backpackInfoText;
    Ref<Button> closeButton;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<Body> _targetBody;

    RINGPATH_FIELDS(CharacterInfoCanvas, BaseCanvas, baseInfoText, modifierInfoText, specialEffectText,
                    backpackInfoText, closeButton)
};

} // namespace ringpath::game
