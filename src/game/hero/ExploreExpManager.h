#pragma once

namespace ringpath::game {

/// The experience gathered on an expedition and not yet settled; the hero gets it on evacuating. It lives in the
/// exploration scene only.
/// TODO(#10): the manager itself; until then it is absent, and nothing is gathered.
class ExploreExpManager {
public:
    /// The live manager, or none.
    static ExploreExpManager* Instance() { return nullptr; }

    /// Amounts of 0 or less are ignored.
    void AddPendingExp(int) {}
};

} // namespace ringpath::game
