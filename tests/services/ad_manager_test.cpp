/*
 * Runs the ad manager with its social, analytics, ad and attribution components on one node, and
 * checks their start, the play count and what happens when one of them is slow, missing or broken.
 * The fixture installs a local analytics service before a test body runs; a test that needs
 * another one installs it before calling AddServices. Start-up itself happens in the frames that
 * follow, so a test changes its doubles first and then runs frames.
 */
#include "services/ad_manager.h"

#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "engine/storage/key_value_store.h"
#include "services/ads/ad_mediation_init.h"
#include "services/analytics/analytics_logger.h"
#include "services/analytics/local_analytics.h"
#include "services/attribution/attribution_init.h"
#include "services/social/social_sdk_init.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace services {
namespace {

using namespace engine;
using testing::HasSubstr;

struct SlowSocial : LocalSocial {
  void Initialize(std::string_view appId, std::function<void()> onComplete) override {
    // The first three requests leave onComplete uncalled, as if the SDK never answered; the fourth
    // goes through to the local one.
    if (++requests == 4) LocalSocial::Initialize(appId, std::move(onComplete));
  }
  void ActivateApp() override { ++activations; }
  int requests = 0;
  int activations = 0;
};

struct StockedAds : LocalAdMediation {
  // Stock is not guarded in ShowRewardedAd, so showing an ad that isn't ready would take it below
  // zero.
  bool IsRewardedAdReady(std::string_view) const override { return stock > 0; }
  void ShowRewardedAd(std::string_view) override { --stock; }
  int stock = 1;
};

struct BrokenAnalytics : LocalAnalytics {
  using LocalAnalytics::LocalAnalytics;
  // Throws instead of reporting a status, so the callback is never called.
  void CheckDependencies(std::function<void(DependencyStatus)>) override {
    throw std::runtime_error("broken");
  }
};

class ADManagerTest : public test::EngineTest {
 protected:
  ADManagerTest() { AnalyticsSdk::Install(std::make_unique<LocalAnalytics>(file)); }

  ADManager& AddServices() {
    Node& node = Scene().AddChild("Services");
    auto& manager = node.Add<ADManager>();
    manager.socialSdk = &node.Add<SocialSdkInit>();
    manager.analytics = &node.Add<AnalyticsLogger>();
    manager.adMediation = &node.Add<AdMediationInit>();
    manager.attribution = &node.Add<AttributionInit>();
    // Counts the summaries asked for at quit instead of writing them.
    manager.analytics->onQuit = [this] { ++summaries; };
    return manager;
  }

  const std::filesystem::path file = host.device.dataFolder / "analytics.jsonl";
  int summaries = 0;
};

TEST_F(ADManagerTest, StartsTheServicesInOrderAndCountsThePlayInTheSecondFrame) {
  // Thirty hours back can't be mistaken for the present, so the logged date must have come from
  // lastQuitTime.
  const WallTime quitTime = WallNow() - std::chrono::hours(30);
  SaveFile().Set("playCount", 4);
  std::string lines;
  // Lines are joined without a break, so one pattern can check their order, and its $ makes the
  // attribution line the last of the first frame.
  const log::Capture capture([&](log::Level, std::string_view line) { lines += line; });
  AddServices().analytics->lastQuitTime = [=] { return quitTime; };
  Frames();
  EXPECT_THAT(lines, testing::ContainsRegex("social.*ads.*attribution: started.*USD in US$"));
  Frames();
  EXPECT_THAT(lines, HasSubstr("GamePlayCount//Count/4//LastDate/" + FormatLocalTime(quitTime)));
  EXPECT_THAT(test::ReadFile(file), HasSubstr("GamePlayCount"));
  EXPECT_EQ(SaveFile().GetInt("playCount", 0), 5);
}

TEST_F(ADManagerTest, ASecondCopyRemovesItselfAndStartsNothing) {
  ADManager& first = AddServices();
  // A Ref turns false once its component is gone, where a plain reference would dangle.
  const Ref<ADManager> second = AddServices();
  Frames(3);
  EXPECT_FALSE(second);
  EXPECT_EQ(ADManager::Instance(), &first);
  EXPECT_EQ(first.GetNode().Parent(), &Stage::Current().Persistent());
  // Two copies were added, but the play is counted once.
  EXPECT_EQ(SaveFile().GetInt("playCount", 0), 1);
  Quit();
  EXPECT_EQ(summaries, 1);
}

TEST_F(ADManagerTest, UnavailableAnalyticsCountsNoPlayButStillSumsUp) {
  // The folder "no" doesn't exist, so the service can't write its file there.
  AnalyticsSdk::Install(std::make_unique<LocalAnalytics>(host.device.dataFolder / "no" / "file"));
  AddServices();
  Frames(2);
  // Taking the error also keeps the fixture's destructor from failing the test over it.
  EXPECT_TRUE(TakeError("dependencies"));
  EXPECT_FALSE(SaveFile().Has("playCount"));
  Quit();
  EXPECT_EQ(summaries, 1);
}

TEST_F(ADManagerTest, AFailedAnalyticsStartLeavesOnlyAnalyticsOff) {
  AnalyticsSdk::Install(std::make_unique<BrokenAnalytics>(file));
  AddServices();
  Frames(2);
  EXPECT_TRUE(TakeError("analytics start failed"));
  EXPECT_TRUE(WasLogged("attribution"));
  Quit();
  EXPECT_EQ(summaries, 0);
}

TEST_F(ADManagerTest, TheSocialSdkIsAskedUntilItIsUpAndActivatedOnResume) {
  SocialSdkInit& starter = *AddServices().socialSdk;
  const auto& light = starter.GetNode().AddChild("Light").Add<SpriteRenderer>();
  starter.sdk = std::make_unique<SlowSocial>();
  // Bound after the swap, since the assignment destroys the SDK that was there before.
  const auto& sdk = static_cast<SlowSocial&>(*starter.sdk);
  Frames();
  EXPECT_EQ(light.color, (Color{0, 0, 1, 1}));
  Frames(9);
  EXPECT_EQ(sdk.requests, 4);
  EXPECT_EQ(light.color, kWhite);

  host.Send(LifecycleEvent::Pause);
  host.Send(LifecycleEvent::Resume);
  Frames();
  // The count covers the whole run, start-up included, not just the resume.
  EXPECT_EQ(sdk.activations, 2);
}

TEST_F(ADManagerTest, AnAdIsShownOnlyWhenOneIsReady) {
  AdMediationInit& ads = *AddServices().adMediation;
  ads.sdk = std::make_unique<StockedAds>();
  // The first call takes the stock from 1 to 0; the second must find no ad ready, or the stock
  // would end at -1.
  ads.CallShowRewardedAd();
  ads.CallShowRewardedAd();
  EXPECT_EQ(static_cast<StockedAds&>(*ads.sdk).stock, 0);
}

}  // namespace
}  // namespace services
