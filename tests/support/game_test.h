#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "common/big_number/listed_int.h"
#include "common/event_manager.h"
#include "game/game_manager.h"
#include "playtest/session.h"

namespace test {

// The whole game, not yet started. An error line left in `errors` fails the test.
class GameTest : public testing::Test, protected playtest::Session {
 protected:
  GameTest() = default;
  // On another screen.
  explicit GameTest(engine::Device device) : Session(std::move(device)) {}
  ~GameTest() override {
    Kill();
    EXPECT_THAT(errors, testing::IsEmpty());
  }

  // Starts with the tutorials behind the player and these numbers in the save.
  void StartWith(const std::map<std::string, int>& saved = {}) {
    SkipTutorials();
    EditSave([&](engine::KeyValueStore& save) {
      for (const auto& [key, value] : saved) save.Set(key, value);
    });
    Start();
  }

  // Every way that a game ends: the quit, a kill, and a kill while minimised, as a phone's game
  // usually ends.
  std::vector<std::pair<const char*, std::function<void()>>> Endings() {
    return {{"a quit", [this] { Quit(); }},
            {"a kill", [this] { Kill(); }},
            {"a kill while minimised", [this] {
               host.Send(engine::LifecycleEvent::Pause);
               Frames();
               Kill();
             }}};
  }

  // Taps a widget as soon as a finger can reach it.
  void Press(const engine::Component& widget) {
    ASSERT_TRUE(RunUntil([&] { return CanPress(widget.GetNode()); })) << widget.GetNode().name;
    Tap(widget.GetNode());
  }

  static const common::Groups& Balance(common::CurrencyType type) {
    return game::GameManager::Instance()->GetCurrency(type).BaseValue();
  }

  static void Give(common::CurrencyType type, const std::string& amount) {
    common::EventManager::TriggerEvent(common::CurrencyEarnEventMessage{
        .Type = type, .Amount = common::ListedIntExpression::StringToList(amount)});
  }
};

}  // namespace test
