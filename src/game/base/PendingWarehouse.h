#pragma once

#include "engine/scene/Component.h"
#include "game/save/ISaveableModule.h"

namespace ringpath::game {

/// Stands in for the building controller's save module while the base scene is not loaded. The merchant of an
/// expedition sells from and pays into the live warehouse inventory, so a snapshot taken there writes the pending
/// buildings with the warehouse's entry refreshed from that inventory; otherwise sold items would come back.
class PendingWarehouse : public Component, public ISaveableModule {
public:
    /// Registers the stand-in when the base scene ends.
    static void Stand();
    /// Unregisters it when the base scene's controller takes over.
    static void Withdraw();

    std::string ModuleID() const override;
    SavedRecord CaptureData() override;
    /// The pending record already holds what a load brought; the live inventory stays as it is.
    void ApplyData(const SavedRecord& /*data*/) override {}
    bool Accepts(const SavedRecord& data) const override;
    bool IsReadyForCapture() const override { return true; }

private:
    RINGPATH_FIELDS(PendingWarehouse, Component)
};

} // namespace ringpath::game
