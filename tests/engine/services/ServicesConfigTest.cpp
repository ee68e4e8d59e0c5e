/*
 * Covers the services configuration and the local services built from it. JSON text is parsed into
 * a ServicesConfig, which is then made current or passed to LocalServices::Install to set up ads,
 * remote config and analytics. Much of this is process-wide state, such as the asset root, the
 * installed services and the language override. Tests with the fixture reset it in TearDown, while
 * the plain ones at the end put back by hand what they change.
 */
#include <gtest/gtest.h>

#include "engine/FileTestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonView.h"
#include "engine/services/Haptics.h"
#include "engine/services/LocalServices.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/ServicesConfig.h"
#include "engine/storage/Storage.h"
#include "support/ProcessState.h"

namespace Engine {
namespace {

using Testing::LogCapture;

// Gives a config only when the whole document is accepted, so a half-filled one does not get out.
// The path passed in is just a label for messages; the test for mistyped fields looks for it in
// the log.
std::optional<ServicesConfig> ParseText(const std::string& text) {
    auto document = JsonDocument::Parse(text, "Config/services.json");
    ServicesConfig config;
    if (!document || !document->Accept(ServicesConfig::Parse(document->Root(), config))) return std::nullopt;
    return config;
}

class ServicesConfigTest : public testing::Test {
protected:
    void TearDown() override { Tavorin::Testing::ResetProcessState(); }
};

TEST_F(ServicesConfigTest, TheShippedFileConfiguresEveryService) {
    Assets::SetRoot(TAVORIN_SOURCE_DIR "/assets");
    ServicesConfig c = ServicesConfig::Load();
    EXPECT_FALSE(c.interstitialAdUnit.empty());
    EXPECT_FALSE(c.rewardedAdUnit.empty());
    EXPECT_FALSE(c.bannerAdUnit.empty());
    // Checks only that the token exists and is 6 characters long, so the token itself can change
    // without touching the test. A name without a usable token gives an empty string and would
    // fail here.
    EXPECT_EQ(c.EventToken("watch_rewarded_5").size(), 6u);
    EXPECT_EQ(c.EventToken("watch_rewarded_10").size(), 6u);
    EXPECT_TRUE(c.networkTimeHost.starts_with("https://"));
    EXPECT_TRUE(c.analyticsEndpoint.empty());  // nothing leaves the machine unless the studio says so
    EXPECT_TRUE(c.remoteConfigSource.empty());
}

TEST_F(ServicesConfigTest, FieldsMayBeLeftOutButNotMistyped) {
    auto full = ParseText(R"({"adUnits": {"rewarded": "r1"}, "consent": "detailed",
        "attribution": {"appToken": "app", "eventTokens": {"five": "abc123", "short": "abc", "long": "abcdefg"}},
        "remoteConfigSource": "Config/remote.json", "storePageUrl": "market://details?id=x"})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->rewardedAdUnit, "r1");
    EXPECT_EQ(full->interstitialAdUnit, "");
    EXPECT_EQ(full->consent, ConsentKind::Detailed);
    EXPECT_EQ(full->attributionAppToken, "app");
    EXPECT_EQ(full->EventToken("five"), "abc123");
    // Tokens of 3 and 7 characters are left out while the rest of the document is still accepted.
    // A wrong JSON type, further down, refuses the document as a whole.
    EXPECT_EQ(full->EventToken("short"), "");  // dropped
    EXPECT_EQ(full->EventToken("long"), "");
    // A relative source is resolved against the asset root during parsing, so later code gets a
    // path it can open directly.
    EXPECT_EQ(full->remoteConfigSource, Assets::PathOf("Config/remote.json"));
    EXPECT_FALSE(full->RemoteConfigIsUrl());

    EXPECT_TRUE(ParseText("{}"));
    LogCapture log;
    // Three kinds of mismatch: a number for a string, a word outside the known consent kinds, and
    // a string where an object belongs.
    EXPECT_FALSE(ParseText(R"({"networkTimeHost": 5})"));
    EXPECT_FALSE(ParseText(R"({"consent": "sometimes"})"));
    EXPECT_FALSE(ParseText(R"({"adUnits": "r1"})"));
    EXPECT_TRUE(log.Has(LogLevel::Error, {"Config/services.json", "networkTimeHost"})) << log.All();
}

// A missing file is not fatal: Load returns a config with empty fields, which leaves the services
// off, and says so in a warning.
TEST_F(ServicesConfigTest, AMissingFileLeavesEveryServiceOff) {
    Assets::SetRoot("/nonexistent");
    LogCapture log;
    ServicesConfig c = ServicesConfig::Load();
    EXPECT_TRUE(c.rewardedAdUnit.empty());
    EXPECT_TRUE(c.analyticsEndpoint.empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"every service stays local and off"}));
}

TEST_F(ServicesConfigTest, LocalServicesAreInstalledAsConfigured) {
    Testing::TempFolder folder;
    // Has to come before Install, because the recorder takes its file path from the data path.
    Storage::SetDataPath(folder / "data");
    folder.Write("remote.json", R"({"a": 4})");
    ServicesConfig config;
    config.analyticsEndpoint = "http://127.0.0.1:9/";  // never reached: the recorder has no lines yet
    config.remoteConfigSource = folder / "remote.json";
    config.consent = ConsentKind::Simple;

    LocalServices services = LocalServices::Install(config);
    EXPECT_EQ(Consent::Kind(), ConsentKind::Simple);
    EXPECT_EQ(&AdNetwork::Get(), services.ads);
    EXPECT_EQ(&RemoteConfig::Get(), services.remoteConfig);
    // Stops the test on a mismatch, since the lines below use this pointer.
    ASSERT_EQ(&Analytics::Get(), services.analytics);
    // An uploader exists because the endpoint is not empty.
    EXPECT_NE(services.analytics->Uploader(), nullptr);
    EXPECT_EQ(services.analytics->Path(), folder / "data/analytics.jsonl");

    // Services are taken out before the data path is cleared and before the temporary folder goes
    // away, so none is left installed with a file in a folder that no longer exists.
    Analytics::Install(nullptr);
    AdNetwork::Install(nullptr);
    RemoteConfig::Install(nullptr);
    Storage::SetDataPath({});
}

// The language code before any region, encoding or modifier decides, in either case, so EN_us is
// English. C, POSIX and an empty locale mean English, while a code that is not in the table gives
// Unknown.
TEST(PlatformLanguage, FollowsTheOverrideElseTheLocale) {
    struct Case {
        const char* locale;
        const char* language;
    } cases[] = {{"fr_FR.UTF-8", "French"}, {"de_DE", "German"},
                 {"es", "Spanish"},         {"vi_VN.UTF-8", "Vietnamese"},
                 {"pt_BR@x", "Portuguese"}, {"nb_NO", "Norwegian"},
                 {"C", "English"},          {"C.UTF-8", "English"},
                 {"POSIX", "English"},      {"", "English"},
                 {"xx_YY", "Unknown"},      {"EN_us", "English"}};
    for (const Case& c : cases) EXPECT_EQ(PlatformLanguage::FromLocale(c.locale), c.language) << c.locale;

    PlatformLanguage::SetOverride("German");
    EXPECT_EQ(PlatformLanguage::Get(), "German");
    // --lang takes a name or a code; an unknown one is English.
    const Case overrides[] = {{"fr", "French"},  {"de", "German"},   {"en", "English"}, {"FR_ch.UTF-8", "French"},
                              {"german", "German"}, {"klingon", "English"}, {"xx", "English"}};
    for (const Case& c : overrides) {
        PlatformLanguage::SetOverride(c.locale);
        EXPECT_EQ(PlatformLanguage::Get(), c.language) << c.locale;
    }
    // With the override cleared, the answer depends on the machine running the test, so it is only
    // checked to be one of the known names.
    PlatformLanguage::SetOverride({});
    const auto& names = PlatformLanguage::Names();
    EXPECT_EQ(names.back(), "Unknown");
    EXPECT_NE(std::find(names.begin(), names.end(), PlatformLanguage::Get()), names.end());
    EXPECT_EQ(std::count(names.begin(), names.end(), "Norwegian"), 1);
}

TEST(PlatformServices, ConsentStorePageAndHaptics) {
    ServicesConfig config;
    config.consent = ConsentKind::Detailed;
    config.storePageUrl = "market://details?id=x";
    ServicesConfig::SetCurrent(config);
    EXPECT_EQ(Consent::Kind(), ConsentKind::Detailed);

    std::vector<int> errors;
    // The same request is made before and after a local result is set. The first gives error 0 and
    // the second passes on -300, with no frame needed in between.
    Consent::Request([&](const ConsentResult& r) { errors.push_back(r.error); });
    Consent::SetLocalResult({-300, "not in a region that asks"});
    Consent::Request([&](const ConsentResult& r) { errors.push_back(r.error); });
    Consent::SetLocalResult({});
    EXPECT_EQ(errors, (std::vector<int>{0, -300}));

    LogCapture log;
    StorePage::Open();
    EXPECT_TRUE(log.Has(LogLevel::Info, {"market://details?id=x"}));
    ServicesConfig::SetCurrent({});

    // The record is shared by the whole process, so plays from earlier tests have to be cleared
    // before the exact sequence is compared.
    Haptics::ClearRecorded();
    Haptics::Play(HapticKind::SoftImpact);
    Haptics::Play(HapticKind::RigidImpact);
    EXPECT_EQ(Haptics::Recorded(),
              (std::vector<HapticKind>{HapticKind::SoftImpact, HapticKind::RigidImpact}));
    Haptics::ClearRecorded();
}

}  // namespace
}  // namespace Engine
