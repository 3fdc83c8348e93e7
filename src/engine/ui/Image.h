#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace ringpath::engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
RINGPATH_ENUM(ImageType, Simple, Sliced, Tiled, Filled)

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
RINGPATH_ENUM(FillMethod, Horizontal, Vertical, Radial)

/// A sprite in a rectangle, or a plain rectangle while it has none. A subclass can override `OnPopulateMesh`; its mesh
/// is drawn with the sprite.
class Image : public Graphic {
public:
    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> newSprite) { Reshape<Ref<Sprite>>(sprite, newSprite); }
    /// Drawn in place of its sprite while a control shows a state with it, which leaves the sprite to the game.
    void SetStateSprite(OptionalRef<Sprite> replacement);
    /// The state's sprite while there is one, or else its own.
    Ref<Sprite> ShownSprite() const { return stateSprite ? stateSprite : sprite; }

    /// Unless it was set, `Sliced` for a sprite with a border and `Simple` for any other.
    ImageType GetType() const { return type.value_or(HasBorder() ? ImageType::Sliced : ImageType::Simple); }
    /// Whether the cell inside the sprite's border is drawn.
    bool FillsCenter() const { return fillCenter; }
    /// Sprite pixels to a unit of the rectangle, for borders and tiles.
    float PixelsPerUnit() const { return pixelsPerUnit; }

    /// How much of a `Filled` image is shown. A straight fill slices a sprite with a border, and then cuts it off.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float share);
    FillMethod GetFillMethod() const { return fillMethod; }

protected:
    void OnLoaded() override;
    void OnPopulateMesh(DrawMesh& toFill) override;
    /// Moves the edges of what is sliced or tiled onto whole pixels, so a mesh need not.
    void Paint(DrawList& list, const Affine& toScreen, const Tint& tint) override;

private:
    template <class T>
    void Reshape(T& field, const T& value)
    {
        if (std::exchange(field, value) != value)
            MarkMeshDirty();
    }

    bool HasBorder() const { return ShownSprite() && ShownSprite()->HasBorder(); }
    /// Whether parts of the sprite keep their own size, however large the rectangle is.
    bool KeepsSpriteScale() const;
    Rect CoveredRect() const;

    OptionalRef<Sprite> sprite;
    OptionalRef<Sprite> stateSprite;
    std::optional<ImageType> type;
    /// Keeps the sprite's shape, as large as fits. Not while it is sliced or tiled.
    bool preserveAspect = false;
    bool fillCenter = true;
    /// From the right, from the top, or anticlockwise.
    bool fillReversed = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    float pixelsPerUnit = 1;
    /// How far the sprite reaches beyond the rectangle, as for its shadow.
    Insets overhang;

    RINGPATH_FIELDS(Image, Graphic, sprite, type, preserveAspect, fillCenter, fillMethod, fillReversed, fillAmount,
                    pixelsPerUnit, overhang)
};

} // namespace ringpath::engine
