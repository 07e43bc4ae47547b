/*
 * Uses each special cat's skill and adds up the Weight of the messages it sends. A use normally
 * pays one hit for each projectile, but during a fever it pays a single sum. The tests interrupt a
 * use at different points and check that the total stays the same. At the end, a separate listener
 * records the order of credit and text for a hit.
 */
#include "data/tables/data_special_ghost.h"
#include "game/field/ghost/ghost_special.h"
#include "support/field_test.h"

namespace game {
namespace {

using namespace common;
using namespace testing;
using Hits = test::Heard<CurrencyEarnForSkillEventMessage>;

class SkillTest : public test::FieldTest, public WithParamInterface<const char*> {
 protected:
  // The parameter names the special cat, so each TEST_P runs once for each of the four names given
  // below.
  void SetUp() override { StartWith({{GetParam(), 1}, {"ghost_1", 1}, {"deco_1", 1}}); }

  const data::DataSpecialGhost& Row() const { return *data::DataSpecialGhost::Get(GetParam()); }
  // What a full use adds up to, however it is split: the weight of one projectile times their
  // number.
  float WholeUse() const {
    return Row().skill_projectile_weight * static_cast<float>(Row().skill_projectile_count);
  }
  void Use() { Find<GhostSpecial>().SkillOn(); }

  static float Total(const Hits& hits) {
    float total = 0;
    for (const auto& hit : hits) total += hit.Weight;
    return total;
  }
};

TEST_P(SkillTest, EveryProjectilePaysOnScreenEvenAcrossAThemeSwitch) {
  const Hits hits;
  Use();
  Seconds(1.2f);
  // Switches while the use is under way, so later projectiles have to pay in the new theme.
  SwitchTheme(2);
  Seconds(8);
  EXPECT_THAT(hits, SizeIs(Row().skill_projectile_count));
  EXPECT_FLOAT_EQ(Total(hits), WholeUse());
  for (const auto& hit : hits) EXPECT_LT(std::abs(hit.TargetPosition.y), 6.4f);
  EXPECT_NE(Find<GhostSpecial>().State(), GhostState::SpecialOn);
}

TEST_P(SkillTest, AUseThatADanceCutsOffPaysOnce) {
  // The three times cut the use at different stages. What had not yet been paid when the dance
  // began has to be paid still, and once.
  for (const float cutAfter : {0.2f, 0.7f, 1.3f}) {
    const Hits hits;
    Use();
    Seconds(cutAfter);
    StartFever();
    Frames(3);
    // Goes to the other theme whichever is current: 3 - 1 = 2 and 3 - 2 = 1. The rounds share one
    // game, so the theme changes from round to round.
    SwitchTheme(3 - Find<EntityManager>().CurrentTheme());
    Seconds(8);
    EXPECT_FLOAT_EQ(Total(hits), WholeUse()) << cutAfter;
  }
}

TEST_P(SkillTest, WhileDancingItPaysInOneSum) {
  StartFever();
  const Hits hits;
  Use();
  Seconds(5);
  EXPECT_THAT(
      hits, ElementsAre(Field(&CurrencyEarnForSkillEventMessage::Weight, Row().skill_multiplier)));
}

INSTANTIATE_TEST_SUITE_P(EachCat, SkillTest,
                         Values("s_ghost_1", "s_ghost_2", "s_ghost_3", "s_ghost_4"));

// Listens to the credit and the floating text of income together, to see their order.
class IncomeNews : public engine::Object, public std::vector<std::string> {
 public:
  // Both handlers append to the same list, so its order is the order in which the messages were
  // sent.
  IncomeNews() {
    EventManager::StartListening(this, &IncomeNews::Credited);
    EventManager::StartListening(this, &IncomeNews::Shown);
  }

 private:
  void Credited(const CurrencyEarnEventMessage& /*message*/) { push_back("credit"); }
  void Shown(const HudTextEventMessage& /*message*/) { push_back("text"); }
};

using SkillIncomeTest = test::FieldTest;

TEST_F(SkillIncomeTest, AHitIsCreditedBeforeItsTextRises) {
  StartWith({{"deco_1", 1}});
  for (const SkillType skill :
       {SkillType::SkillFishPerTouch, SkillType::SkillFishPerSec, SkillType::SkillHeartPerBubble}) {
    // Made anew for each skill, so the list begins empty.
    const IncomeNews news;
    EventManager::TriggerEvent(CurrencyEarnForSkillEventMessage{.SkillType = skill, .Weight = 2});
    EXPECT_THAT(news, ElementsAre("credit", "text")) << static_cast<int>(skill);
  }
}

}  // namespace
}  // namespace game
