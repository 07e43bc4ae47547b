#pragma once

#include <cstdint>
#include <random>

#include "playtest/session.h"

namespace game {
class PopUp;
}  // namespace game

namespace playtest {

// Does only what somebody new to the game can: presses where the hand points, claims what is lit,
// closes what stands in the way, buys what the quest asks for, and otherwise taps the field.
class Newcomer {
 public:
  static constexpr float kSecondsPerMove = 0.25f;

  explicit Newcomer(Session& session, std::uint32_t seed = 1) : _session(session), _random(seed) {}

  // One touch at most, and the wait until the next.
  void Move();
  // False if it has not come true within that much game time.
  bool PlayUntil(const std::function<bool()>& condition, float minutes);
  bool FinishIntro(float minutes);

  double MinutesPlayed() const { return _moves * kSecondsPerMove / 60.0; }

 private:
  void Touch();
  bool FollowHand();
  void Handle(game::PopUp& popUp);
  bool UseHud();
  void TapField();
  // Scrolls to it if need be.
  void Press(const engine::Node& node);

  Session& _session;
  std::mt19937 _random;
  int _moves = 0;
};

}  // namespace playtest
