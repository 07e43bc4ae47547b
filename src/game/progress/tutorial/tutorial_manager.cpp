/*
 * Decides which tutorials run and keeps count of their steps. Initialze loads the progress, hides
 * the widgets not yet introduced and starts the intro chain; the CheckEventTutorials methods pass
 * on events whose tutorial is not finished. NextStep advances the counts that the chain and the
 * event tutorials wait on. The event tutorials share one count, which RewindEvent hands to the
 * tour that is beginning.
 */
#include "game/progress/tutorial/tutorial_manager.h"

#include "game/progress/tutorial/event_tutorials.h"
#include "game/progress/tutorial/intro_chain.h"
#include "game/progress/tutorial/pointer.h"
#include "game/progress/tutorial/tutorial_names.h"
#include "game/progress/tutorial/tutorial_object.h"

namespace game {
namespace {

using namespace engine;

constexpr float kHintSeconds = 3;

struct GatedWidget {
  std::string_view name;
  TutorialType introducedBy;
};

// Each row names the tutorial that shows the widget itself. With an earlier one the widget would
// appear too soon after a restart, and with a later one it would be hidden although it had been
// taught.
constexpr GatedWidget kGatedWidgets[] = {
    {widget::kTomb, TutorialType::ClickTomb},
    {widget::kTopBox, TutorialType::ClickTomb},
    {widget::kComboGauge, TutorialType::ClickTomb},
    {widget::kQuestBox, TutorialType::ClickTomb},
    {widget::kBottomBox, TutorialType::LevelUpTomb},
    {widget::kTombButton, TutorialType::LevelUpTomb},
    {widget::kGhostButton, TutorialType::CreateGhost},
    {widget::kQuickButton, TutorialType::LevelUpGhost},
    {widget::kDecoButton, TutorialType::CreateDeco},
    {widget::kAchievementButton, TutorialType::Achievement},
    {widget::kBoosterButton, TutorialType::Booster},
    {widget::kMapButton, TutorialType::Booster},
    {widget::kShopButton, TutorialType::Booster},
};

}  // namespace

void TutorialManager::Initialze() {
  Load();
  // Set before the early return, so that waiting event tutorials also go on when the intro is
  // done.
  _isInitialized = true;
  if (IntroTutorialsClear(TutorialType::Booster)) return;
  HideUntaughtWidgets();
  StartIntroTutorial();
}

// Replaces a progress that Progress may have created before this.
void TutorialManager::Load() { _progress.emplace(); }

void TutorialManager::NextStep(TutorialType type, int step) {
  // Reports out of turn are dropped: at count 1, neither a repeated step 0 nor an early step 2
  // changes anything.
  if (type == CurrentTutorial() && step == _currentIntroStep) ++_currentIntroStep;
}

void TutorialManager::NextStep(EventTutorialType type, int step) {
  if (type == _currentEventTutorial && step == _currentEventStep) ++_currentEventStep;
}

// Not awaited; the chain runs on by itself after Initialze has returned.
void TutorialManager::StartIntroTutorial() { introChain->Run(); }

Task TutorialManager::CheckEventTutorials(EventTutorialType type) {
  // The map asks while the game is still coming up.
  co_await WaitUntil([this] { return _isInitialized; });
  if (!RefuseIfFinished(type)) co_await eventTutorials->Guide(type);
}

void TutorialManager::CheckEventTutorials(EventTutorialType type, Node& target, float duration,
                                          CancellationToken token) {
  // Unlike the guided form, this doesn't wait for Initialze.
  if (!RefuseIfFinished(type)) eventTutorials->Follow(type, target, duration, std::move(token));
}

void TutorialManager::ClickTomb() {
  // With a hand already out, a call only moves its end: calls at 0 and 2 seconds let it go at 5.
  if (_tombPointer) return _tombPointer->ResetDespawnTime(kHintSeconds);
  _tombPointer = SpawnPointer(Pointer::kFieldLayer);
  _tombPointer->Follow(TutorialObject::Get(widget::kTomb).PointPivot(), kHintSeconds);
}

Task TutorialManager::Sliding() {
  Pointer& hand = SpawnPointer(Pointer::kFieldLayer);
  hand.SetActive(true);
  hand.Move(*slidingArea);
  hand.Sliding();
  co_await Delay(kHintSeconds);
  Despawn(hand);
}

void TutorialManager::RewindEvent(EventTutorialType type, int step) {
  _currentEventTutorial = type;
  _currentEventStep = step;
}

Pointer& TutorialManager::SpawnPointer(std::string_view layer) {
  Pointer& hand = tutorialPointerTemplate.Spawn(GetNode());
  hand.ChangeLayer(layer);
  // Handed out hidden, so it isn't seen before the caller has placed it; the caller must activate
  // it.
  hand.SetActive(false);
  return hand;
}

TutorialProgress& TutorialManager::Progress() const {
  // Not read at creation, because start-up may still clear the save after that.
  return _progress ? *_progress : _progress.emplace();
}

void TutorialManager::HideUntaughtWidgets() {
  for (const GatedWidget& widget : kGatedWidgets) {
    // This shows as well as hides: with the first four tutorials clear, the tomb button is on and
    // the ghost button off.
    TutorialObject::SetActive(widget.name, IntroTutorialsClear(widget.introducedBy));
  }
  costume->SetActive(IntroTutorialsClear(TutorialType::Costume));
}

bool TutorialManager::RefuseIfFinished(EventTutorialType type) const {
  if (!EventTutorialsClear(type)) return false;
  log::Info("{0}은 이미 완료된 튜토리얼입니다.", Name(type));
  return true;
}

}  // namespace game
