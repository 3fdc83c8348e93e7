#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace ringpath::engine {
class Image;
class Sprite;
} // namespace ringpath::engine

namespace ringpath::game {

class ItemData;
class ItemInstance;

/// The shared quality of items and blueprints.
enum class BlueprintQuality : int { Normal, Excellent, Fine, Rare, Epic, Outstanding, Legendary, Mythic };
RINGPATH_ENUM(BlueprintQuality, Normal, Excellent, Fine, Rare, Epic, Outstanding, Legendary, Mythic)

/// What a quality looks like and what it is worth: names, suffixes, colours, slot frames, price multipliers, what a
/// bench of some level can make and from which map chapter a quality drops. Every helper takes any number; those
/// outside `Excellent` to `Mythic` read as `Normal`, except that the multiplier is always the number plus one.
class BlueprintQualityHelper {
public:
    static std::string GetQualityName(BlueprintQuality quality);
    /// A middle dot and the name, as item and blueprint names end; empty for `Normal`.
    static std::string GetQualitySuffix(BlueprintQuality quality);
    static Color GetQualityColor(BlueprintQuality quality);
    /// For rich text. `Fine`'s differs a little from its colour value.
    static std::string GetQualityColorHex(BlueprintQuality quality);
    static float GetMultiplier(BlueprintQuality quality);
    /// None from `Mythic` on.
    static std::optional<BlueprintQuality> GetNextQuality(BlueprintQuality quality);
    static BlueprintQuality GetMaxCraftableQuality(int benchLevel);
    /// The first map chapter from which the quality may drop.
    static int GetRequiredBossChapter(BlueprintQuality quality);

    /// The quality whose suffix ends the name, or `Normal`.
    static BlueprintQuality ParseQualityFromName(std::string_view name);
    /// Cuts off one quality suffix.
    static std::string GetBaseBlueprintName(std::string_view name);
    static std::string GetQualifiedBlueprintName(std::string_view baseName, BlueprintQuality quality);
    /// Item names carry the same suffixes as blueprint names.
    static BlueprintQuality ParseQualityFromItemName(std::string_view name);
    static std::string GetBaseItemName(std::string_view name);
    static bool IsBlueprint(std::string_view itemName);
    /// False without a definition.
    static bool IsBlueprint(Ref<ItemData> itemData);

    /// The drop quality of the blueprint of that base name, from the quality at which the slot researched it;
    /// `Normal` while the research system is absent.
    static BlueprintQuality DetermineDropQuality(std::string_view blueprintBaseName, int bossChapter);
    /// A dropped blueprint's quality: one above the quality at which it was researched (none for one not researched)
    /// where the map's chapter allows, and otherwise the best that the chapter allows.
    static BlueprintQuality DetermineDropQuality(std::optional<BlueprintQuality> researched, int bossChapter);

    static Ref<Sprite> GetEmptyFrameSprite();
    /// The white frame for any number outside the eight.
    static Ref<Sprite> GetQualityFrameSprite(BlueprintQuality quality);
    static void SetQualityFrame(Ref<Image> frameImage, BlueprintQuality quality);
    /// An item's quality frame; without an item the frame is hidden, or shows the empty frame.
    static void SetItemFrame(Ref<Image> frameImage, const ItemInstance* item, bool hideWhenEmpty);
};

} // namespace ringpath::game
