/*
 * Checks where a service setting takes its value from: an environment variable first, then
 * services.yaml, then the fallback the caller passes.
 */
#include "sdk/ServiceSettings.h"

#include "support/EngineTest.h"

#include <cstdlib>

namespace ringpath::sdk {
namespace {

struct ServiceSettingsTest : EngineTest {
    // The environment belongs to the process and outlasts a test. Clearing it here also works
    // after a failed assertion.
    ~ServiceSettingsTest() override { unsetenv("RINGPATH_STORE_DESKTOP_AGE_RANGE"); }
};

TEST_F(ServiceSettingsTest, TheEnvironmentOverridesTheFileWhichOverridesTheFallback)
{
    AddContent("services.yaml", "asset: ServiceSettingsFile\nvalues:\n  store.client_id: fromfile\n"
                                "  store.desktop.age_range: twelve\n");
    EXPECT_EQ(ServiceSettings::Text("store.client_id", "fallback"), "fromfile");
    EXPECT_EQ(ServiceSettings::Text("store.client_token", "fallback"), "fallback");
    // store is a group of settings and has no text of its own.
    EXPECT_EQ(ServiceSettings::Text("store", "fallback"), "fallback");

    // twelve is no number, so 7 is returned. The log names the setting but leaves out its value.
    EXPECT_EQ(ServiceSettings::Int("store.desktop.age_range", 7), 7);
    EXPECT_TRUE(WasLogged("store.desktop.age_range"));
    EXPECT_FALSE(WasLogged("twelve"));

    // Blanks around the number are ignored. Variable names are the key in capitals with dots as
    // underscores, after a RINGPATH_ prefix.
    setenv("RINGPATH_STORE_DESKTOP_AGE_RANGE", " 16 ", 1);
    EXPECT_EQ(ServiceSettings::Int("store.desktop.age_range", 7), 16);
    EXPECT_EQ(ServiceSettings::VariableFor("store.client_id"), "RINGPATH_STORE_CLIENT_ID");
}

TEST_F(ServiceSettingsTest, TheShippedFileHoldsTheStoreCredentials)
{
    EXPECT_EQ(ServiceSettings::Text("store.client_id"), "qhw3rtpvexu8dnkbfa");
    EXPECT_EQ(ServiceSettings::Text("store.client_token").size(), 40u);
    EXPECT_EQ(ServiceSettings::Int("store.desktop.compliance_code", 0), 500);
}

TEST_F(ServiceSettingsTest, ABrokenFileLeavesEverySettingAtItsFallback)
{
    AddContent("services.yaml", "asset: ServiceSettingsFile\nvalues: [unclosed\n");
    // The list is never closed, so the YAML cannot be parsed.
    EXPECT_EQ(ServiceSettings::Text("store.client_id", "fallback"), "fallback");
    ExpectError("services");
}

} // namespace
} // namespace ringpath::sdk
