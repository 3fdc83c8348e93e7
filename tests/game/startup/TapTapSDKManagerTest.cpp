/*
 * Checks the store manager against a desktop store that environment variables steer: one picks the
 * compliance code, one makes a named operation fail and one cancels the login. Tests get the
 * manager through Made and ask for it again after a Relaunch. The answer to a compliance check
 * comes with a later frame, so a test starts the check, steps and then reads what its listeners
 * wrote down. Store failures come back as plain values such as no account, false, -1 or 0,
 * together with a line in the log.
 */
#include "game/startup/TapTapSDKManager.h"

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserFolders.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace ringpath::game {
namespace {

constexpr const char* codeVariable = "RINGPATH_STORE_DESKTOP_COMPLIANCE_CODE";
constexpr const char* failureVariable = "RINGPATH_STORE_DESKTOP_FAILURE";
constexpr const char* cancelVariable = "RINGPATH_STORE_DESKTOP_CANCEL_LOGIN";

class TapTapSDKManagerTest : public EngineTest {
protected:
    ~TapTapSDKManagerTest() override
    {
        // All three are cleared, whichever a test has set, so the next test meets the store in its
        // usual state.
        for (const char* name : {codeVariable, failureVariable, cancelVariable})
            unsetenv(name);
    }

    // AutoCreate keeps a manager that is already there, so repeated calls within one launch give
    // the same object.
    static TapTapSDKManager& Made()
    {
        TapTapSDKManager::AutoCreate();
        return *TapTapSDKManager::Instance();
    }
    // A failed login and a cancelled one both give an empty optional; only the log tells them
    // apart.
    static std::optional<TapTapAccount> LogIn() { return Made().Login().Result(); }
};

TEST_F(TapTapSDKManagerTest, TheFirstLoginMakesALocalAccountThatTheNextLaunchFindsSilently)
{
    // Asking for the instance doesn't make one: it stays null until AutoCreate has run.
    EXPECT_EQ(TapTapSDKManager::Instance(), nullptr);
    TapTapSDKManager& manager = Made();
    // A second call must not replace the manager, or references already held would no longer lead
    // to the current one.
    TapTapSDKManager::AutoCreate();
    EXPECT_EQ(TapTapSDKManager::Instance(), &manager);
    EXPECT_TRUE(manager.IsInitialized());

    // With no session stored, the silent login answers no and logs neither a success nor a
    // failure.
    EXPECT_FALSE(manager.TrySilentLogin().Result());
    EXPECT_FALSE(WasLogged("静默登录"));
    const std::optional<TapTapAccount> account = LogIn();
    ASSERT_TRUE(account);
    EXPECT_FALSE(account->openId.empty());
    EXPECT_FALSE(account->unionId.empty());
    EXPECT_TRUE(WasLogged("[TapTapSDKManager] 登录成功: " + account->name));
    EXPECT_TRUE(manager.IsLoggedIn());

    Relaunch();
    EXPECT_TRUE(Made().TrySilentLogin().Result());
    EXPECT_EQ(Made().CurrentAccount()->openId, account->openId);
    EXPECT_TRUE(WasLogged("[TapTapSDKManager] 静默登录成功: " + account->name));

    // Logging out forgets the session, not the account: the next login is the same player.
    Made().Logout();
    EXPECT_FALSE(Made().IsLoggedIn());
    Relaunch();
    EXPECT_FALSE(Made().TrySilentLogin().Result());
    EXPECT_EQ(LogIn()->openId, account->openId);

    EXPECT_FALSE(WasLogged("Rb7QmXk2WdTe9LgNc4HsFv8PjYa3UoKz6BtEn1Gw"));
}

TEST_F(TapTapSDKManagerTest, ADamagedAccountFileIsKeptAsideAndTheLoginMakesANewAccount)
{
    const Path file = UserFolders::Data() / "store_account.json";
    // The JSON breaks off in the middle. The silent login fails on it with a warning, and once the
    // next login is through, the damaged text lies unchanged beside the account file, under the
    // same name with .bad added.
    Files::Write(file, "{\"account\": [");
    EXPECT_FALSE(Made().TrySilentLogin().Result());
    EXPECT_TRUE(WasLogged("[TapTapSDKManager] 静默登录失败: "));
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Files::Read(file.string() + ".bad"), "{\"account\": [");
    // The new account was written in the damaged one's place, so the next launch finds it
    // silently.
    Relaunch();
    EXPECT_TRUE(Made().TrySilentLogin().Result());
}

TEST_F(TapTapSDKManagerTest, EachComplianceCodeHasItsOwnEffect)
{
    // What a code has to bring about: whether it grants the pass and whether it ends the session.
    // Of the six codes below, 500 grants the pass, 1001 ends the session and the other four do
    // neither.
    struct Case {
        int code;
        bool passed;
        bool loggedOut;
    };
    for (const Case& each : {Case{500, true, false}, Case{1000, false, false}, Case{1001, false, true},
                             Case{1030, false, false}, Case{1050, false, false}, Case{9002, false, false}}) {
        SCOPED_TRACE(each.code);
        // Each code gets a launch of its own, so that the pass granted by 500 can't be taken for
        // the answer to 1000.
        Relaunch();
        setenv(codeVariable, std::to_string(each.code).c_str(), 1);
        TapTapSDKManager& manager = Made();
        Object listener;
        std::vector<std::string> heard;
        // Each listener writes down the manager's state at the moment it is called, so the list
        // shows the order of the events and also what was already true at each of them.
        manager.OnComplianceCallback.Add(&listener, [&](int code, const std::string&) {
            heard.push_back(fmt::format("code {} passed {}", code, manager.IsCompliancePassed()));
        });
        manager.OnCompliancePassed.Add(
            &listener, [&] { heard.push_back(fmt::format("passed {}", manager.IsCompliancePassed())); });
        manager.OnSwitchAccount.Add(
            &listener, [&] { heard.push_back(fmt::format("switch, logged in {}", manager.IsLoggedIn())); });
        ASSERT_TRUE(LogIn());
        EXPECT_TRUE(manager.StartCompliance());
        EXPECT_TRUE(WasLogged("[TapTapSDKManager] 启动防沉迷验证: userId=" + manager.CurrentAccount()->unionId));
        // Nothing may be heard inside StartCompliance itself; the answer comes with the next step.
        EXPECT_TRUE(heard.empty());
        Step();

        // The general callback comes first and sees no pass yet, even for 500. The list for 500 is
        // "code 500 passed false", "passed true", and for 1001 it is "code 1001 passed false",
        // "switch, logged in false".
        std::vector<std::string> expected = {fmt::format("code {} passed false", each.code)};
        if (each.passed)
            expected.push_back("passed true");
        if (each.loggedOut)
            expected.push_back("switch, logged in false");
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(manager.IsCompliancePassed(), each.passed);
        EXPECT_EQ(manager.IsLoggedIn(), !each.loggedOut);
        EXPECT_TRUE(WasLogged(fmt::format("[TapTapSDKManager] 防沉迷回调: code={}, message=", each.code)));
    }
}

TEST_F(TapTapSDKManagerTest, AnUnlistedCodeKeepsThePassAndAnEndedCheckReportsNothing)
{
    TapTapSDKManager& manager = Made();
    ASSERT_TRUE(LogIn());
    manager.StartCompliance();
    Step();
    ASSERT_TRUE(manager.IsCompliancePassed());

    setenv(codeVariable, "777", 1);
    Object listener;
    std::vector<int> codes;
    manager.OnComplianceCallback.Add(&listener, [&](int code, const std::string&) { codes.push_back(code); });
    manager.StartCompliance();
    // Starting a new check takes back the earlier pass at once, before there is an answer. The
    // code 777 then reaches the callback but doesn't grant the pass again.
    EXPECT_FALSE(manager.IsCompliancePassed());
    Step();
    EXPECT_EQ(codes, std::vector{777});
    EXPECT_FALSE(manager.IsCompliancePassed());

    setenv(codeVariable, "500", 1);
    manager.StartCompliance();
    // The check ends before the frame that would bring its answer, so 500 is dropped: the callback
    // isn't called and no pass is granted.
    manager.ExitCompliance();
    Step();
    EXPECT_EQ(codes, std::vector{777});
    EXPECT_FALSE(manager.IsCompliancePassed());
}

TEST_F(TapTapSDKManagerTest, StoreFailuresAreLoggedAndMadeNeutral)
{
    // Set-up fails: the manager stays, uninitialised; updates only warn, logins still reach the store.
    setenv(failureVariable, "init", 1);
    TapTapSDKManager& manager = Made();
    ExpectError("[TapTapSDKManager] SDK初始化失败: the desktop store was set to fail at init");
    EXPECT_FALSE(manager.IsInitialized());
    // A failed set-up doesn't make AutoCreate build a second manager.
    TapTapSDKManager::AutoCreate();
    EXPECT_EQ(TapTapSDKManager::Instance(), &manager);
    manager.CheckForceUpdate();
    EXPECT_TRUE(WasLogged("[TapTapSDKManager] SDK未初始化，无法检查更新"));
    EXPECT_FALSE(WasLogged("已发起强制更新检查"));
    const std::optional<TapTapAccount> account = LogIn();
    ASSERT_TRUE(account);

    // The variable holds one operation at a time, so each new value also lifts the failure set
    // before it.
    setenv(failureVariable, "silent_login", 1);
    EXPECT_FALSE(manager.TrySilentLogin().Result());
    EXPECT_TRUE(WasLogged("[TapTapSDKManager] 静默登录失败: the desktop store was set to fail at silent_login"));

    setenv(failureVariable, "login", 1);
    EXPECT_FALSE(LogIn());
    ExpectError("[TapTapSDKManager] 登录失败: ");
    // A failed login leaves the account that was current before it.
    EXPECT_EQ(manager.CurrentAccount()->openId, account->openId);

    setenv(failureVariable, "logout", 1);
    manager.Logout();
    ExpectError("[TapTapSDKManager] 退出登录失败: ");
    // A failed logout leaves the session standing, so the player counts as logged in until a later
    // logout succeeds.
    EXPECT_TRUE(manager.IsLoggedIn());

    setenv(failureVariable, "compliance", 1);
    EXPECT_FALSE(manager.StartCompliance()) << "no answer will come";
    ExpectError("[TapTapSDKManager] 启动防沉迷验证失败: ");

    setenv(failureVariable, "age_range", 1);
    // For these two queries a failure shows in the returned value as well: -1 for the age range
    // and 0 for the remaining time.
    EXPECT_EQ(manager.GetAgeRange().Result(), -1);
    ExpectError("[TapTapSDKManager] 获取年龄段失败: ");
    setenv(failureVariable, "remaining_time", 1);
    EXPECT_EQ(manager.GetRemainingTime().Result(), 0);
    ExpectError("[TapTapSDKManager] 获取剩余时间失败: ");

    unsetenv(failureVariable);
    setenv(cancelVariable, "1", 1);
    // Cancelling isn't treated as an error: no account comes back, no error line is expected and
    // the current account stays.
    EXPECT_FALSE(LogIn());
    EXPECT_EQ(manager.CurrentAccount()->openId, account->openId);
    manager.Logout();
    EXPECT_FALSE(manager.IsLoggedIn());
    // The failure variable is already cleared, so this refusal comes from the missing account and
    // not from the store.
    EXPECT_FALSE(manager.StartCompliance());
    ExpectError("[TapTapSDKManager] 请先登录后再启动防沉迷验证");
}

TEST_F(TapTapSDKManagerTest, TheUpdateChecksAndThePromptGoThroughTheStore)
{
    TapTapSDKManager& manager = Made();
    manager.CheckForceUpdate();
    EXPECT_TRUE(WasLogged("[TapTapSDKManager] 已发起强制更新检查"));

    int cancelled = 0;
    manager.UpdateGame([&] { ++cancelled; });
    EXPECT_TRUE(WasLogged("[TapTapSDKManager] 已触发更新唤起"));
    Step();
    // The store answers the prompt as cancelled, and by the end of one step the callback must have
    // run exactly once.
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(WasLogged("[TapTapSDKManager] 用户取消更新"));

    setenv(failureVariable, "update", 1);
    manager.CheckForceUpdate();
    ExpectError("[TapTapSDKManager] 检查更新失败: ");
    // The cancel callback may be left out.
    manager.UpdateGame();
    ExpectError("[TapTapSDKManager] 触发更新失败: ");
}

TEST_F(TapTapSDKManagerTest, AgreementsAreAcceptedOnlyByAOneAndOutliveTheLaunch)
{
    // A stored 2 shows that the value is compared with 1 and not merely with zero.
    Preferences::SetInt(TapTapSDKManager::KEY_AGREED_USER_AGREEMENT, 2);
    EXPECT_FALSE(TapTapSDKManager::HasAgreedUserAgreement());
    TapTapSDKManager::SetAgreedUserAgreement();
    // The user agreement alone isn't enough for all agreements to count as accepted.
    EXPECT_FALSE(TapTapSDKManager::HasAgreedAllAgreements());
    TapTapSDKManager::SetAgreedPrivacyPolicy();
    TapTapSDKManager::SetAgreedPrivacy();
    // The login switch has a key of its own, and clearing the agreements has to remove that key
    // too.
    Preferences::SetInt(TapTapSDKManager::KEY_LOGIN_TOGGLE_AGREED, 1);

    Relaunch();
    EXPECT_TRUE(TapTapSDKManager::HasAgreedAllAgreements());
    EXPECT_TRUE(TapTapSDKManager::HasAgreedPrivacy());

    TapTapSDKManager::ClearAllAgreements();
    // Relaunching shows that the clearing reached the stored preferences and not only the running
    // game.
    Relaunch();
    EXPECT_FALSE(TapTapSDKManager::HasAgreedUserAgreement());
    EXPECT_FALSE(TapTapSDKManager::HasAgreedPrivacyPolicy());
    EXPECT_FALSE(TapTapSDKManager::HasAgreedPrivacy());
    EXPECT_FALSE(Preferences::HasKey(TapTapSDKManager::KEY_LOGIN_TOGGLE_AGREED));
}

} // namespace
} // namespace ringpath::game
