/*
 * Plays the visits of the rat and the delivery cat in a running field: called too early, tapped,
 * ignored and paid. Each test calls a visitor through the GameManager, then lets time run until
 * its position or state shows how far the visit has come. Tap counts, amounts and stays come from
 * Config, so the tests follow those values when they change.
 */
#include "game/field/visitors/ghost_delivery.h"
#include "game/field/visitors/grave_rat.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/popups/pop_up_delivery.h"
#include "support/field_test.h"

namespace game {
namespace {

using namespace common;
using namespace testing;

class VisitorTest : public test::FieldTest {
 protected:
  // Comes back once the rat is within 2 units of the middle. If it never gets there the
  // expectation fails, but the test goes on with the rat where it is.
  GraveRat& CallTheRat() {
    GraveRat& rat = Find<GraveRat>();
    GameManager::Instance()->StartGraveRat();
    EXPECT_TRUE(RunUntil([&] { return std::abs(rat.GetNode().position.x) < 2; }));
    return rat;
  }
};

TEST_F(VisitorTest, NoneComesDuringTheIntro) {
  Start();
  GameManager::Instance()->StartGraveRat();
  GameManager::Instance()->StartDelivery();
  Seconds(3);
  EXPECT_EQ(Find<GraveRat>().State(), GraveRatState::NotActive);
  EXPECT_EQ(Find<GhostDelivery>().DeliveryState(), GhostDeliveryState::NotActive);
}

TEST_F(VisitorTest, TheRatDropsFishAtEachTapUntilItIsBeaten) {
  StartWith();
  GraveRat& rat = CallTheRat();
  const test::Heard<DropsEventMessage> drops;
  const test::Heard<GraveRatDieEventMessage> defeats;
  // Three taps more than it takes, to show that a beaten rat drops nothing further.
  for (int i = 0; i < Config("graverat_touch_count") + 3; ++i) Tap(rat.GetNode());

  // Fatal, because front() and back() below need at least one drop.
  ASSERT_THAT(drops, SizeIs(Config("graverat_touch_count")));
  EXPECT_THAT(drops.front().Amount,
              AllOf(Ge(Config("graverat_amount_min")), Lt(Config("graverat_amount_max"))));
  EXPECT_EQ(drops.back().Amount, Config("graverat_amount_die"));
  Seconds(2);
  EXPECT_THAT(defeats, SizeIs(1));
  EXPECT_EQ(rat.State(), GraveRatState::NotActive);
}

TEST_F(VisitorTest, IgnoredTheyLeaveWithNothingPaid) {
  StartWith();
  GameManager::Instance()->StartDelivery();
  const GraveRat& rat = CallTheRat();
  const test::Heard<DropsEventMessage> drops;
  Seconds(std::max(Config("graverat_duration"), Config("delivery_duration")) + 16);
  EXPECT_GT(std::abs(rat.GetNode().position.x), 5);
  EXPECT_GT(std::abs(Find<GhostDelivery>().GetNode().position.x), 5);
  EXPECT_THAT(drops, IsEmpty());
}

TEST_F(VisitorTest, TheDeliveryCatWaitsForTheChoiceAndPaysIt) {
  StartWith();
  GhostDelivery& cat = Find<GhostDelivery>();
  GameManager::Instance()->StartDelivery();
  ASSERT_TRUE(RunUntil([&] { return std::abs(cat.GetNode().position.x) < 2.3f; }, 30));
  Tap(cat.GetNode());
  // Longer than an ignored cat would stay: once tapped, it waits for the choice however long that
  // takes.
  Seconds(Config("delivery_duration") + 10);
  EXPECT_EQ(cat.DeliveryState(), GhostDeliveryState::ReadyToGet);

  Press(*Find<PopUpDelivery>().adButton);
  Seconds(6);
  // The cast cuts a fraction off the weighted reward.
  EXPECT_EQ(Balance(CurrencyType::Bell),
            Groups{static_cast<int>(Config("delivery_reward") * Config("delivery_ad_weight"))});
  EXPECT_GT(std::abs(cat.GetNode().position.x), 5);
}

}  // namespace
}  // namespace game
