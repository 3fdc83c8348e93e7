#pragma once

#include "engine/async/Task.h"
#include "engine/core/Fields.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringpath::sdk {

/// The store's record of a logged-in player.
struct StoreAccount {
    std::string openId;
    /// Also the user id of the compliance check.
    std::string unionId;
    /// What the player is called.
    std::string name;
    RINGPATH_RECORD(StoreAccount, openId, unionId, name)
};

/// What the game hands the store at set-up. The token is a secret: never log it.
struct StoreOptions {
    std::string clientId;
    std::string clientToken;
    bool enableLog = false;
    std::string region = "CN";
    std::string preferredLanguage = "zh_Hans";
    bool showSwitchAccount = true;
    bool useAgeRange = true;
};

/// The store's age and play-time compliance check reports a code and a message.
using ComplianceCallback = std::function<void(int code, std::string message)>;

/// The store service: login, the age and play-time compliance check, and forced updates. Every operation may throw;
/// the caller decides what a failure means. Callbacks arrive on the main thread.
class StoreService {
public:
    virtual ~StoreService() = default;

    /// The service this build talks to.
    static std::unique_ptr<StoreService> Create();

    virtual void Init(const StoreOptions& options) = 0;

    /// None when nobody is logged in on this device.
    virtual TaskOf<std::optional<StoreAccount>> GetCurrentAccount() = 0;
    /// None when the player gave up.
    virtual TaskOf<std::optional<StoreAccount>> LoginWithScopes(std::vector<std::string> scopes) = 0;
    virtual void Logout() = 0;

    virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;
    virtual void StartCompliance(const std::string& userId) = 0;
    virtual void ExitCompliance() = 0;
    virtual TaskOf<int> GetAgeRange() = 0;
    virtual TaskOf<int> GetRemainingTime() = 0;

    virtual void CheckForceUpdate() = 0;
    virtual void UpdateGame(std::function<void()> onCancel) = 0;
};

} // namespace ringpath::sdk
