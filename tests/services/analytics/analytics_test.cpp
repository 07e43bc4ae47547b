/*
 * Sends events through the analytics logger to a local service and reads back both the JSON lines
 * in its file and the lines in the log. The fixture gives the service a small size bound, so that
 * trimming sets in after a few events. The last test reaches the logger through a component and
 * key presses instead.
 */
#include <gmock/gmock.h>

#include "services/analytics/analystic_manager.h"
#include "services/analytics/analytics_logger.h"
#include "services/analytics/local_analytics.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace services {
namespace {

using namespace engine;
using test::ReadFile;
using testing::HasSubstr;

class AnalyticsTest : public test::EngineTest {
 protected:
  // A quest line takes about 78 bytes, so about a dozen fit and a hundred overflow the bound many
  // times.
  static constexpr std::size_t kMaxBytes = 1000;

  AnalyticsTest() { AnalyticsSdk::Install(std::make_unique<LocalAnalytics>(file, kMaxBytes)); }

  static void LogQuest(int id) {
    AnalyticsLogger::LogEvent(AnalyticsEvent::ClearQuest, {"ID", std::to_string(id)});
  }

  const std::filesystem::path file = host.device.dataFolder / "analytics.jsonl";
};

TEST_F(AnalyticsTest, AnEventIsAJsonLineAndADebugLine) {
  AnalyticsLogger::LogEvent(AnalyticsEvent::CurrencyFish, {"Earn", "12.34a"}, {"Spend", "\"5"});
  EXPECT_EQ(ReadFile(file), R"({"time":"2026-03-01T00:00:00Z","event":"CurrencyFish",)"
                            R"("parameters":{"Earn":"12.34a","Spend":"\"5"}})"
                            "\n");
  EXPECT_TRUE(WasLogged("CurrencyFish//Earn/12.34a//Spend/\"5"));

  StartRun();
  AnalyticsLogger::LogEvent(AnalyticsEvent::OnBooster, {"Type", "Ticket"});
  EXPECT_TRUE(WasLogged("OnBooster//Type/Ticket")) << "also with no service";
}

TEST_F(AnalyticsTest, TheFileKeepsItsNewestWholeLinesWithinItsBound) {
  for (int id = 1; id <= 100; ++id) {
    LogQuest(id);
    ASSERT_LE(std::filesystem::file_size(file), kMaxBytes);
    // A cut in the middle of a line would leave a first line that starts differently.
    ASSERT_THAT(ReadFile(file), testing::StartsWith("{\"time\""));
  }
  EXPECT_THAT(ReadFile(file), testing::ContainsRegex("\"97\".*\"100\""));
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenIsLoggedOnce) {
  // A folder in the file's place makes every attempt to open it for writing fail.
  std::filesystem::create_directory(file);
  int warnings = 0;
  const log::Capture capture(
      [&](log::Level level, auto) { warnings += level != log::Level::Debug; });
  LogQuest(1);
  LogQuest(2);
  EXPECT_EQ(warnings, 1);
}

TEST_F(AnalyticsTest, UReportsThePlayTimeUnlessItIsTyped) {
  bool isTyping = true;
  Scene().AddChild("Analytics").Add<AnalysticManager>().isTyping = [&] { return isTyping; };
  const auto pressU = [this] {
    host.Send(KeyEvent{Key::U, true});
    host.Send(KeyEvent{Key::U, false});
    Frames();
  };
  // One frame now lasts 3725.5 s of game time: 3600 + 120 + 5.5, which is 1 h 2 min 5 s with the
  // half second dropped.
  Time::SetScale(3725.5f / host.frameSeconds);
  pressU();
  // Stops game time, so the frame of the second press doesn't add to the play time.
  Time::SetScale(0);
  isTyping = false;
  pressU();
  EXPECT_TRUE(TakeError("OnFirstOpenSlot: 1시간 2분 5초 경과"));
  const std::string events = ReadFile(file);
  EXPECT_THAT(events, HasSubstr(R"("GameClear","parameters":{"Time":"1시간 2분 5초 경과"})"));
  EXPECT_THAT(events, HasSubstr(R"("GameStart","parameters":{})"));
  // Two lines in all, both from the second press, show that the typed one wrote nothing.
  EXPECT_EQ(std::ranges::count(events, '\n'), 2);
}

}  // namespace
}  // namespace services
