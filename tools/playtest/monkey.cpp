/*
 * Plays a game by weighted random moves and watches that it stays sound. After each move the
 * balances are compared with the save, and every few moves a blocker must prove to have a way on.
 * One generator supplies moves, points and pauses, so an extra draw anywhere changes all that
 * follows for a seed. RunMonkey chooses the starting save, lets the monkey loose, then has a
 * Newcomer show that the same game can still be played. A failed check throws, which ends the run
 * and fails the report.
 */
#include "playtest/monkey.h"

#include <stdexcept>

#include "engine/widgets/button.h"
#include "engine/widgets/pointer_router.h"
#include "game/game_manager.h"
#include "game/progress/tasks/task_manager.h"
#include "game/progress/tutorial/pointer.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/buttons/default_button.h"
#include "playtest/newcomer.h"
#include "playtest/saves.h"
#include "playtest/screen.h"

namespace playtest {
namespace {

using namespace common;
using namespace engine;
using namespace game;

constexpr int kDefaultMinutes = 5;
// Generous, because the monkey may have wasted the bells that the last tutorial needs.
constexpr float kMinutesForTheIntro = 30;
constexpr float kMinutesToClearTheScreen = 10;
constexpr float kSecondsForTheHand = 1.5f;

struct Start {
  std::string_view name;
  void (*prepare)(KeyValueStore&);
};

// Chosen by the seed modulo 3, which is why the finished save stands first: seed 3 leaves 0, while
// seed 1 leaves 1 and gets the new one.
constexpr Start kStarts[] = {
    {"finished", saves::Finished}, {"new", [](KeyValueStore&) {}}, {"middle", saves::Middle}};

// An inactive node ends the descent, so buttons below it are left out. Covered buttons are still
// collected, and AnyButton sorts those out.
void CollectButtons(const Node& node, std::vector<const Node*>& buttons) {
  if (!node.IsActive()) return;
  if (node.Get<Button>()) buttons.push_back(&node);
  for (const auto& child : node.Children()) CollectButtons(*child, buttons);
}

// Casts a ray where the first hand points. What it hits may be a part inside a button, hence the
// search through the parents. A DefaultButton must also be interactable, while a plain Button is
// enough by itself.
bool IsHandOnAButton(const Session& session) {
  const std::vector<const Pointer*> hands = screen::Hands();
  if (hands.empty()) return false;
  const Node* hit =
      RunLocal<PointerRouter>().Raycast(session.ScreenPoint(hands.front()->GetNode()));
  if (!hit || !hit->GetInParents<Button>()) return false;
  const DefaultButton* button = hit->GetInParents<DefaultButton>();
  return !button || button->Interactable();
}

std::runtime_error Stall(std::string_view what) {
  return std::runtime_error(fmt::format("{} (intro tutorial: {})", what,
                                        Name(TutorialManager::Instance()->CurrentTutorial())));
}

}  // namespace

void Monkey::Play(float minutes) {
  // The clock covers the current run only, so the time that Restart has put aside is added. After
  // a run of 100 seconds and 20 seconds of the next, this gives 120.
  const auto seconds = [this] { return _secondsOfEarlierRuns + Time::Now(); };
  for (const double end = seconds() + minutes * 60; seconds() < end; ++_moves) {
    Move();
    _session.Seconds(Between(0, 0.2f));
    CheckBalances();
    CheckBlocker();
  }
}

void Monkey::CheckThatPlayGoesOn() {
  Newcomer newcomer(_session, _random());
  if (!newcomer.FinishIntro(kMinutesForTheIntro)) throw Stall("the intro can't be finished");
  const auto taps = [] {
    return GameManager::Instance()->taskManager->GetConditionCount(ConditionType::TouchTomb);
  };
  // Read after the intro, whose own taps would otherwise satisfy the condition below.
  const int before = taps();
  if (!newcomer.PlayUntil([&] { return taps() > before; }, kMinutesToClearTheScreen)) {
    throw Stall("the tomb can't be tapped any more");
  }
  CheckBalances();
}

void Monkey::Move() {
  // Weights are relative and add up to 192, so a button is tapped in about 42% of the moves and a
  // restart comes in about 1%.
  static constexpr std::pair<int, void (Monkey::*)()> kMoves[] = {
      {50, &Monkey::TapAnywhere}, {80, &Monkey::TapButton}, {16, &Monkey::DoubleTap},
      {10, &Monkey::HoldButton},  {14, &Monkey::Drag},      {6, &Monkey::Scroll},
      {4, &Monkey::Wait},         {8, &Monkey::PlayAlong},  {2, &Monkey::Leave},
      {2, &Monkey::Restart}};
  std::vector<int> weights;
  for (const auto& [weight, move] : kMoves) weights.push_back(weight);
  (this->*kMoves[std::discrete_distribution<>(weights.begin(), weights.end())(_random)].second)();
}

void Monkey::TapAnywhere() { _session.Tap(AnyPoint()); }

void Monkey::TapButton() { _session.Tap(AnyButton()); }

void Monkey::DoubleTap() {
  // One point serves both taps, so the second lands on the same spot even if the first has changed
  // what is there.
  const Vec2 point = AnyButton();
  _session.Tap(point);
  _session.Seconds(Between(0, 0.1f));
  _session.Tap(point);
}

void Monkey::HoldButton() {
  const Vec2 point = AnyButton();
  _session.Hold(point, Between(0.2f, 2));
}

void Monkey::Drag() {
  const Vec2 from = _random() % 2 ? AnyPoint() : AnyButton();
  const Vec2 to = AnyPoint();
  _session.Drag(from, to, Between(0.05f, 0.8f));
}

void Monkey::Scroll() { _session.host.Send(WheelEvent{AnyButton(), Between(-8, 8)}); }

void Monkey::Wait() { _session.Seconds(Between(0.5f, 4)); }

// Chance alone would rarely get far into the tutorials.
void Monkey::PlayAlong() {
  // At a quarter of a second each, the 23 moves at most take under six seconds.
  Newcomer newcomer(_session, _random());
  for (auto moves = _random() % 24; moves > 0; --moves) newcomer.Move();
}

void Monkey::Leave() { _session.Leave(AnyAbsence()); }

void Monkey::Restart() {
  // Must come before the game goes down, while the clock still shows this run.
  _secondsOfEarlierRuns += Time::Now();
  if (_random() % 2) {
    _session.Kill();
  } else {
    _session.Quit();
  }
  // The absence passes with no game running, unlike the one in Leave.
  _session.host.Skip(AnyAbsence());
  _session.Start();
  ++_restarts;
}

void Monkey::CheckBalances() const {
  for (const CurrencyType type :
       {CurrencyType::Fish, CurrencyType::Heart, CurrencyType::Bell, CurrencyType::Ticket}) {
    const Groups& balance = GameManager::Instance()->GetCurrency(type).BaseValue();
    // Memory and save must agree after every move, because the next one may kill the game.
    if (!ListedIntExpression::IsValid(balance) ||
        SaveFile().GetInts(Name(type), balance) != balance) {
      throw std::runtime_error(fmt::format("the balance of {} is broken or unsaved", Name(type)));
    }
  }
}

void Monkey::CheckBlocker() {
  // Not after every move, or no move would ever fall between two presses of a tour.
  constexpr int kEveryFewMoves = 4;
  // The count goes up only after this check, so it is made at 0, 4, 8 and so on.
  if (_moves % kEveryFewMoves != 0) return;
  // A blocker may stand for a moment before its hand arrives, so it counts as a stall only if
  // neither its end nor a hand on a button comes within 1.5 seconds.
  const auto leadsOn = [this] { return !screen::IsBlockerUp() || IsHandOnAButton(_session); };
  if (!_session.RunUntil(leadsOn, kSecondsForTheHand)) throw Stall("blocked with nothing to press");
}

float Monkey::Between(float min, float max) {
  return std::uniform_real_distribution<float>(min, max)(_random);
}

Vec2 Monkey::AnyPoint() {
  return Vec2{Between(0, 1), Between(0, 1)} * _session.host.device.screenSize;
}

Vec2 Monkey::AnyButton() {
  std::vector<const Node*> buttons;
  CollectButtons(Stage::Current().Scene(), buttons);
  // Shuffling and taking the first that can be pressed gives each pressable button the same
  // chance, without testing them all. If there is none, the touch goes anywhere.
  std::shuffle(buttons.begin(), buttons.end(), _random);
  for (const Node* button : buttons) {
    if (_session.CanPress(*button)) return _session.ScreenPoint(*button);
  }
  return AnyPoint();
}

std::chrono::seconds Monkey::AnyAbsence() {
  using namespace std::chrono_literals;
  static constexpr std::chrono::seconds kAbsences[] = {1s, 20s, 4min, 6min, 3h, 72h};
  return kAbsences[_random() % std::size(kAbsences)];
}

void RunMonkey(const Arguments& arguments, Report& report) {
  const auto seed = static_cast<std::uint32_t>(NumberArgument(arguments, 0, 1));
  const int minutes = NumberArgument(arguments, 1, kDefaultMinutes);
  const Start& start = kStarts[seed % std::size(kStarts)];
  report.Figure("seed", seed);
  report.Figure("save", start.name);

  Session session({.randomSeed = seed});
  // The save is prepared before Start, so that the game begins from it.
  session.EditSave(start.prepare);
  session.Start();
  Monkey monkey(session, seed);
  // Caught here so that the moves, restarts and session errors below are still reported. Quit is
  // skipped after a failure.
  try {
    monkey.Play(static_cast<float>(minutes));
    monkey.CheckThatPlayGoesOn();
    session.Quit();
  } catch (const std::runtime_error& error) {
    report.Fail(error.what());
  }
  report.Figure("moves", monkey.Moves());
  report.Figure("restarts", monkey.Restarts());
  report.TakeErrors(session.errors);
}

}  // namespace playtest
