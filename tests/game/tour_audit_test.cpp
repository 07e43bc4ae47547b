/*
 * Checks that the screen audit finds nothing in a fresh game, and then one flaw for each of the
 * four faulty widgets planted on the canvas.
 */
#include "playtest/tour_audit.h"

#include "engine/widgets/canvas.h"
#include "scenes/ui/kit.h"
#include "support/game_test.h"

namespace playtest {
namespace {

using testing::HasSubstr;

using TourAuditTest = test::GameTest;

TEST_F(TourAuditTest, FindsEachKindOfFlaw) {
  StartWith();
  ASSERT_THAT(AuditScreen(), testing::IsEmpty());

  engine::Node& canvas = Find<engine::ScreenCanvas>().GetNode();
  scenes::AddText(canvas, {.size = {300, 40}}).SetText("text_left_as_key");
  scenes::AddText(canvas, {.size = {30, 40}}).SetText("Far too long for its place");
  scenes::AddText(canvas, {.size = {300, 40}}, {.size = 16}).SetText("Small print");
  scenes::AddButton(canvas, "Sliver", {.size = {200, 60}});
  // ElementsAre fixes both number and order: the findings must come in the order in which the
  // widgets were added, and a second complaint about one of them would fail the test.
  EXPECT_THAT(AuditScreen(), testing::ElementsAre(HasSubstr("not worded"), HasSubstr("overflows"),
                                                  HasSubstr("16.0 px"), HasSubstr("Sliver")));
}

}  // namespace
}  // namespace playtest
