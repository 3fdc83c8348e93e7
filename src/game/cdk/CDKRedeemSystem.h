#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

/// Redeems gift codes with the outside gift-code service: a signed HTTPS request, the answer's result code turned
/// into a text for the player, the rewards it knows granted, and every redeemed code remembered in the cross-slot
/// store so that it is never sent twice from this installation. One instance a process, on a node of its own.
class CDKRedeemSystem : public Component {
public:
    using Callback = std::function<void(const std::string&)>;

    /// The service's path under the base address of the "cdk.base_url" setting.
    static constexpr std::string_view API_PATH = "/api/v1.0/cdk/game/submit-simple";
    static constexpr std::string_view PREFS_REDEEMED_CODES = "CDK_RedeemedCodes";

    /// The request body, whose members the service expects in this order.
    struct CDKRedeemRequest {
        std::string client_id;
        std::string gift_code;
        std::string character_id;
        std::string nonce_str;
        std::int64_t timestamp = 0;
        std::string sign;
        RINGPATH_RECORD(CDKRedeemRequest, client_id, gift_code, character_id, nonce_str, timestamp, sign)
    };

    struct CDKRewardConfig {
        std::string name;
        int number = 0;
        RINGPATH_RECORD(CDKRewardConfig, name, number)
    };

    struct CDKRedeemResponse {
        std::string activity_id;
        std::string nonce_str;
        std::int64_t timestamp = 0;
        std::string content;
        std::vector<CDKRewardConfig> content_obj;
        std::string sign;
        std::string c_sign;
        int error = 0;
        bool success = false;
        RINGPATH_RECORD(CDKRedeemResponse, activity_id, nonce_str, timestamp, content, content_obj, sign, c_sign, error,
                        success)
    };

    /// None until one is created.
    static Ref<CDKRedeemSystem> Instance();
    /// Makes the system on a node named after it, kept across scenes, unless it exists.
    static void AutoCreate();

    /// The full endpoint; empty when no base address is set.
    static std::string ApiUrl();
    /// Exactly one of the callbacks is called, never before this returns when a request is sent.
    void Redeem(std::string giftCode, Callback onSuccess = nullptr, Callback onFailed = nullptr);
    static bool IsCodeRedeemed(std::string_view code);
    static std::string GenerateNonceStr(int length);

    /// The SHA-1 of the timestamp's digits, the nonce and the client ID, in lower-case hex.
    static std::string Sign(std::int64_t timestamp, std::string_view nonce, std::string_view clientId);
    /// The player's text for a result code of the service.
    static std::string ErrorText(int code);

    Event<const std::string&> OnRedeemSuccess;
    Event<const std::string&> OnRedeemFailed;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Task RedeemAsync(std::string code, Callback onSuccess, Callback onFailed);
    /// `reason` says why the answer could not be read, when it could not.
    void HandleResult(const std::string& code, const std::optional<CDKRedeemResponse>& answer,
                      const std::string& reason, const Callback& onSuccess, const Callback& onFailed);
    void HandleFailure(const std::optional<CDKRedeemResponse>& answer, const Callback& onFailed);
    void Fail(const Callback& onFailed, const std::string& text, const std::string& eventText);
    /// The reward text.
    static std::string GrantRewards(const std::vector<CDKRewardConfig>& rewards);
    static void GrantDailyAdCard();

    RINGPATH_FIELDS(CDKRedeemSystem, Component)
};

} // namespace ringpath::game
