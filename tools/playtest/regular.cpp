/*
 * Plays a sitting by doing, at each Move, the first thing that applies. Offers with an ad come
 * first; then a Newcomer handles whatever covers the field or still teaches. Only on a free screen
 * do visitors, errands, levels and bubbles get their turn, in that order. Errands arrive as lists
 * of buttons, which Run presses one by one through Reach. The deadlines kept between moves space
 * out bubbles and journeys.
 */
#include "playtest/regular.h"

#include "engine/widgets/button.h"
#include "game/field/entity_manager.h"
#include "game/field/ghost/ghost_manager.h"
#include "game/field/ghost/heart_production.h"
#include "game/field/visitors/ghost_delivery.h"
#include "game/field/visitors/grave_rat.h"
#include "game/game_manager.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/buttons/hold_down_button.h"
#include "game/ui/hud/heart_bubble.h"
#include "game/ui/hud/quick_view.h"
#include "game/ui/popups/pop_up.h"
#include "playtest/screen.h"

namespace playtest {
namespace {

using namespace engine;
using namespace game;

constexpr float kSecondsForPopUp = 0.75f;
constexpr int kMostTriesToReach = 12;
constexpr float kLongestHoldSeconds = 10;
constexpr double kSecondsBetweenBubbles = 10;
constexpr double kShortestStaySeconds = 120;

EntityManager& Field() { return *GameManager::Instance()->entityManager; }

bool IsScreenFree() {
  return !screen::IsBlockerUp() && !screen::TopPopUp() && !screen::IsCutScenePlaying();
}

}  // namespace

// Blocked time counts from the start of this sitting, even if its first screen is covered.
Regular::Regular(Session& session, std::uint32_t seed, bool wantsTreat)
    : _session(session),
      _newcomer(session, seed),
      _wantsTreat(wantsTreat),
      _lastFree(Time::Now()) {}

void Regular::Move() {
  if (TakeOfferWithAd()) return;
  if (!IsScreenFree()) return _newcomer.Move();
  _lastFree = Time::Now();
  const bool isLearning = !TutorialManager::Instance()->IntroTutorialsClear(TutorialType::Booster);
  if (isLearning || !screen::Hands().empty()) return _newcomer.Move();
  // Each of these returns true if it has used the move, so their order is their priority.
  if (GreetVisitor() || RunErrand() || BuyLevels() || PopBubble()) return;
  _newcomer.Move();
  // Adds a second quarter of a second to the Newcomer's own, which makes one tap every half
  // second.
  _session.Seconds(Newcomer::kSecondsPerMove);
}

bool Regular::TakeOfferWithAd() {
  // A tutorial's hand comes first, as it does for a newcomer.
  if (screen::IsBlockerUp() || !screen::Hands().empty()) return false;
  const PopUp* popUp = screen::TopPopUp();
  const Node* choice = popUp ? screen::AdChoice(*popUp) : nullptr;
  if (!choice || !_session.CanPress(*choice)) return false;
  Tap(*choice);
  // A touch that came too early leaves the offer open, to be taken at the next move.
  if (!popUp->IsOpen()) ++_offersTakenWithAd;
  return true;
}

bool Regular::GreetVisitor() {
  const GraveRat& rat = *Field().graveRat;
  const GhostDelivery& courier = *Field().ghostDelivery;
  const Node* visitor = nullptr;
  if (rat.State() == GraveRatState::CanTouch) visitor = &rat.GetNode();
  // If both visitors can be touched the courier wins, and the rat is left for a later move.
  if (courier.DeliveryState() == GhostDeliveryState::CanTouch) visitor = &courier.GetNode();
  if (!visitor || !_session.IsInTheOpen(*visitor)) return false;
  Tap(*visitor);
  return true;
}

bool Regular::RunErrand() {
  if (Run(errands::TakeThemeReward()) || Run(errands::BuildSomethingNew()) ||
      Run(errands::DressUp())) {
    return true;
  }
  if (Run(errands::StartFever(_wantsTreat))) {
    _wantsTreat = false;
    return true;
  }
  // After a journey at 300 seconds the next can't come before 420, which keeps the player from
  // hopping between themes with every change of price.
  if (Time::Now() >= _nextJourney && Run(errands::MoveToCheaperTheme())) {
    _nextJourney = Time::Now() + kShortestStaySeconds;
    return true;
  }
  // Comes last, so a fever paid in bells has the first claim on them.
  return Run(errands::SpendBells());
}

bool Regular::BuyLevels() {
  const HoldDownButton& button = *Field().quickView->upgradeBtn;
  if (!button.Interactable()) return false;
  const Vec2 point = _session.ScreenPoint(button.GetNode());
  _session.host.Send(TouchEvent{TouchPhase::Began, point});
  // Holding goes on while levels can be paid, for ten seconds at most, and stops early if
  // something covers the field. The touch is then ended at the same point, or the finger would
  // stay down.
  _session.RunUntil([&] { return !button.Interactable() || !IsScreenFree(); }, kLongestHoldSeconds);
  _session.host.Send(TouchEvent{TouchPhase::Ended, point});
  _session.Seconds(Newcomer::kSecondsPerMove);
  return true;
}

bool Regular::PopBubble() {
  if (Time::Now() < _nextBubble) return false;
  for (const auto& node : Field().ghostManager->hearts->heartBubbleContainer->Children()) {
    const HeartBubble* bubble = node->Get<HeartBubble>();
    // Bubbles that have popped or can't be reached are passed over. The ten-second wait starts
    // only when one is tapped, so a fruitless search is repeated at the next move.
    if (!bubble || bubble->IsPop() || !_session.CanPress(bubble->button->GetNode())) continue;
    _nextBubble = Time::Now() + kSecondsBetweenBubbles;
    Tap(bubble->button->GetNode());
    return true;
  }
  return false;
}

bool Regular::Run(const errands::Errand& errand) {
  for (const Node* button : errand) {
    if (!Reach(*button)) break;
    _session.Tap(*button);
    _session.Seconds(kSecondsForPopUp);
  }
  // Tells that there was an errand, not that it was completed. A pop-up left open by a broken-off
  // errand is closed by the Newcomer in later moves.
  return !errand.empty();
}

bool Regular::Reach(const Node& button) {
  // Twelve failed tries wait a quarter of a second each, so a button is given up after three
  // seconds or a little more.
  for (int tries = 0; tries < kMostTriesToReach; ++tries) {
    if (_session.CanPress(button)) return true;
    _session.ScrollToward(button);
    _session.Seconds(Newcomer::kSecondsPerMove);
  }
  return false;
}

void Regular::Tap(const Node& node) {
  _session.Tap(node);
  _session.Seconds(Newcomer::kSecondsPerMove);
}

}  // namespace playtest
