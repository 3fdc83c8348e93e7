#include "sdk/ads/DesktopAdService.h"

#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "sdk/ads/DesktopAdOverlay.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace ringpath::sdk {
namespace {

constexpr const char* failureVariable = "RINGPATH_ADS_DESKTOP_FAILURE";
const std::string placement = "b41c7e09ad25f6";

class DesktopAdServiceTest : public EngineTest {
protected:
    // Unset here so that a chosen failure does not reach the next test in the same process, even
    // when an assertion ends this one early.
    ~DesktopAdServiceTest() override { unsetenv(failureVariable); }

    /// A set-up service whose events are written down as they arrive.
    void SetUpService()
    {
        service.InitSdk("a2e7bd51f9c3a8", "c3fb5990dd6fd13b0c8de752cbddc03d");
        // Builds a callback for one event. The name is captured by value, because the returned
        // lambda outlives the parameter.
        const auto note = [this](std::string name) {
            return [this, name](const std::string& where) { heard.push_back(name + " " + where); };
        };
        const auto noteFailure = [this](std::string name) {
            return [this, name](const std::string& where, const std::string& code, const std::string& message) {
                heard.push_back(name + " " + where + " " + code + " " + message);
            };
        };
        service.SetEvents({.onAdLoad = note("loaded"),
                           .onAdLoadFailure = noteFailure("load failed"),
                           .onAdVideoStart = note("started"),
                           .onAdVideoEnd = note("ended"),
                           .onAdVideoFailure = noteFailure("failed"),
                           .onAdClick = note("clicked"),
                           .onReward = note("reward"),
                           .onAdVideoClose = note("closed")});
        service.AddAutoLoadPlacements({placement});
    }

    static Ref<DesktopAdOverlay> Overlay() { return World::Find<DesktopAdOverlay>(); }

    DesktopAdService service;
    std::vector<std::string> heard;
};

TEST_F(DesktopAdServiceTest, TheOverlayCountsDownAndThenGrantsTheReward)
{
    SetUpService();
    // Asking for the ad does not load it on the spot: there is no event and no readiness until the
    // next step.
    EXPECT_FALSE(service.IsAutoAdReady(placement));
    EXPECT_TRUE(heard.empty());
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{"loaded " + placement});
    ASSERT_TRUE(service.IsAutoAdReady(placement));
    EXPECT_FALSE(service.IsAutoAdReady("b000000000000"));

    heard.clear();
    service.ShowAutoAd(placement);
    // Showing uses up the loaded ad at once, before the overlay appears.
    EXPECT_FALSE(service.IsAutoAdReady(placement));
    Step();
    const Ref<DesktopAdOverlay> overlay = Overlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->countdownText->GetText(), "3 秒后获得奖励");
    EXPECT_EQ(heard, std::vector<std::string>{"started " + placement});

    // About half a second of the three is left, and the text rounds it up to 1.
    StepSeconds(2.5f);
    EXPECT_EQ(overlay->countdownText->GetText(), "1 秒后获得奖励");
    EXPECT_EQ(heard.size(), 1u);
    // Brings the total to about 3.1 seconds, past the end of the countdown. The reward comes after
    // the end of the video and before the close.
    StepSeconds(0.6f);
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"started " + placement, "ended " + placement, "reward " + placement,
                                               "closed " + placement}));
    EXPECT_FALSE(Overlay());
    // The placement can be shown again with no new request from the caller.
    EXPECT_TRUE(service.IsAutoAdReady(placement));
}

TEST_F(DesktopAdServiceTest, ClosingTheOverlayEarlyGrantsNothing)
{
    SetUpService();
    Step();
    service.ShowAutoAd(placement);
    Step();
    // Drops the started event, so that what follows is the effect of the early close alone.
    heard.clear();
    StepSeconds(1);
    ASSERT_TRUE(Overlay());
    Overlay()->OnCloseClick();
    Step(2);
    EXPECT_EQ(heard, std::vector<std::string>{"closed " + placement});
    EXPECT_FALSE(Overlay());
    // Waits longer than the whole countdown, to show that no reward turns up late.
    StepSeconds(3);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(DesktopAdServiceTest, EachFailureSettingFailsItsOwnStep)
{
    setenv(failureVariable, "init", 1);
    EXPECT_THROW(service.InitSdk("a2e7bd51f9c3a8", "key"), std::exception);

    // The same service is set up again after the failed start, now with loading as the step that
    // fails.
    setenv(failureVariable, "load", 1);
    SetUpService();
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{"load failed " + placement + " -1 没有连接广告网络"});
    EXPECT_FALSE(service.IsAutoAdReady(placement));

    setenv(failureVariable, "show", 1);
    // A separate service with a shorter set of callbacks, which gets its placement without a call
    // to InitSdk.
    DesktopAdService other;
    other.SetEvents({.onAdLoad = [&](const std::string&) { heard.push_back("loaded"); },
                     .onAdVideoFailure = [&](const std::string&, const std::string&,
                                             const std::string& message) { heard.push_back("failed " + message); },
                     .onAdVideoClose = [&](const std::string&) { heard.push_back("closed"); }});
    other.AddAutoLoadPlacements({placement});
    Step();
    heard.clear();
    other.ShowAutoAd(placement);
    Step();
    // A failed show still ends with closed, so a caller that waits for the close is not left
    // hanging.
    EXPECT_EQ(heard, (std::vector<std::string>{"failed 没有连接广告网络", "closed"}));
    EXPECT_FALSE(Overlay());
}

} // namespace
} // namespace ringpath::sdk
