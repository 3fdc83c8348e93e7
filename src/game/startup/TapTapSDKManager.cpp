/*
 * Wraps the store SDK behind one shared manager for login, the compliance check, updates and the
 * stored agreement flags. AutoCreate builds and initializes the instance, while Instance only
 * looks it up. Login or TrySilentLogin sets currentAccount, which StartCompliance needs; the
 * verdict arrives in HandleCompliance, which updates isCompliancePassed and raises the events.
 * Exceptions from the account, compliance and update calls are caught and logged, and callers that
 * expect a value get false, an empty result or a fallback number.
 */
#include "game/startup/TapTapSDKManager.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/storage/Preferences.h"
#include "sdk/ServiceSettings.h"

#include <algorithm>

namespace ringpath::game {
namespace {

// Owns the manager; the pointer stays null until AutoCreate fills it.
struct Singleton {
    std::unique_ptr<TapTapSDKManager> instance;
};

struct Refusal {
    int code;
    const char* line;
};

// The one list of codes that mean no pass, shared by IsRefusal and HandleCompliance, so a further
// refusal needs only a row here. A code that is neither the success code nor in this table changes
// no state.
constexpr Refusal refusals[] = {
    {TapTapSDKManager::CYCOMPLIANCE_EXITED, "[TapTapSDKManager] 用户退出防沉迷流程"},
    {TapTapSDKManager::CYCOMPLIANCE_SWITCH_ACCOUNT, "[TapTapSDKManager] 用户请求切换账号"},
    {TapTapSDKManager::CYCOMPLIANCE_PERIOD_RESTRICT, "[TapTapSDKManager] 宵禁时段，禁止游戏"},
    {TapTapSDKManager::CYCOMPLIANCE_DURATION_LIMIT, "[TapTapSDKManager] 游戏时长已达上限"},
    {TapTapSDKManager::CYCOMPLIANCE_REAL_NAME_STOP, "[TapTapSDKManager] 实名认证关闭或无法完成"},
};

bool IsAccepted(std::string_view key)
{
    // A key that was never stored reads as the default 0 and so counts as not accepted.
    return Preferences::GetInt(key, 0) == 1;
}

void Accept(std::string_view key)
{
    Preferences::SetInt(key, 1);
    Preferences::Save();
}

} // namespace

bool TapTapSDKManager::IsRefusal(int code)
{
    // Compares the code member of each row, so a code is a refusal exactly when the table has a
    // row for it.
    return std::ranges::find(refusals, code, &Refusal::code) != std::end(refusals);
}

// Inside the initializer, std::move(store) means the parameter, which hides the member of the same
// name.
TapTapSDKManager::TapTapSDKManager(std::unique_ptr<sdk::StoreService> store) : store(std::move(store)) {}

void TapTapSDKManager::AutoCreate()
{
    Singleton& singleton = Store::Get<Singleton>();
    if (singleton.instance)
        return;
    // The instance is kept even if Initialize fails; isInitialized then stays false, and later
    // AutoCreate calls return at the test above without trying again.
    singleton.instance = std::make_unique<TapTapSDKManager>(sdk::StoreService::Create());
    singleton.instance->Initialize();
}

// Gives null until AutoCreate has run, so callers must test the result.
TapTapSDKManager* TapTapSDKManager::Instance()
{
    const Singleton* singleton = Store::Find<Singleton>();
    return singleton ? singleton->instance.get() : nullptr;
}

void TapTapSDKManager::Initialize()
{
    if (isInitialized)
        return;
    try {
        // The credentials are settings; the token is a secret and stays out of the log.
        store->Init({.clientId = sdk::ServiceSettings::Text("store.client_id"),
                     .clientToken = sdk::ServiceSettings::Text("store.client_token"),
                     .enableLog = false,
                     .region = "CN",
                     .preferredLanguage = "zh_Hans",
                     .showSwitchAccount = true,
                     .useAgeRange = true});
        // The callback holds this manager's address, so the manager must stay alive for as long as
        // the store can report a verdict.
        store->RegisterComplianceCallback([this](int code, std::string message) { HandleCompliance(code, message); });
        // Set only after both store calls have returned, so a failure in either leaves it false
        // and the update methods refuse to run.
        isInitialized = true;
        Log::Info("[TapTapSDKManager] SDK初始化成功（含防沉迷模块）");
    } catch (const std::exception& error) {
        Log::Error("[TapTapSDKManager] SDK初始化失败: {}", error.what());
    }
}

TaskOf<bool> TapTapSDKManager::TrySilentLogin()
{
    std::optional<TapTapAccount> account;
    try {
        account = co_await store->GetCurrentAccount();
    } catch (const std::exception& error) {
        Log::Info("[TapTapSDKManager] 静默登录失败: {}", error.what());
        co_return false;
    }
    if (!account)
        co_return false;
    // Reached only with an account in hand; a failed or empty silent login leaves currentAccount
    // as it was.
    currentAccount = account;
    Log::Info("[TapTapSDKManager] 静默登录成功: {}", account->name);
    co_return true;
}

TaskOf<std::optional<TapTapAccount>> TapTapSDKManager::Login()
{
    std::optional<TapTapAccount> account;
    try {
        account = co_await store->LoginWithScopes({"public_profile"});
    } catch (const std::exception& error) {
        Log::Error("[TapTapSDKManager] 登录失败: {}", error.what());
        co_return std::nullopt;
    }
    // An empty result is passed on without an error and leaves an earlier account in place.
    if (account) {
        currentAccount = account;
        Log::Info("[TapTapSDKManager] 登录成功: {}", account->name);
    }
    co_return account;
}

bool TapTapSDKManager::StartCompliance()
{
    if (!currentAccount) {
        Log::Error("[TapTapSDKManager] 请先登录后再启动防沉迷验证");
        return false;
    }
    // An earlier pass ends before the new check starts, so a check that fails to start does not
    // leave the old one standing.
    isCompliancePassed = false;
    const std::string userId = currentAccount->unionId;
    try {
        store->StartCompliance(userId);
    } catch (const std::exception& error) {
        Log::Error("[TapTapSDKManager] 启动防沉迷验证失败: {}", error.what());
        return false;
    }
    Log::Info("[TapTapSDKManager] 启动防沉迷验证: userId={}", userId);
    return true;
}

void TapTapSDKManager::HandleCompliance(int code, const std::string& message)
{
    Log::Info("[TapTapSDKManager] 防沉迷回调: code={0}, message={1}", code, message);
    // Raised for every code and before any state changes, so a listener still sees
    // isCompliancePassed as it was before this verdict. On a switch request the order is this
    // event, then Logout, then OnSwitchAccount.
    OnComplianceCallback.RaiseGuarded(code, message);

    if (code == CYCOMPLIANCE_LOGIN_SUCCESS) {
        // Set before the event, so that a listener asking for the state already finds the pass.
        isCompliancePassed = true;
        Log::Info("[TapTapSDKManager] 防沉迷验证通过，可以进入游戏");
        OnCompliancePassed.RaiseGuarded();
        return;
    }
    for (const Refusal& refusal : refusals) {
        if (refusal.code != code)
            continue;
        isCompliancePassed = false;
        Log::Info(refusal.line);
        if (code == CYCOMPLIANCE_SWITCH_ACCOUNT) {
            // Logging out first lets listeners that refresh on the event, as the login screen
            // does, read the state after the logout.
            Logout();
            OnSwitchAccount.RaiseGuarded();
        }
        return;
    }
}

void TapTapSDKManager::ExitCompliance()
{
    try {
        EndCompliance();
    } catch (const std::exception& error) {
        Log::Error("[TapTapSDKManager] 退出防沉迷失败: {}", error.what());
    }
}

// Lets exceptions through, so that Logout can handle them together with its own; ExitCompliance is
// the variant that catches them. The pass is withdrawn only once the store call has returned.
void TapTapSDKManager::EndCompliance()
{
    store->ExitCompliance();
    isCompliancePassed = false;
    Log::Info("[TapTapSDKManager] 退出防沉迷");
}

void TapTapSDKManager::Logout()
{
    // All steps share one try: if one throws, those after it are skipped, so currentAccount is
    // cleared only after the store has logged out.
    try {
        EndCompliance();
        store->Logout();
        currentAccount.reset();
        Log::Info("[TapTapSDKManager] 已退出登录");
    } catch (const std::exception& error) {
        Log::Error("[TapTapSDKManager] 退出登录失败: {}", error.what());
    }
}

void TapTapSDKManager::CheckForceUpdate()
{
    if (!isInitialized) {
        Log::Warning("[TapTapSDKManager] SDK未初始化，无法检查更新");
        return;
    }
    try {
        store->CheckForceUpdate();
        // Logged once the request is made; it says nothing about whether an update was found.
        Log::Info("[TapTapSDKManager] 已发起强制更新检查");
    } catch (const std::exception& error) {
        Log::Error("[TapTapSDKManager] 检查更新失败: {}", error.what());
    }
}

void TapTapSDKManager::UpdateGame(std::function<void()> onCancel)
{
    if (!isInitialized) {
        Log::Warning("[TapTapSDKManager] SDK未初始化，无法触发更新");
        return;
    }
    try {
        // The callback moves into the lambda, so it lives on after this method returns. It is
        // tested before the call because calling an empty std::function throws.
        store->UpdateGame([onCancel = std::move(onCancel)] {
            Log::Info("[TapTapSDKManager] 用户取消更新");
            if (onCancel)
                onCancel();
        });
        Log::Info("[TapTapSDKManager] 已触发更新唤起");
    } catch (const std::exception& error) {
        Log::Error("[TapTapSDKManager] 触发更新失败: {}", error.what());
    }
}

TaskOf<int> TapTapSDKManager::GetAgeRange()
{
    try {
        co_return co_await store->GetAgeRange();
    } catch (const std::exception& error) {
        Log::Error("[TapTapSDKManager] 获取年龄段失败: {}", error.what());
    }
    // Reached only after a caught exception, so -1 marks a failed query.
    co_return -1;
}

TaskOf<int> TapTapSDKManager::GetRemainingTime()
{
    try {
        co_return co_await store->GetRemainingTime();
    } catch (const std::exception& error) {
        Log::Error("[TapTapSDKManager] 获取剩余时间失败: {}", error.what());
    }
    // A failed query reads as 0, so a caller treats it like no time remaining.
    co_return 0;
}

bool TapTapSDKManager::HasAgreedUserAgreement()
{
    return IsAccepted(KEY_AGREED_USER_AGREEMENT);
}

bool TapTapSDKManager::HasAgreedPrivacyPolicy()
{
    return IsAccepted(KEY_AGREED_PRIVACY_POLICY);
}

bool TapTapSDKManager::HasAgreedPrivacy()
{
    return IsAccepted(KEY_AGREED_PRIVACY);
}

bool TapTapSDKManager::HasAgreedAllAgreements()
{
    // KEY_AGREED_PRIVACY is a separate flag and does not count here: with that one alone set to 1,
    // the result is false.
    return HasAgreedUserAgreement() && HasAgreedPrivacyPolicy();
}

void TapTapSDKManager::SetAgreedUserAgreement()
{
    Accept(KEY_AGREED_USER_AGREEMENT);
}

void TapTapSDKManager::SetAgreedPrivacyPolicy()
{
    Accept(KEY_AGREED_PRIVACY_POLICY);
}

void TapTapSDKManager::SetAgreedPrivacy()
{
    Accept(KEY_AGREED_PRIVACY);
}

void TapTapSDKManager::ClearAllAgreements()
{
    // Clears the login toggle's key along with the three agreement flags, so that tick is
    // forgotten too; a single Save after the loop stores all the deletions.
    for (const std::string_view key :
         {KEY_AGREED_PRIVACY, KEY_AGREED_USER_AGREEMENT, KEY_AGREED_PRIVACY_POLICY, KEY_LOGIN_TOGGLE_AGREED})
        Preferences::DeleteKey(key);
    Preferences::Save();
}

} // namespace ringpath::game
