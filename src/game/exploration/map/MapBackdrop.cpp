/*
 * Keeps one copy of the current map's place template in the scene and swaps it when the template
 * changes. `OnUpdate` compares the template from `PlaceNow` with `_shown`, so two maps that share
 * a place cause no rebuild. `Show` does the swap.
 */
#include "game/exploration/map/MapBackdrop.h"

#include "engine/scene/Node.h"
#include "game/exploration/map/MapController.h"
#include "game/hub/GameContent.h"
#include "game/presentation/camera/CameraManager.h"

namespace ringpath::game {

RINGPATH_REGISTER(MapBackdrop)

Ref<Node> MapBackdrop::PlaceOf(const MapConfig* map) const
{
    if (map && map->backdrop)
        return map->backdrop;
    return fallback ? Ref<Node>(fallback) : Ref<Node>();
}

Ref<Node> MapBackdrop::PlaceNow() const
{
    const Ref<MapController> map = GameContent::Context().mapCtrl;
    return PlaceOf(map && map->mapConfig ? map->mapConfig.Get() : nullptr);
}

void MapBackdrop::OnCreate()
{
    Show(PlaceNow());
}

void MapBackdrop::OnUpdate()
{
    const Ref<Node> place = PlaceNow();
    if (place == _shown)
        return;
    Show(place);
    // Drawn now, on the way into the sub-map, rather than in the first frame of its first battle.
    if (const Ref<CameraManager> cameras = CameraManager::singleton())
        cameras->RasterizeBattleAhead();
}

void MapBackdrop::Show(Ref<Node> place)
{
    // The battle picture was moved under `clearing`, so destroying the place's copy would not take
    // it along; both need destroying.
    for (const Ref<Node>& old : {_place, _battle})
        if (old)
            old->DestroyNow();
    _shown = place;
    _place = place ? Instantiate(place, GetNode()) : Ref<Node>();
    _battle = _place ? _place->Find("Battle") : Ref<Node>();
    if (_battle)
        _battle->SetParent(clearing, Keep::Local);
}

} // namespace ringpath::game
