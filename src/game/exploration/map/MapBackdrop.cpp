#include "game/exploration/map/MapBackdrop.h"

#include "engine/scene/Node.h"
#include "game/exploration/map/MapController.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {

RINGPATH_REGISTER(MapBackdrop)

Ref<Node> MapBackdrop::PlaceOf(const MapConfig* map) const
{
    if (map && map->backdrop)
        return map->backdrop;
    return fallback ? Ref<Node>(fallback) : Ref<Node>();
}

void MapBackdrop::OnCreate()
{
    OnUpdate();
}

void MapBackdrop::OnUpdate()
{
    const Ref<MapController> map = GameContent::Context().mapCtrl;
    const Ref<Node> place = PlaceOf(map && map->mapConfig ? map->mapConfig.Get() : nullptr);
    if (place != _shown)
        Show(place);
}

void MapBackdrop::Show(Ref<Node> place)
{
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
