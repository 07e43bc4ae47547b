#pragma once

#include <cstdint>
#include <random>

#include "playtest/report.h"
#include "playtest/session.h"

namespace playtest {

// Touches, holds, drags, pauses, kills and restarts at random. It throws std::runtime_error when it
// finds a broken balance, or a blocker with nothing to press.
class Monkey {
 public:
  Monkey(Session& session, std::uint32_t seed) : _session(session), _random(seed) {}

  // On a running game, for that much game time.
  void Play(float minutes);
  // Throws unless a newcomer can now finish the intro, clear the screen and tap the tomb.
  void CheckThatPlayGoesOn();

  int Moves() const { return _moves; }
  int Restarts() const { return _restarts; }

 private:
  void Move();
  void TapAnywhere();
  void TapButton();
  void DoubleTap();
  void HoldButton();
  void Drag();
  void Scroll();
  void Wait();
  void PlayAlong();
  void Leave();
  void Restart();

  void CheckBalances() const;
  void CheckBlocker();

  float Between(float min, float max);
  engine::Vec2 AnyPoint();
  engine::Vec2 AnyButton();
  std::chrono::seconds AnyAbsence();

  Session& _session;
  std::mt19937 _random;
  double _secondsOfEarlierRuns = 0;
  int _moves = 0;
  int _restarts = 0;
};

// `monkey [seed] [minutes]`: seeds 1, 2 and 3 start from a new, a middle and a finished save, and
// so on round.
void RunMonkey(const Arguments& arguments, Report& report);

}  // namespace playtest
