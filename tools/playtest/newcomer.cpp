/*
 * Decides one touch at a time from what the game shows. Touch tries the tutorial's hand, the top
 * pop-up, the buttons over the field and last the field itself, and the first that applies uses up
 * the move. Move adds the pause that keeps a steady pace, and PlayUntil repeats it. Buying for a
 * quest spreads over several moves: UseHud taps the quest box, and Handle presses the purchase
 * once its pop-up is on top.
 */
#include "playtest/newcomer.h"

#include <optional>

#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_quest.h"
#include "data/tables/data_tomb.h"
#include "engine/widgets/button.h"
#include "game/field/entity_manager.h"
#include "game/game_manager.h"
#include "game/progress/tasks/achievement_view.h"
#include "game/progress/tasks/pop_up_achievement.h"
#include "game/progress/tasks/quest_view.h"
#include "game/progress/tasks/task_manager.h"
#include "game/progress/tutorial/pointer.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/buttons/hold_down_button.h"
#include "game/ui/popups/pop_up_deco.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "game/ui/popups/pop_up_tomb.h"
#include "game/ui/rows/entity_view.h"
#include "playtest/screen.h"

namespace playtest {
namespace {

using namespace common;
using namespace data;
using namespace engine;
using namespace game;

TaskManager& Tasks() { return *GameManager::Instance()->taskManager; }

// A button that can be afforded, and the pop-up that holds it.
struct Purchase {
  const PopUp* popUp;
  const DefaultButton* button;
};

// The row to raise next: the named one, or the one its lock waits for, or with no name any at all.
template <class Table>
const DefaultButton* ButtonToward(const PopUpList& list, std::string name) {
  const auto& rows = Table::Get(GameManager::Instance()->entityManager->CurrentTheme());
  // From the end, because a row waits for one above it.
  for (std::size_t i = rows.size(); i-- > 0;) {
    // If the named row is locked, the search goes on for the row it waits for: wanting C, which
    // waits for B, the loop climbs on and tries B's button. The name is a copy because it is
    // overwritten on the way. An empty name accepts the lowest row with a button that can be
    // pressed.
    if (!name.empty() && rows[i]->name_ref != name) continue;
    if (!name.empty() && rows[i]->Level() == Table::kLocked) name = rows[i]->unlock_target;
    const DefaultButton* button = list.content->Children().at(i)->Get<EntityView>()->upgradeBtn;
    if (button->Interactable()) return button;
  }
  return nullptr;
}

std::optional<Purchase> PurchaseForQuest() {
  const TaskManager& tasks = Tasks();
  const DataQuest* quest = tasks.CurrentQuest();
  // A quest that is ready to be claimed needs nothing more bought.
  if (!quest || tasks.questView->Interactive()) return {};
  // A countable quest is served by any row, which the empty name stands for.
  const std::string name = quest->IsCountable() ? "" : quest->TargetName();
  Purchase purchase{};
  switch (quest->condition_type) {
    case ConditionType::EnhanceTomb:
      purchase = {tasks.popUpTomb, tasks.popUpTomb->upgradeBtn};
      break;
    case ConditionType::EnhanceGhost:
    case ConditionType::CollectGhost:
      purchase = {tasks.popUpGhost, ButtonToward<DataGhost>(*tasks.popUpGhost, name)};
      break;
    case ConditionType::EnhanceDeco:
    case ConditionType::CollectDeco:
      purchase = {tasks.popUpDeco, ButtonToward<DataDeco>(*tasks.popUpDeco, name)};
      break;
    default: break;
  }
  // Catches quests that no purchase helps, lists without a suitable row and a tomb upgrade that
  // can't be paid yet.
  if (!purchase.button || !purchase.button->Interactable()) return {};
  return purchase;
}

// Null if nothing can be claimed. UseHud asks this before opening the pop-up, and Handle asks it
// again inside.
const DefaultButton* LitAchievement() {
  for (const auto& row : Tasks().popUpAchievement->content->Children()) {
    const auto& view = *row->Get<AchievementView>();
    if (view.Interactable()) return view.rewardButton;
  }
  return nullptr;
}

}  // namespace

void Newcomer::Move() {
  // Set before the touch, so time spent touching is part of the move. Half a frame is taken off so
  // that rounding can't cost an extra one: at 60 frames a second the aim is about 0.242 seconds,
  // and the 15th frame, at 0.25, passes it for certain.
  const double next = Time::Now() + kSecondsPerMove - _session.host.frameSeconds / 2;
  Touch();
  _session.RunUntil([next] { return Time::Now() >= next; });
  ++_moves;
}

bool Newcomer::PlayUntil(const std::function<bool()>& condition, float minutes) {
  // Time is counted in moves, 240 to the minute, and not by the clock. The condition is tested
  // before the limit, so it may still come true with the last move.
  const double end = MinutesPlayed() + minutes;
  while (!condition()) {
    if (MinutesPlayed() >= end) return false;
    Move();
  }
  return true;
}

bool Newcomer::FinishIntro(float minutes) {
  return PlayUntil(
      [] { return TutorialManager::Instance()->IntroTutorialsClear(TutorialType::Booster); },
      minutes);
}

void Newcomer::Touch() {
  // A blocker without a hand to follow means waiting, so the move passes without a touch.
  if (FollowHand() || screen::IsBlockerUp()) return;
  if (PopUp* popUp = screen::TopPopUp()) return Handle(*popUp);
  if (!screen::IsCutScenePlaying() && !UseHud()) TapField();
}

bool Newcomer::FollowHand() {
  const std::vector<const Pointer*> hands = screen::Hands();
  if (hands.empty()) return false;
  const Node& hand = hands.front()->GetNode();
  // A hand on the field can't be followed under a pop-up, so Touch goes on to deal with the pop-up
  // first.
  if (hand.layer == Pointer::kFieldLayer && screen::TopPopUp()) return false;
  _session.Tap(hand);
  return true;
}

void Newcomer::Handle(PopUp& popUp) {
  const std::optional<Purchase> purchase = PurchaseForQuest();
  const DefaultButton* claim = &popUp == Tasks().popUpAchievement ? LitAchievement() : nullptr;
  if (claim) return Press(claim->GetNode());
  // A purchase in another pop-up has to wait: this one is left first, and UseHud leads to the
  // right one later.
  if (!purchase || purchase->popUp != &popUp) return _session.Tap(screen::WayOut(popUp));
  const Node& button = purchase->button->GetNode();
  // Only the cat-spirit list has a page that hides its rows.
  Press(button.IsActiveInScene() ? button : Tasks().popUpGhost->normalButton->GetNode());
}

bool Newcomer::UseHud() {
  const QuestView& box = *Tasks().questView;
  const DefaultButton& trophy = *Tasks().popUpAchievement->openButton;
  if (box.IsLive() && (box.Interactive() || PurchaseForQuest())) {
    // The box slides, and past half of its tucked position it counts as hidden. If kTuckedX were
    // 200, a box at 60 would be tapped itself, but at 150 its sliding button would be.
    const bool isInView = box.rectTransform->position.x < QuestView::kTuckedX / 2;
    _session.Tap(isInView ? box.GetNode() : box.slidingButton->GetNode());
    return true;
  }
  if (!trophy.IsLive() || !LitAchievement()) return false;
  _session.Tap(trophy.GetNode());
  return true;
}

void Newcomer::TapField() {
  // The tomb, and the ground where its fish land.
  std::uniform_real_distribution<float> across(0.25f, 0.75f);
  std::uniform_real_distribution<float> up(0.2f, 0.5f);
  // Shares of the screen, so the same area is tapped at every size: a width of 1000 gives 250 to
  // 750.
  const Vec2 share{across(_random), up(_random)};
  _session.Tap(share * _session.host.device.screenSize);
}

void Newcomer::Press(const Node& node) {
  // A scroll takes the place of the tap, and a later move tries again. If scrolling doesn't help,
  // the tap is made anyway.
  if (_session.CanPress(node) || !_session.ScrollToward(node)) _session.Tap(node);
}

}  // namespace playtest
