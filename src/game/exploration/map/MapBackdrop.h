#pragma once

#include "engine/scene/Component.h"

namespace ringpath::game {

class MapConfig;

/// Shows the place of the map being walked: behind the walk, and behind the battles fought on it. A place is a
/// template of two children, `Walk`, which fills the screen behind the map, and `Battle`, the clearing that stands
/// behind the fighters. The map names its place, and the place changes with the map, sub-maps too.
class MapBackdrop : public Component {
public:
    /// Where a place's battle picture stands, switched on and off with the battles.
    Ref<Node> clearing;
    /// The place of a map that names none.
    OptionalRef<Node> fallback;

    /// The place that a map is shown: its own, or the fallback.
    Ref<Node> PlaceOf(const MapConfig* map) const;

protected:
    /// After the map controller has taken its map, and before the camera draws the battle's pictures ahead.
    void OnCreate() override;
    /// The map changes on entering and leaving a sub-map.
    void OnUpdate() override;

private:
    /// The place of the map being walked.
    Ref<Node> PlaceNow() const;
    void Show(Ref<Node> place);

    /// The template shown, its copy under this node, and the copy's battle picture under `clearing`.
    Ref<Node> _shown, _place, _battle;

    RINGPATH_FIELDS(MapBackdrop, Component, clearing, fallback)
};

} // namespace ringpath::game
