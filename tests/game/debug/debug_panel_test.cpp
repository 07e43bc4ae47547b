/*
 * Drives the debug panel through host events, as a player with a keyboard would, and checks the
 * result in the panel's status text, the bell balance and the game's files. Choose focuses a field
 * or presses a button, Type sends text to it, and Enter ends the edit. The last test sends the
 * same input with the panel open and then closed.
 */
#include "engine/text/text.h"
#include "game/debug/debug_test.h"
#include "game/debug/macro.h"
#include "game/field/input/tap_manager.h"
#include "game/progress/tasks/task_manager.h"
#include "support/files.h"

namespace game {
namespace {

using namespace common;
using namespace engine;
using testing::HasSubstr;
using testing::Not;

class DebugPanelTest : public test::DebugTest {
 protected:
  DebugPanelTest() { StartWith(); }

  void Type(const std::string& text) {
    host.Send(TextEvent{text});
    Frames();
  }

  std::string Status() { return Find<DebugPanel>().statusText->GetText(); }
};

TEST_F(DebugPanelTest, EarnsTheTypedAmount) {
  // The field starts as "100". Backspace leaves "10" and typing makes "10.5a", which is 10
  // thousands and 500, so Groups holds {500, 10} with the lowest group first.
  Choose(kMacro, "bellAmount");
  PressKey(Key::Backspace);
  Type(".5a");
  PressKey(Key::Enter);
  Type("ignored");
  Choose(kMacro, "GetBell");
  EXPECT_EQ(Balance(CurrencyType::Bell), (Groups{500, 10}));
}

TEST_F(DebugPanelTest, ShowsWhatDoesNotParseAndDoesNothing) {
  Choose(kMacro, "bellAmount");
  Type("?");
  Choose(kMacro, "GetBell");
  EXPECT_THAT(Status(), HasSubstr("100?"));
  EXPECT_EQ(Balance(CurrencyType::Bell), Groups{0});

  Choose(kMacro, "minute");
  // Appended to the field's 100 this makes 10099999999, too big for a 32-bit int, so minute keeps
  // its 100.
  Type("99999999");
  PressKey(Key::Enter);
  EXPECT_THAT(Status(), HasSubstr("10099999999"));
  EXPECT_EQ(Find<Macro>().minute, 100);
}

TEST_F(DebugPanelTest, KeepsTouchesAndKeysFromTheGameWhileOpen) {
  const auto poke = [&] {
    Tap(Vec2{40, 500});
    PressKey(Key::U);
    PressKey(Key::Z);
  };
  const auto taps = [&] { return Find<TaskManager>().GetConditionCount(ConditionType::TouchTomb); };
  const auto analytics = [&] { return test::ReadFile(host.device.dataFolder / "analytics.jsonl"); };
  const auto recordings = host.device.dataFolder / "Recordings";

  Choose(kMacro, "coinAmount");
  poke();
  EXPECT_EQ(taps(), 0);
  EXPECT_FALSE(Find<TapManager>().IsLive());
  EXPECT_THAT(analytics(), Not(HasSubstr("GameClear")));
  EXPECT_FALSE(exists(recordings));

  PressKey(Key::F12);
  Seconds(0.3f);
  // The same input again with the panel closed, which shows that the zero counts above came from
  // the panel and not from input that does nothing.
  poke();
  EXPECT_EQ(taps(), 1);
  EXPECT_THAT(analytics(), HasSubstr("GameClear"));
  EXPECT_TRUE(exists(recordings));
  EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(HasSubstr("OnFirstOpenSlot")));
}

}  // namespace
}  // namespace game
