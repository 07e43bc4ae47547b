#include "game/field/offline_income.h"

#include <cstdio>

#include "game/ui/buttons/default_button.h"
#include "game/ui/popups/pop_up_offline.h"
#include "support/field_test.h"

namespace game {
namespace {

using namespace common;
using namespace std::chrono_literals;
using OfflineTest = test::FieldTest;

double ToNumber(const Groups& groups) {
  double number = 0;
  for (auto group = groups.rbegin(); group != groups.rend(); ++group)
    number = number * 1000 + *group;
  return number;
}

TEST_F(OfflineTest, CountsInFullUpToTheThresholdAndAtARateUpToTheCap) {
  StartWith();
  const double threshold = Config("offline_threshold") * 60;
  const double cap = Config("offline_max") * 60;
  const double rate = Config("offline_weight");
  const double capped = threshold + (cap - threshold) * rate;
  const struct {
    double absence;
    double worthSeconds;
    bool isOffered;
  } cases[] = {
      {-3600, 0, false},
      {0, 0, false},
      {threshold / 2, threshold / 2, false},
      {threshold, threshold, false},
      {threshold + 800, threshold + 800 * rate, true},
      {cap, capped, true},
      {cap + 1, capped, true},
      {5e9, capped, true},
  };
  const IncomeRates rates{
      .fishPerTap = {10}, .fishPerSec = {0, 1}, .heartPerPop = {100}, .ghostCount = 3};
  const double period = Config("bubble_interval") + Config("bubble_delay");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.absence);
    const OfflineIncome income =
        ComputeOfflineIncome(std::chrono::seconds(std::llround(c.absence)), rates);
    EXPECT_EQ(income.isLong, c.isOffered);
    EXPECT_EQ(income.counted.count(), std::clamp(c.absence, 0.0, cap));
    EXPECT_NEAR(ToNumber(income.fish), c.worthSeconds * (1000 + 10 / Config("auto_tap_interval")),
                12);
    EXPECT_NEAR(ToNumber(income.hearts), c.worthSeconds * 300 / period, 300);
  }
}

TEST_F(OfflineTest, AShortAbsenceIsPaidAndALongOneOffered) {
  StartWith();
  Leave(60s);
  const Groups paid = Balance(CurrencyType::Fish);
  EXPECT_GT(ToNumber(paid), 0);
  EXPECT_FALSE(Find<PopUpOffline>().IsOpen());

  Quit();
  host.Skip(3h);
  Start();
  EXPECT_EQ(Balance(CurrencyType::Fish), paid);
  EXPECT_TRUE(Find<PopUpOffline>().IsOpen());
}

TEST_F(OfflineTest, TimePlayedAfterAPauseIsNoAbsenceButTimeMinimisedIs) {
  StartWith();
  Leave(1s);
  host.Skip(1h);
  Quit();
  Start();
  EXPECT_FALSE(Find<PopUpOffline>().IsOpen());

  host.Send(engine::LifecycleEvent::Pause);
  Frames();
  host.Skip(1h);
  Quit();
  Start();
  EXPECT_TRUE(Find<PopUpOffline>().IsOpen());
}

TEST_F(OfflineTest, AKillNeitherLosesAnOpenOfferNorRepeatsATakenOne) {
  StartWith();
  Leave(3h);
  Seconds(2);
  Kill();
  Start();
  ASSERT_TRUE(Find<PopUpOffline>().IsOpen());

  Press(*Find<PopUpOffline>().button);
  Seconds(2);
  Kill();
  Start();
  EXPECT_FALSE(Find<PopUpOffline>().IsOpen());
}

// What the start or a resume counts as the absence, from its log line.
class CountedAbsence {
 public:
  explicit CountedAbsence(std::function<void(std::string_view)>& onLog) {
    onLog = [this](std::string_view line) {
      int h = 0;
      int m = 0;
      int s = 0;
      const std::string text(line);
      if (std::sscanf(text.c_str(), "마지막 접속 후 지난 시간 : %d시간 %d분 %d초", &h, &m, &s) == 3)
        seconds.push_back(h * 3600 + m * 60 + s);
    };
  }
  std::vector<int> seconds;
};

TEST_F(OfflineTest, AKillAfterMinutesOfPlayPaysAtMostAMinuteOfItAgain) {
  StartWith({{"deco_1", 3}});
  const CountedAbsence absence(onLog);
  Seconds(60);
  Leave(1min);
  Seconds(180);
  Kill();
  Start();
  EXPECT_THAT(absence.seconds, testing::ElementsAre(60, testing::Le(60)));
  onLog = nullptr;
}

TEST_F(OfflineTest, AnOfferLeftOpenWhileMinimisedIsOfferedWholeOnceMore) {
  StartWith({{"deco_1", 3}});
  Quit();
  host.Skip(2h);
  Start();
  const CountedAbsence absence(onLog);
  auto& offer = Find<PopUpOffline>();
  ASSERT_TRUE(offer.IsOpen());
  const double before = ToNumber(Balance(CurrencyType::Fish));

  Leave(10min);
  ASSERT_TRUE(Find<PopUpOffline>().IsOpen());
  const double gainedOnResume = ToNumber(Balance(CurrencyType::Fish)) - before;
  host.Send(engine::LifecycleEvent::Pause);
  Frames();
  host.Skip(5min);
  Kill();
  Start();
  ASSERT_TRUE(Find<PopUpOffline>().IsOpen());
  EXPECT_THAT(absence.seconds, testing::ElementsAre(testing::Ge(2 * 3600 + 10 * 60),
                                                    testing::Ge(2 * 3600 + 15 * 60)));

  Press(*Find<PopUpOffline>().button);
  Seconds(3);
  const double taken = ToNumber(Balance(CurrencyType::Fish));
  EXPECT_LT(gainedOnResume * 100, taken - before) << "the first offer is not paid besides";
  Kill();
  Start();
  EXPECT_FALSE(Find<PopUpOffline>().IsOpen());
  EXPECT_LT(ToNumber(Balance(CurrencyType::Fish)), taken * 1.01);
  onLog = nullptr;
}

TEST_F(OfflineTest, DuringTheIntroAStartPaysNothing) {
  Start();
  Quit();
  host.Skip(3h);
  Start();
  Seconds(5);
  EXPECT_FALSE(Find<PopUpOffline>().IsOpen());
  EXPECT_EQ(ToNumber(Balance(CurrencyType::Fish)), Config("base_fish")) << "nor does a broken tomb";
}

}  // namespace
}  // namespace game
