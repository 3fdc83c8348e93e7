/*
 * Redeems a gift code over HTTP and grants what the answer lists. Redeem turns away an empty or
 * already recorded code, then RedeemAsync signs and posts the request and passes the parsed answer
 * to HandleResult or HandleFailure by the HTTP outcome. A success grants the rewards and records
 * the code in CrossSavePrefs before the caller and the event's listeners hear of it. The single
 * instance is held in the Store and guarded by the component's create and destroy steps.
 */
#include "game/cdk/CDKRedeemSystem.h"

#include "engine/codec/Digest.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"
#include "engine/scene/Node.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/save/CrossSavePrefs.h"
#include "game/startup/TapTapSDKManager.h"
#include "sdk/ServiceSettings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace ringpath::game {
namespace {

constexpr std::string_view nonceAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view cardText = "每日免广卡";
// Two reward names stand for the same card; the player is shown the second one for either.
constexpr std::array cardNames{std::string_view("每日广告卡"), cardText};
constexpr std::string_view networkFailure = "网络连接失败，请检查网络后重试";
constexpr std::string_view networkEvent = "网络错误";
// The floor to which a granted card lifts the stored ad total.
constexpr int cardThreshold = 30;
constexpr int adFreeDailyCount = 2;

// The array's size must equal the number of rows. A larger size would add entries with code 0 and
// no text, and ErrorText(0) would then find an empty text instead of the fallback.
constexpr std::array<std::pair<int, std::string_view>, 10> errorTexts{{
    {100001, "兑换码格式错误"},
    {100005, "参数错误"},
    {100006, "兑换码次数已达上限"},
    {100008, "兑换码已过期"},
    {100009, "活动暂未开放"},
    {100016, "无效的兑换码"},
    {100017, "您的兑换次数已达上限"},
    {100018, "该兑换码无法使用"},
    {100025, "兑换码已被使用"},
    {500001, "服务器故障，请稍后再试"},
}};

struct Process {
    Ref<CDKRedeemSystem> singleton;
};

// Callbacks are optional: an empty one is skipped.
void Report(const CDKRedeemSystem::Callback& callback, const std::string& text)
{
    if (callback)
        callback(text);
}

/// None when the body is not a JSON object; the reason is worded here, so that no part of the body reaches the log.
std::optional<CDKRedeemSystem::CDKRedeemResponse> Parse(const std::string& body, std::string& reason)
{
    // Parsing and conversion may both throw; either ends here as an empty answer, so a broken body
    // cannot end the redeeming coroutine before a callback is called.
    try {
        const Data data = ParseJson(body);
        if (!data.IsMap()) {
            reason = "the answer is not an object";
            return std::nullopt;
        }
        return FromData<CDKRedeemSystem::CDKRedeemResponse>(data);
    } catch (const std::exception&) {
        reason = "the answer is not well-formed JSON of the expected shape";
        return std::nullopt;
    }
}

std::string CharacterId()
{
    const TapTapSDKManager* store = TapTapSDKManager::Instance();
    // The login test has to come first, since the account is dereferenced right after it. An empty
    // result tells RedeemAsync that no player is logged in.
    if (!store || !store->IsLoggedIn())
        return {};
    const TapTapAccount& account = *store->CurrentAccount();
    return account.openId.empty() ? account.unionId : account.openId;
}

} // namespace

RINGPATH_REGISTER(CDKRedeemSystem)

Ref<CDKRedeemSystem> CDKRedeemSystem::Instance()
{
    return Store::Get<Process>().singleton;
}

void CDKRedeemSystem::AutoCreate()
{
    if (Instance())
        return;
    Node::CreateKept<CDKRedeemSystem>("CDKRedeemSystem");
}

void CDKRedeemSystem::OnCreate()
{
    Process& state = Store::Get<Process>();
    if (state.singleton && state.singleton != this) {
        // A second instance removes its own node and leaves the slot to the first one.
        GetNode()->Destroy();
        return;
    }
    state.singleton = this;
}

void CDKRedeemSystem::OnStart()
{
    if (Instance() == this)
        GetNode()->KeepAcrossScenes();
}

void CDKRedeemSystem::OnDestroy()
{
    Process& state = Store::Get<Process>();
    // A duplicate that is being destroyed must not clear the slot, which still belongs to the
    // first instance.
    if (state.singleton == this)
        state.singleton = nullptr;
}

std::string CDKRedeemSystem::ApiUrl()
{
    std::string base = sdk::ServiceSettings::Text("cdk.base_url");
    if (base.empty())
        return {};
    // API_PATH starts with a slash, so those at the end of the base are removed to keep the joined
    // address from having two in a row.
    while (base.ends_with('/'))
        base.pop_back();
    return base + std::string(API_PATH);
}

bool CDKRedeemSystem::IsCodeRedeemed(std::string_view code)
{
    const std::string redeemed = CrossSavePrefs::GetString(PREFS_REDEEMED_CODES);
    // Codes are stored one after another in brackets, as "[AAA][BBB]". The brackets make the
    // search match whole codes: "AA" is not found in "[AAA]".
    return redeemed.find("[" + std::string(code) + "]") != std::string::npos;
}

std::string CDKRedeemSystem::GenerateNonceStr(int length)
{
    std::string nonce;
    for (int index = 0; index < length; ++index)
        nonce += nonceAlphabet[Rng::Range(0, static_cast<int>(nonceAlphabet.size()))];
    return nonce;
}

std::string CDKRedeemSystem::Sign(std::int64_t timestamp, std::string_view nonce, std::string_view clientId)
{
    // The parts are joined without separators, so their order matters: timestamp 100, nonce "AB"
    // and client "xy" are hashed as "100ABxy".
    return ToHex(Digest::Sha1(std::to_string(timestamp) + std::string(nonce) + std::string(clientId)));
}

std::string CDKRedeemSystem::ErrorText(int code)
{
    const auto* found = std::ranges::find(errorTexts, code, &std::pair<int, std::string_view>::first);
    if (found != errorTexts.end())
        return std::string(found->second);
    // A code outside the table keeps its number in the text, so the player can still report it.
    // This also covers an answer that denies success with code 0.
    return fmt::format("兑换失败 (错误码: {})", code);
}

void CDKRedeemSystem::Redeem(std::string giftCode, Callback onSuccess, Callback onFailed)
{
    if (giftCode.empty()) {
        Report(onFailed, "请输入兑换码");
        return;
    }
    // The trimmed code is the one that is looked up, sent and later recorded, so spaces around the
    // same code do not make it a new one.
    std::string code = Text::Trim(giftCode);
    if (IsCodeRedeemed(code)) {
        Report(onFailed, "该兑换码已使用过");
        return;
    }
    RedeemAsync(std::move(code), std::move(onSuccess), std::move(onFailed));
}

// The parameters are taken by value because the coroutine outlives the call to Redeem; references
// to the caller's strings or callbacks could dangle after the wait.
Task CDKRedeemSystem::RedeemAsync(std::string code, Callback onSuccess, Callback onFailed)
{
    const std::string characterId = CharacterId();
    if (characterId.empty()) {
        Report(onFailed, "请先登录TapTap账号");
        co_return;
    }
    const std::string clientId = sdk::ServiceSettings::Text("store.client_id");
    const std::string nonce = sdk::ServiceSettings::Text("cdk.nonce");
    // The service reads the timestamp as a 32-bit number.
    const auto timestamp = static_cast<std::int32_t>(WallClock::UnixSeconds());

    // The signature is made from the same timestamp, nonce and client ID that stand in the body.
    // Changing one of them after signing would make the two disagree.
    const CDKRedeemRequest request{.client_id = clientId,
                                   .gift_code = code,
                                   .character_id = characterId,
                                   .nonce_str = nonce,
                                   .timestamp = timestamp,
                                   .sign = Sign(timestamp, nonce, clientId)};
    // The code, the body and the answer stay out of the log: they carry the shared nonce and signatures.
    Log::Info("[CDKRedeemSystem] 发起兑换请求");

    const std::string url = ApiUrl();
    if (url.empty()) {
        Log::Warning("[CDKRedeemSystem] API request failed: no gift-service address is set");
        HandleFailure(std::nullopt, onFailed);
        co_return;
    }
    const HttpResponse response =
        co_await Http::Post({.url = url, .headers = {{"Content-Type", "application/json"}}, .body = ToJson(request)});
    std::string reason;
    // The body is parsed whatever the HTTP status, because a refused request may still carry a
    // result code that HandleFailure can word for the player.
    const std::optional<CDKRedeemResponse> answer = Parse(response.body, reason);
    Log::Info("[CDKRedeemSystem] 响应: HTTP {}, code={}", response.status,
              answer ? std::to_string(answer->error) : std::string("none"));
    if (response.Succeeded()) {
        Log::Info("[CDKRedeemSystem] API request succeeded");
        HandleResult(code, answer, reason, onSuccess, onFailed);
    } else {
        Log::Warning("[CDKRedeemSystem] API request failed: {}", response.error);
        HandleFailure(answer, onFailed);
    }
}

void CDKRedeemSystem::HandleResult(const std::string& code, const std::optional<CDKRedeemResponse>& answer,
                                   const std::string& reason, const Callback& onSuccess, const Callback& onFailed)
{
    if (!answer) {
        Log::Error("[CDKRedeemSystem] 解析响应失败: {}", reason);
        Report(onFailed, "服务器响应异常");
        return;
    }
    // Both signs of success are required: a set flag with a nonzero code is a failure, and so is
    // code 0 without the flag.
    if (!answer->success || answer->error != 0) {
        const std::string text = ErrorText(answer->error);
        Log::Warning("[CDKRedeemSystem] 兑换失败: {} (code={})", text, answer->error);
        Fail(onFailed, text, text);
        return;
    }
    const std::string rewards = GrantRewards(answer->content_obj);
    // The code is recorded and saved before the callback runs, so a listener that asks
    // IsCodeRedeemed already gets true. Failures never reach this line, and a refused code can be
    // tried again.
    CrossSavePrefs::SetString(PREFS_REDEEMED_CODES, CrossSavePrefs::GetString(PREFS_REDEEMED_CODES) + "[" + code + "]");
    CrossSavePrefs::Save();
    Log::Info("[CDKRedeemSystem] 兑换成功: {}", rewards);
    Report(onSuccess, rewards);
    OnRedeemSuccess.RaiseGuarded(rewards);
}

void CDKRedeemSystem::HandleFailure(const std::optional<CDKRedeemResponse>& answer, const Callback& onFailed)
{
    // An empty body parses as nothing, so it lands here too.
    if (!answer) {
        // The caller gets the full advice to check the connection, the event's listeners a short
        // label.
        Fail(onFailed, std::string(networkFailure), std::string(networkEvent));
        return;
    }
    const std::string text = ErrorText(answer->error);
    Log::Warning("[CDKRedeemSystem] 兑换失败: {} (code={})", text, answer->error);
    Fail(onFailed, text, text);
}

// The caller's own callback comes first, then the event. Refusals that are reported without this
// method, such as a missing login, reach the callback alone.
void CDKRedeemSystem::Fail(const Callback& onFailed, const std::string& text, const std::string& eventText)
{
    Report(onFailed, text);
    OnRedeemFailed.RaiseGuarded(eventText);
}

// Unknown rewards are logged and named to the player, but nothing is granted for them. The number
// of a reward is not read: each card entry leads to one grant.
std::string CDKRedeemSystem::GrantRewards(const std::vector<CDKRewardConfig>& rewards)
{
    std::vector<std::string> names;
    for (const CDKRewardConfig& reward : rewards) {
        if (std::ranges::find(cardNames, reward.name) != cardNames.end()) {
            GrantDailyAdCard();
            names.emplace_back(cardText);
        } else {
            Log::Warning("[CDKRedeemSystem] 未知奖励类型: {}", reward.name);
            // A reward without a name has nothing to show the player.
            if (!Text::IsBlank(reward.name))
                names.push_back(reward.name);
        }
    }
    // An empty list of names still gives a text, so the success message is never blank.
    return names.empty() ? "奖励已发放" : Text::Join(names, "、");
}

void CDKRedeemSystem::GrantDailyAdCard()
{
    const std::string today = WallClock::Now().ToString("yyyyMMdd");
    // The total is raised, never lowered: 12 becomes 30, while 45 stays 45.
    CrossSavePrefs::SetInt("AdUnlock_TotalAds", std::max(CrossSavePrefs::GetInt("AdUnlock_TotalAds"), cardThreshold));
    CrossSavePrefs::SetInt("AdUnlock_AdFree", 1);
    // The first unlock date is kept when a later card is granted.
    if (CrossSavePrefs::GetString("AdUnlock_AdFreeUnlockDate").empty())
        CrossSavePrefs::SetString("AdUnlock_AdFreeUnlockDate", today);
    CrossSavePrefs::SetString("AdUnlock_DailyAdDate", today);
    // The day's count is set, not added to, so a second card on the same day leaves the same
    // stored values.
    CrossSavePrefs::SetInt("AdUnlock_DailyAdCount", adFreeDailyCount);
    CrossSavePrefs::Save();
    // A running ad system is told after the values are stored and saved, so it finds the new ones
    // when it syncs.
    if (AdUnlockSystem* system = AdUnlockSystem::Instance())
        system->SyncFromPlayerPrefs();
    Log::Info("[CDKRedeemSystem] 已发放每日广告卡，解锁免广卡并激活当天免广！");
}

} // namespace ringpath::game
