#pragma once

#include "sdk/store/StoreService.h"

namespace ringpath::sdk {

/// The store of a desktop build, which reaches no store at all. The account is a local one, made at the first login
/// and kept in the data folder, so that the next launch logs in silently. Compliance passes and no update is forced.
/// Settings under "store.desktop" make it report another compliance code, cancel the login, or fail at an operation,
/// so that every way through the game can be played.
class DesktopStore final : public StoreService {
public:
    DesktopStore();
    /// A compliance result still on its way is dropped.
    ~DesktopStore() override;

    void Init(const StoreOptions& options) override;

    TaskOf<std::optional<StoreAccount>> GetCurrentAccount() override;
    TaskOf<std::optional<StoreAccount>> LoginWithScopes(std::vector<std::string> scopes) override;
    void Logout() override;

    void RegisterComplianceCallback(ComplianceCallback callback) override;
    void StartCompliance(const std::string& userId) override;
    void ExitCompliance() override;
    TaskOf<int> GetAgeRange() override;
    TaskOf<int> GetRemainingTime() override;

    void CheckForceUpdate() override;
    void UpdateGame(std::function<void()> onCancel) override;

private:
    struct Compliance;

    std::shared_ptr<Compliance> compliance;
};

} // namespace ringpath::sdk
