#pragma once

namespace ringpath::game {

/// Something that holds a body stiff: a marker that the battle component keeps in its list while it lasts. The game
/// has no source yet; the list and its repeat filter are there for the first one.
class IStiffFrom {
public:
    virtual ~IStiffFrom() = default;
};

} // namespace ringpath::game
