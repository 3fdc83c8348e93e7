#pragma once

#include "framework/component/QorBehaviour.h"

namespace ringpath::game {

class MapConfig;

/// The expedition scene's map.
/// TODO(#11): the map controller; only the configuration of the map being explored, which the music reads, is
/// declared so far, and nothing registers one in the context yet.
class MapController : public framework::QorBehaviour {
public:
    /// None in scenes without a map.
    Ref<MapConfig> mapConfig;
};

} // namespace ringpath::game
