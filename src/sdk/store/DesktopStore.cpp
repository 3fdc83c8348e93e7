#include "sdk/store/DesktopStore.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserFolders.h"
#include "sdk/ServiceSettings.h"

namespace ringpath::sdk {
namespace {

/// The local account and whether it is logged in; the account outlives a logout, so the next login is the same one.
struct AccountFile {
    StoreAccount account;
    bool loggedIn = false;
    RINGPATH_RECORD(AccountFile, account, loggedIn)
};

Path AccountPath()
{
    return UserFolders::Data() / "store_account.json";
}

std::optional<AccountFile> ReadAccount()
{
    const std::optional<std::string> text = Files::ReadIfExists(AccountPath());
    return text ? std::optional(FromJson<AccountFile>(*text)) : std::nullopt;
}

/// A damaged file is set aside, not overwritten, and the login makes a new account.
AccountFile ReadAccountForLogin()
{
    try {
        return ReadAccount().value_or(AccountFile{});
    } catch (const FormatError&) {
        Files::SetAside(AccountPath());
        return {};
    }
}

void WriteAccount(const AccountFile& file)
{
    Files::Write(AccountPath(), ToJson(file, JsonStyle::Indented));
}

/// Throws when the settings ask this operation to fail.
void FailIfAsked(std::string_view operation)
{
    if (ServiceSettings::Text("store.desktop.failure") == operation)
        throw Error(fmt::format("the desktop store was set to fail at {}", operation));
}

std::string MessageFor(int code)
{
    switch (code) {
    case 500: return "本地账号，无需实名认证";
    case 1000: return "已退出防沉迷流程";
    case 1001: return "请求切换账号";
    case 1030: return "当前为宵禁时段";
    case 1050: return "今日游戏时长已用完";
    case 9002: return "实名认证未完成";
    default: return "桌面版设定的结果";
    }
}

} // namespace

/// The registered callback, and a count of checks so that the result of one that was ended is dropped.
struct DesktopStore::Compliance {
    ComplianceCallback callback;
    int run = 0;
};

DesktopStore::DesktopStore() : compliance(std::make_shared<Compliance>()) {}

DesktopStore::~DesktopStore()
{
    compliance->callback = nullptr;
}

void DesktopStore::Init(const StoreOptions& options)
{
    FailIfAsked("init");
    if (options.clientId.empty() || options.clientToken.empty())
        throw Error("the store needs a client ID and a client token");
}

TaskOf<std::optional<StoreAccount>> DesktopStore::GetCurrentAccount()
{
    FailIfAsked("silent_login");
    const std::optional<AccountFile> file = ReadAccount();
    co_return file && file->loggedIn ? std::optional(file->account) : std::nullopt;
}

TaskOf<std::optional<StoreAccount>> DesktopStore::LoginWithScopes(std::vector<std::string>)
{
    FailIfAsked("login");
    if (ServiceSettings::Int("store.desktop.cancel_login", 0) != 0)
        co_return std::nullopt;
    AccountFile file = ReadAccountForLogin();
    if (file.account.openId.empty()) {
        const std::string id = Rng::UniqueId();
        file.account = {.openId = "local-" + id, .unionId = "local-union-" + id, .name = "本机玩家" + id.substr(0, 4)};
    }
    file.loggedIn = true;
    // A full disk or a folder that cannot be written keeps no one from playing: the login is asked for again next time.
    try {
        WriteAccount(file);
    } catch (const FileError& error) {
        Log::Warning("The local account is not remembered: {}", error.what());
    }
    co_return file.account;
}

void DesktopStore::Logout()
{
    FailIfAsked("logout");
    if (std::optional<AccountFile> file = ReadAccount(); file && file->loggedIn) {
        file->loggedIn = false;
        WriteAccount(*file);
    }
}

void DesktopStore::RegisterComplianceCallback(ComplianceCallback callback)
{
    compliance->callback = std::move(callback);
}

void DesktopStore::StartCompliance(const std::string&)
{
    FailIfAsked("compliance");
    const int code = ServiceSettings::Int("store.desktop.compliance_code", 500);
    // The real check answers later, from its own screens; so does this one, at the next frame.
    MainThreadQueue::Get()->Post([state = compliance, run = ++compliance->run, code] {
        if (state->run == run && state->callback)
            state->callback(code, MessageFor(code));
    });
}

void DesktopStore::ExitCompliance()
{
    FailIfAsked("exit_compliance");
    ++compliance->run;
}

TaskOf<int> DesktopStore::GetAgeRange()
{
    FailIfAsked("age_range");
    co_return ServiceSettings::Int("store.desktop.age_range", 18);
}

TaskOf<int> DesktopStore::GetRemainingTime()
{
    FailIfAsked("remaining_time");
    co_return ServiceSettings::Int("store.desktop.remaining_time", 0);
}

void DesktopStore::CheckForceUpdate()
{
    FailIfAsked("update");
}

void DesktopStore::UpdateGame(std::function<void()> onCancel)
{
    FailIfAsked("update");
    // There is nothing newer to install, so the prompt closes as if the player had cancelled it.
    if (onCancel)
        MainThreadQueue::Get()->Post(std::move(onCancel));
}

std::unique_ptr<StoreService> StoreService::Create()
{
    return std::make_unique<DesktopStore>();
}

} // namespace ringpath::sdk
