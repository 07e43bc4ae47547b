/*
 * Teaches the basics of the game as a fixed sequence of coroutines. Run takes the current tutorial
 * from the director, lets Teach pick its method, waits for that to end and has the director finish
 * it, until the last one is clear. Most methods describe a Tour and give it to Lead, then wait for
 * the quest that goes with it. They share one hand, which Run must spawn before anything is
 * taught. Progress is read from the step count, the quest position, the counters and the data
 * rows, so a tutorial that starts over can pass what has been done.
 */
#include "game/progress/tutorial/intro_chain.h"

#include "data/tables/data_costume.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_tomb.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/progress/tasks/pop_up_achievement.h"
#include "game/progress/tasks/quest_view.h"
#include "game/progress/tasks/task_manager.h"
#include "game/progress/tutorial/pointer.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/progress/tutorial/tutorial_names.h"
#include "game/progress/tutorial/tutorial_object.h"
#include "game/ui/popups/pop_up_booster.h"
#include "game/ui/popups/pop_up_costume.h"
#include "game/ui/popups/pop_up_deco.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "game/ui/popups/pop_up_tomb.h"
#include "game/ui/rows/offer.h"

namespace game {
namespace {

using namespace common;
using namespace data;
using namespace engine;

// The fall of the fish and the flash of the tomb each last this long, so the revival takes about a
// second after the press.
constexpr float kRevivalBeat = 0.5f;
constexpr int kTapsBeforeQuestBox = 10;
constexpr int kTapsOfFirstQuest = 50;

void Show(std::initializer_list<std::string_view> widgets) {
  for (const std::string_view name : widgets) TutorialObject::SetActive(name, true);
}

bool IsAvailable(std::string_view widget) { return TutorialObject::Get(widget).IsAvailable(); }

bool CanBuyFirstGhost() { return CanLevelUp(*DataGhost::Get(taught::kGhost), CurrencyType::Fish); }

// The rows are asked rather than the counters: nothing the player can press repairs a lost count.
bool HasGhost() { return DataGhost::GetCollectCount() > 0; }
bool HasDeco() { return DataDeco::GetCollectCount() > 0; }
bool HasCostume() { return DataCostume::GetCollectCount() > 0; }

}  // namespace

Task IntroChain::Run() {
  _hand = &director->SpawnPointer(Pointer::kFieldLayer);
  while (!director->IntroTutorialsClear(TutorialType::Booster)) {
    const TutorialType type = director->CurrentTutorial();
    log::Info("IntroTutorial {0} Start!", Name(type));
    // ReviveTomb waits on the step count without going through Lead, so the count has to be at
    // zero before it starts.
    director->RewindIntro(0);
    co_await Teach(type);
    log::Info("IntroTutorial {0} Finish!", Name(type));
    director->Finish(type);
  }
  Despawn(*_hand);
}

Task IntroChain::Teach(TutorialType type) {
  // Indexed by the value of TutorialType, so the order here must match the enum. With fewer
  // entries than kIntroTutorialCount the rest would be null, and calling one is undefined.
  static constexpr Task (IntroChain::*kTutorials[kIntroTutorialCount])() = {
      &IntroChain::ReviveTomb,  &IntroChain::ClickTomb,   &IntroChain::Combo,
      &IntroChain::LevelUpTomb, &IntroChain::CreateGhost, &IntroChain::LevelUpGhost,
      &IntroChain::CreateDeco,  &IntroChain::Achievement, &IntroChain::Costume,
      &IntroChain::Booster};
  return (this->*kTutorials[static_cast<int>(type)])();
}

Task IntroChain::ReviveTomb() {
  worldBlock->SetActive(true);
  brokenTomb->SetActive(true);
  fish->SetActive(true);
  PointOnField(*fish);
  co_await WaitUntil(PastStep(0));
  _hand->SetActive(false);

  // Not awaited: the sprite fades in while the fish falls, and the fall, which is as long, is what
  // the method waits for.
  tween::Fade(*fishSprite, 1, kRevivalBeat);
  fish->OnSfx();
  co_await tween::LocalMoveY(fish->GetNode(), kFishLandingY, kRevivalBeat).Ease(Ease::OutBounce);

  Tween flash = tween::Fade(*brokenTombFlash, 1, kRevivalBeat).Ease(Ease::Linear);
  fish->OnVfx();
  co_await Delay(kRevivalBeat);

  fish->SetActive(false);
  brokenTomb->OnSfx();
  brokenTomb->OnVfx();
  // Killed before the alpha is reset, since a tween still on its last frame could write over the
  // zero.
  flash.Kill();
  brokenTombFlash->color.a = 0;
  brokenTomb->SetActive(false);
  worldBlock->SetActive(false);
}

Task IntroChain::ClickTomb() {
  Show({widget::kTomb, widget::kTopBox, widget::kComboGauge});
  PointOnField(TutorialObject::Get(widget::kTomb));
  // Both waits compare the counter itself, not the taps made since the wait began. If it stands at
  // 60 when the tutorial starts over, both are already met and the claim comes next.
  co_await WaitUntil([this] { return Count(ConditionType::TouchTomb) >= kTapsBeforeQuestBox; });
  _hand->SetActive(false);
  Show({widget::kQuestBox});

  co_await WaitUntil([this] { return Count(ConditionType::TouchTomb) >= kTapsOfFirstQuest; });
  const GuidedPress claim = ClaimOfQuest(1);
  // Once the quest has been claimed, its box may not light up for it again. Testing isDone first
  // lets the tour start anyway, and Ask then skips the press.
  co_await Lead({
      .isPossible = [&] { return claim.isDone() || taskManager->questView->Interactive(); },
      .presses = {claim},
  });
}

Task IntroChain::Combo() {
  const GuidedPress claim = ClaimOfQuest(2);
  co_await WaitUntil([this] { return Count(ConditionType::OnCombo) > 0; });
  co_await Delay(1);
  // Not awaited, so the sliding hand, which is a second pointer, shows while the hint below is
  // already running.
  director->Sliding();
  // A hint and not a tour: the player can go on tapping with the screen unblocked, and the
  // tutorial ends when quest 2 is claimed.
  co_await guide->Hint(claim, *_hand);
}

Task IntroChain::LevelUpTomb() {
  PopUpTomb* tomb = taskManager->popUpTomb;
  // If the tomb pop-up is open, the first press is left out and the count starts at 1. PastStep(1)
  // then still needs step 1 to be reported.
  co_await Lead({
      .isPossible = [] { return CanLevelUp(*DataTomb::Get(), CurrencyType::Fish); },
      .opens = tomb,
      .onBegin = [](int) { Show({widget::kBottomBox}); },
      .presses = {{.widget = widget::kTombButton, .isDone = PastStep(0), .playsSound = true},
                  {.widget = widget::kTombUpgrade, .isDone = PastStep(1), .within = tomb}},
  });
  // The tour ends with the upgrade press, but the tutorial lasts until the quest position is past
  // 3, that is, at least 4.
  co_await WaitUntil(PastQuest(3));
}

Task IntroChain::CreateGhost() {
  PopUpGhost* list = taskManager->popUpGhost;
  // Buying the ghost may use up the fish that made it possible. HasGhost keeps the tour possible
  // from then on, also when the tutorial starts over after the purchase.
  co_await Lead({
      .isPossible = [] { return HasGhost() || CanBuyFirstGhost(); },
      .closes = {taskManager->popUpTomb},
      .opens = list,
      .presses = {{.widget = widget::kGhostButton, .isDone = PastStep(0), .playsSound = true},
                  {.widget = widget::kGhostUpgrade,
                   .isDone = HasGhost,
                   .within = list,
                   .keepInView = [list] { list->ShowFirstRow(); }}},
  });
  co_await WaitUntil(PastQuest(4));
}

Task IntroChain::LevelUpGhost() {
  // One level-up in the total is not enough; the press counts as done from the second.
  const auto isDone = [] { return DataGhost::GetAllLevelUpCount() > 1; };
  co_await Lead({
      // The button offers the cheapest level-up, so whatever it offers can then be paid.
      .isPossible = [isDone] { return isDone() || CanBuyFirstGhost(); },
      .presses = {{.widget = widget::kQuickButton, .isDone = isDone}},
  });
  co_await WaitUntil(PastQuest(5));
}

Task IntroChain::CreateDeco() {
  // The tour only opens the list. If that is open already, its single press is left out and the
  // tour completes at once. The purchase is left to the player, and the waits below hold the chain
  // until it is made and quest 6 is claimed.
  co_await Lead({
      .isPossible =
          [] {
            return HasDeco() || CanLevelUp(*DataDeco::Get(taught::kDeco), CurrencyType::Heart);
          },
      .closes = {taskManager->popUpTomb, taskManager->popUpGhost},
      .opens = taskManager->popUpDeco,
      .presses = {{.widget = widget::kDecoButton, .isDone = PastStep(0), .playsSound = true}},
  });
  co_await WaitUntil(HasDeco);
  co_await WaitUntil(PastQuest(6));
}

Task IntroChain::Achievement() {
  PopUpAchievement* list = taskManager->popUpAchievement;
  co_await Lead({
      .isPossible = [] { return HasCostume() || IsAvailable(widget::kAchievementReward); },
      .opens = list,
      .presses = {{.widget = widget::kAchievementButton,
                   .isDone = PastStep(0),
                   .isFromTheSide = true},
                  {.widget = widget::kAchievementReward,
                   .isDone = HasCostume,
                   .within = list,
                   .keepInView = [list] { list->ScrollToFirstRow(); }}},
  });
  // The reward press is done as soon as a costume is owned. This also waits for step 1 to be
  // reported before the tutorial can finish.
  co_await WaitUntil(PastStep(1));
}

Task IntroChain::Costume() {
  PopUpTomb* tomb = taskManager->popUpTomb;
  const DataCostume* gift = DataCostume::Get(taught::kCostume);
  // The tour can't begin before the gift is owned. The first two presses go by reported steps, the
  // last by the level of the costume itself.
  co_await Lead({
      .isPossible = [gift] { return gift->Level() >= DataCostume::kOwned; },
      .opens = tomb,
      .onBegin = [this](int) { director->costume->SetActive(true); },
      .presses = {{.widget = widget::kTombButton, .isDone = PastStep(0)},
                  {.widget = widget::kCostumeBox,
                   .isDone = PastStep(1),
                   .within = tomb,
                   .keepInView = [tomb] { tomb->ShowFirstCostume(); }},
                  // After a restart it may be worn already, and the button would take it off.
                  {.widget = widget::kCostumeEquip,
                   .isDone = [gift] { return gift->Level() == DataCostume::kWorn; },
                   .within = tomb->popUpCostume}},
  });
  // Holds back the next tutorial until the player has closed the tomb pop-up.
  co_await WaitUntil([tomb] { return !tomb->IsOpen(); });
}

Task IntroChain::Booster() {
  PopUpBooster* booster = taskManager->popUpBooster;
  const auto hadFever = [this] { return Count(ConditionType::OnSuper) > 0; };
  // A purchase is needed only while no fever has been counted. After one, the tour is possible
  // without the buy button, and its second press is skipped as done.
  co_await Lead({
      .isPossible =
          [=] {
            return IsAvailable(widget::kBoosterButton) &&
                   (hadFever() || IsAvailable(widget::kBoosterBuy));
          },
      .opens = booster,
      .presses = {{.widget = widget::kBoosterButton, .isDone = PastStep(0)},
                  {.widget = widget::kBoosterBuy, .isDone = hadFever, .within = booster}},
  });
  // Needed for the rest of this session only: once Booster is clear, Initialze returns before it
  // hides anything.
  Show({widget::kMapButton, widget::kShopButton});
}

Task IntroChain::Lead(Tour tour) {
  // Steps reported before the tour, or during an attempt that stood down, no longer count.
  tour.onBegin = [this, onBegin = std::move(tour.onBegin)](int step) {
    // Comes before the tour's own onBegin, so that one already sees the rewound count. With the
    // first press left out, step is 1 and the count starts there.
    director->RewindIntro(step);
    if (onBegin) onBegin(step);
  };
  return guide->Lead(std::move(tour), *_hand);
}

void IntroChain::PointOnField(const TutorialObject& target) {
  // The guide leaves the hand on the interface layer after a tour or a hint, so the field layer is
  // set again here.
  _hand->ChangeLayer(Pointer::kFieldLayer);
  _hand->SetActive(true);
  // Placed once and not moved again, which suits a target that stays where it is.
  _hand->Move(target.PointPivot());
  _hand->Click();
}

// Done when the quest position has moved beyond the given one: for quest 1, from position 2 on. A
// player who is already further has nothing to claim.
GuidedPress IntroChain::ClaimOfQuest(int position) const {
  return {.widget = widget::kQuestBox,
          .isDone = PastQuest(position),
          .holdInView = [this](bool isPointing) { taskManager->questView->HoldInView(isPointing); },
          .isFromTheSide = true};
}

int IntroChain::Count(ConditionType type) const { return taskManager->GetConditionCount(type); }

std::function<bool()> IntroChain::PastStep(int step) const {
  return [this, step] { return director->IntroStep() > step; };
}

std::function<bool()> IntroChain::PastQuest(int position) const {
  return [this, position] { return taskManager->CurrentQuestID() > position; };
}

}  // namespace game
