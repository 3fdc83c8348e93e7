#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "sdk/store/StoreService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace ringpath::game {

using TapTapAccount = sdk::StoreAccount;

/// The game's one front to the store: set-up, silent and interactive login, the current account, the age and
/// play-time compliance check turned into events, logout, the forced-update check, and the player's acceptance of the
/// agreements in the preferences. A process-wide singleton; every failure of the store is logged and made neutral.
class TapTapSDKManager {
public:
    static constexpr std::string_view KEY_AGREED_PRIVACY = "TapTap_AgreedPrivacy";
    static constexpr std::string_view KEY_AGREED_USER_AGREEMENT = "TapTap_AgreedUserAgreement";
    static constexpr std::string_view KEY_AGREED_PRIVACY_POLICY = "TapTap_AgreedPrivacyPolicy";
    /// Written by the login screen; only forgotten here.
    static constexpr std::string_view KEY_LOGIN_TOGGLE_AGREED = "TapTap_LoginToggleAgreed";

    static constexpr int CYCOMPLIANCE_LOGIN_SUCCESS = 500;
    static constexpr int CYCOMPLIANCE_EXITED = 1000;
    static constexpr int CYCOMPLIANCE_SWITCH_ACCOUNT = 1001;
    static constexpr int CYCOMPLIANCE_PERIOD_RESTRICT = 1030;
    static constexpr int CYCOMPLIANCE_DURATION_LIMIT = 1050;
    static constexpr int CYCOMPLIANCE_REAL_NAME_STOP = 9002;
    /// One of the five codes with which the check refuses the player.
    static bool IsRefusal(int code);

    /// Makes the singleton and sets up the store, once a process; later calls do nothing.
    static void AutoCreate();
    /// None before `AutoCreate`.
    static TapTapSDKManager* Instance();

    /// Whether the store still knows a player on this device; that player becomes the current account.
    TaskOf<bool> TrySilentLogin();
    /// None when the player gave up or the store failed; then the current account stays as it was.
    TaskOf<std::optional<TapTapAccount>> Login();
    /// False when no check could start (no account, or the store failed): then no answer will come.
    bool StartCompliance();
    void ExitCompliance();
    void Logout();
    void CheckForceUpdate();
    void UpdateGame(std::function<void()> onCancel = nullptr);
    /// -1 when the store fails.
    TaskOf<int> GetAgeRange();
    /// 0 when the store fails.
    TaskOf<int> GetRemainingTime();

    static bool HasAgreedUserAgreement();
    static bool HasAgreedPrivacyPolicy();
    static bool HasAgreedPrivacy();
    /// The user agreement and the privacy policy; the older privacy key is not part of it.
    static bool HasAgreedAllAgreements();
    static void SetAgreedUserAgreement();
    static void SetAgreedPrivacyPolicy();
    static void SetAgreedPrivacy();
    static void ClearAllAgreements();

    const std::optional<TapTapAccount>& CurrentAccount() const { return currentAccount; }
    bool IsLoggedIn() const { return currentAccount.has_value(); }
    bool IsInitialized() const { return isInitialized; }
    bool IsCompliancePassed() const { return isCompliancePassed; }

    Event<> OnCompliancePassed;
    /// Every compliance result, before this class reacts to it.
    Event<int, const std::string&> OnComplianceCallback;
    /// After the player asked the compliance check for another account, and the current one was logged out.
    Event<> OnSwitchAccount;

    explicit TapTapSDKManager(std::unique_ptr<sdk::StoreService> store);

private:
    void Initialize();
    /// `ExitCompliance` without the guard, so that `Logout` stops at a failure.
    void EndCompliance();
    void HandleCompliance(int code, const std::string& message);

    std::unique_ptr<sdk::StoreService> store;
    std::optional<TapTapAccount> currentAccount;
    bool isInitialized = false;
    bool isCompliancePassed = false;
};

} // namespace ringpath::game
