/*
 * Checks what an absence pays, first as plain arithmetic in ComputeOfflineIncome and then in the
 * running game. A short absence is paid at once, and a long one becomes an offer in PopUpOffline
 * that waits for its button. The other tests move the clock with Skip and end the game by Quit,
 * Pause or Kill in different orders, to see that time is counted as play or absence, not both, and
 * that an offer is neither lost nor paid twice. Amounts become doubles for this and are mostly
 * compared within a tolerance, because the game goes on earning while frames run.
 */
#include "game/field/offline_income.h"

#include <cstdio>

#include "data/localization/localization_text.h"
#include "game/field/deco/deco_manager.h"
#include "game/field/ghost/ghost_manager.h"
#include "game/field/tomb/tomb_manager.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/popups/pop_up_offline.h"
#include "support/field_test.h"

namespace game {
namespace {

using namespace common;
using namespace std::chrono_literals;
using OfflineTest = test::FieldTest;

// Groups keeps the lowest thousand first, so the walk goes from the back: {500, 10} gives 10 *
// 1000 + 500 = 10500. Large sums lose their last digits in a double.
double ToNumber(const Groups& groups) {
  double number = 0;
  for (auto group = groups.rbegin(); group != groups.rend(); ++group)
    number = number * 1000 + *group;
  return number;
}

// Reads the rates the field has at this moment, so call it while the state to be compared is in
// place.
IncomeRates FieldRates() {
  const auto& field = *engine::Stage::Current().Find<EntityManager>();
  return {.fishPerTap = field.tombManager->FishPerTap(),
          .fishPerSec = field.decoManager->FishPerSec(),
          .heartPerPop = field.ghostManager->HeartPerPop(),
          .ghostCount = field.ghostManager->GetCollectedGhostCount()};
}

TEST_F(OfflineTest, CountsInFullUpToTheThresholdAndAtARateUpToTheCap) {
  StartWith();
  const double threshold = Config("offline_threshold") * 60;
  const double cap = Config("offline_max") * 60;
  const double rate = Config("offline_weight");
  const double capped = threshold + (cap - threshold) * rate;
  // worthSeconds is the number of full-rate seconds an absence is worth. At 800 seconds past the
  // threshold it is the threshold plus 800 * rate. A negative absence, as after the clock was set
  // back, counts as 0, and beyond the cap nothing is added.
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
    // {0, 1} is 1000 fish a second, and the auto tap adds 10 for each interval. The tolerance of
    // 12 leaves room for one tap lost to rounding.
    EXPECT_NEAR(ToNumber(income.fish), c.worthSeconds * (1000 + 10 / Config("auto_tap_interval")),
                12);
    // Three cats at 100 hearts make 300 for each bubble period, so the tolerance is one whole
    // round.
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
  // The offer adds nothing to the balance until its button is pressed.
  EXPECT_EQ(Balance(CurrencyType::Fish), paid);
  EXPECT_TRUE(Find<PopUpOffline>().IsOpen());
}

TEST_F(OfflineTest, TimePlayedAfterAPauseIsNoAbsenceButTimeMinimisedIs) {
  StartWith();
  Leave(1s);
  // This hour passes with the game in front, after the pause has ended. Counting from the old
  // pause would wrongly give an offer.
  host.Skip(1h);
  Quit();
  Start();
  EXPECT_FALSE(Find<PopUpOffline>().IsOpen());

  // Here the hour follows a pause with no resume, so the later Quit must not move the start of the
  // absence.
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
  // The offer is open and unpaid at this point, so it has to come back from the save.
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
    // The hook points to this object, so a test sets onLog to null before the object goes.
    onLog = [this](std::string_view line) {
      int h = 0;
      int m = 0;
      int s = 0;
      const std::string text(line);
      // sscanf gives 3 only when all three numbers were read, so other log lines are passed over.
      // Read as 0, 5 and 0 they give 300 seconds.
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
  // The first entry is the minute away. The second comes from the start after the kill and may
  // hold at most 60 of the 180 seconds played, so the saved time cannot be older than that.
  EXPECT_THAT(absence.seconds, testing::ElementsAre(60, testing::Le(60)));
  onLog = nullptr;
}

TEST_F(OfflineTest, AnOfferLeftOpenThroughAMinimiseAndAKillIsTakenWholeOnce) {
  StartWith({{"deco_1", 3}});
  Quit();
  host.Skip(2h);
  Start();
  const CountedAbsence absence(onLog);
  ASSERT_TRUE(Find<PopUpOffline>().IsOpen());
  const double offered = ToNumber(Find<PopUpOffline>().PendingOffer()->fish);
  const double before = ToNumber(Balance(CurrencyType::Fish));

  host.Send(engine::LifecycleEvent::Pause);
  Frames();
  host.Skip(5min);
  Kill();
  Start();
  ASSERT_TRUE(Find<PopUpOffline>().IsOpen());
  // The second start logs just the new five minutes. The dialog below adds them to the two hours
  // it already held.
  EXPECT_THAT(absence.seconds,
              testing::ElementsAre(testing::AllOf(testing::Ge(300), testing::Le(302))));
  EXPECT_EQ(Find<PopUpOffline>().dateAmountText->GetText().GetText(), "You were away for 02h 05m");

  const double reoffered = ToNumber(Find<PopUpOffline>().PendingOffer()->fish);
  // The five minutes join the open offer at the full rate, instead of being paid on the side or
  // lowered as the tail of one long absence.
  EXPECT_NEAR(reoffered, offered + ToNumber(ComputeOfflineIncome(300s, FieldRates()).fish),
              offered / 100);

  Press(*Find<PopUpOffline>().button);
  Seconds(3);
  const double taken = ToNumber(Balance(CurrencyType::Fish)) - before;
  // Play during the three seconds adds a little to the offer, and less than one percent.
  EXPECT_GT(taken, reoffered);
  EXPECT_LT(taken, reoffered * 1.01);
  Kill();
  Start();
  EXPECT_FALSE(Find<PopUpOffline>().IsOpen());
  EXPECT_LT(ToNumber(Balance(CurrencyType::Fish)) - before, reoffered * 1.01);
  onLog = nullptr;
}

TEST_F(OfflineTest, TimePlayedWithAnOfferOpenIsPlayAndNotAbsence) {
  // The fish after an absence of two hours and ten minutes of play, with the offer taken before
  // the play or after it and a short minimise.
  const auto play = [this](bool isTakenFirst) {
    // Both runs have to begin from an empty save, or the second would inherit the fish of the
    // first.
    EditSave([](engine::KeyValueStore& save) { save.DeleteAll(); });
    StartWith({{"deco_1", 3}, {"tomb", 5}});
    Quit();
    host.Skip(2h);
    Start();
    auto& offer = Find<PopUpOffline>();
    if (isTakenFirst) Press(*offer.button);
    // Half-second frames bring ten minutes down to 1200 frames from 36000. The usual rate returns
    // before the short leave.
    host.frameSeconds = 0.5f;
    Seconds(600);
    host.frameSeconds = 1 / 60.0f;
    Leave(5s);
    if (!isTakenFirst) Press(*offer.button);
    Seconds(3);
    const double fish = ToNumber(Balance(CurrencyType::Fish));
    Kill();
    return fish;
  };
  const double takenFirst = play(true);
  EXPECT_NEAR(play(false), takenFirst, takenFirst / 100);
  // play ends with a Kill, so the game is brought up again.
  Start();
}

TEST_F(OfflineTest, AClaimIsKeptWholeWhateverEndsTheGameBeforeItsPiecesLand) {
  StartWith({{"deco_1", 3}, {"ghost_1", 5}});
  for (const auto& [name, end] : Endings()) {
    SCOPED_TRACE(name);
    Quit();
    host.Skip(2h);
    Start();
    const PopUpOffline::Offer offer = *Find<PopUpOffline>().PendingOffer();
    // The sum owed is fixed before the tap: the balance plus the offer. After the restart the
    // balance may exceed it by less than a hundredth of the offer.
    const double fish = ToNumber(Balance(CurrencyType::Fish)) + ToNumber(offer.fish);
    const double hearts = ToNumber(Balance(CurrencyType::Heart)) + ToNumber(offer.hearts);
    Tap(Find<PopUpOffline>().button->GetNode());
    end();
    // Whole, and not twice.
    for (int start = 0; start < 2; ++start) {
      Start();
      EXPECT_FALSE(Find<PopUpOffline>().IsOpen());
      EXPECT_GE(ToNumber(Balance(CurrencyType::Fish)), fish);
      EXPECT_LT(ToNumber(Balance(CurrencyType::Fish)), fish + ToNumber(offer.fish) / 100);
      EXPECT_GE(ToNumber(Balance(CurrencyType::Heart)), hearts);
      EXPECT_LT(ToNumber(Balance(CurrencyType::Heart)), hearts + ToNumber(offer.hearts) / 100);
      Kill();
    }
    // The inner loop ends in a Kill, and the next round begins with a Quit that needs a running
    // game.
    Start();
  }
}

TEST_F(OfflineTest, AnAbsencePaidAtOnceIsPaidOnceThoughAKillFollows) {
  StartWith({{"deco_1", 3}});
  const CountedAbsence absence(onLog);
  Quit();
  host.Skip(4min);
  Start();
  Kill();
  Start();
  Leave(4min);
  Kill();
  Start();
  // In order: the start after four minutes, the start after a kill, the return from Leave, and the
  // start after the second kill. An entry near 240 after a kill would mean the same absence was
  // counted again.
  EXPECT_THAT(absence.seconds, testing::ElementsAre(testing::Ge(240), testing::Le(1),
                                                    testing::Ge(240), testing::Le(1)));
  onLog = nullptr;
}

TEST_F(OfflineTest, DuringTheIntroAStartPaysNothing) {
  // Started without StartWith, so the intro is still to be played.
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
