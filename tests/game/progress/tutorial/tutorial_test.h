/*
 * Puts a test into the tutorial at a chosen step and lets it follow the hand from widget to
 * widget. StartAt edits the save before the game starts, FollowTo waits until IsLedTo holds and
 * then taps, and StaysUnblocked watches for a blocker that should not come.
 */
#pragma once

#include "game/progress/tasks/task_manager.h"
#include "game/progress/tutorial/pointer.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/progress/tutorial/tutorial_object.h"
#include "playtest/newcomer.h"
#include "playtest/saves.h"
#include "playtest/screen.h"
#include "support/game_test.h"

namespace test {

class TutorialTest : public GameTest {
 protected:
  static game::TutorialManager& Director() { return *game::TutorialManager::Instance(); }
  static game::TaskManager& Tasks() { return *game::GameManager::Instance()->taskManager; }
  static engine::Node& Widget(std::string_view name) {
    return game::TutorialObject::Get(name).GetNode();
  }

  void StartAt(game::TutorialType type, const std::map<std::string, int>& saved = {}) {
    // The saved values are set last, so they win where SkipIntroUpTo writes the same key.
    EditSave([&](engine::KeyValueStore& save) {
      playtest::saves::SkipIntroUpTo(save, type);
      for (const auto& [key, value] : saved) save.Set(key, value);
    });
    Start();
  }

  // Whether the screen is blocked with the hand on this widget, and a finger can reach it.
  bool IsLedTo(std::string_view name) const {
    const auto hands = playtest::screen::Hands();
    const engine::Node& spot = game::TutorialObject::Get(name).PointPivot();
    // The emptiness check must stay ahead of hands.front(), which is undefined on an empty list.
    return playtest::screen::IsBlockerUp() && !hands.empty() && CanPress(Widget(name)) &&
           glm::distance(hands.front()->GetNode().WorldPosition(), spot.WorldPosition()) < 0.1f;
  }

  void FollowTo(std::string_view name) {
    // A failed ASSERT_TRUE leaves only this method, so the caller goes on unless it checks for the
    // failure itself.
    ASSERT_TRUE(RunUntil([&] { return IsLedTo(name); })) << name;
    Tap(Widget(name));
  }

  bool StaysUnblocked(float seconds) { return !RunUntil(playtest::screen::IsBlockerUp, seconds); }

  playtest::Newcomer newcomer{*this};
};

}  // namespace test
