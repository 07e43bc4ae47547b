/*
 * Leads tours of guided presses and shows hints, both by pointing a hand at a widget. A tour goes
 * from Lead, which waits for its turn and repeats failed attempts, through Attempt and Ask to
 * PointWhile; a hint goes straight to PointWhile and never raises the blocker. The _isLeading flag
 * keeps tours apart and makes hints give way to them.
 */
#include "game/progress/tutorial/tutorial_guide.h"

#include <algorithm>

#include "game/field/ghost/ghost_manager.h"
#include "game/progress/tutorial/pointer.h"
#include "game/progress/tutorial/tutorial_object.h"
#include "game/ui/popups/pop_up.h"
#include "game/ui/popups/pop_up_box.h"

namespace game {
namespace {

using namespace engine;

// For the pop-up that a press has opened to settle.
constexpr float kSecondsBetweenPresses = 0.5f;

bool IsShown(const GuidedPress& press) {
  const TutorialObject* widget = TutorialObject::Find(press.widget);
  return widget && widget->GetNode().IsActiveInScene() && (!press.within || press.within->IsOpen());
}

bool Contains(const std::vector<PopUp*>& popUps, const PopUp* popUp) {
  return std::find(popUps.begin(), popUps.end(), popUp) != popUps.end();
}

}  // namespace

Task TutorialGuide::Lead(Tour tour, Pointer& hand) {
  std::vector<PopUp*> tolerated = tour.closes;
  // This may be null for a tour that opens nothing, which then matches no pop-up.
  tolerated.push_back(tour.opens);
  for (bool isComplete = false; !isComplete;) {
    co_await WaitUntil([&] { return !_isLeading && tour.isPossible() && IsScreenFree(tolerated); });
    _isLeading = true;
    co_await Attempt(tour, hand, isComplete);
    // Lowered here for all outcomes, because Attempt and Ask can return with the blocker up.
    uiBlock->SetActive(false);
    _isLeading = false;
    // The flag is already down during this pause, so another waiting tour can take its turn.
    if (!isComplete) co_await Delay(kSecondsBetweenPresses);
  }
}

Task TutorialGuide::Hint(GuidedPress press, Pointer& hand) {
  const auto isUncovered = [&] { return !_isLeading && IsShown(press) && IsScreenFree({}); };
  while (!press.isDone()) {
    if (isUncovered()) {
      co_await PointWhile(press, hand, isUncovered);
    } else {
      // Without giving up the frame, a covered widget would keep this loop spinning for good.
      co_await NextFrame();
    }
  }
}

Task TutorialGuide::Attempt(const Tour& tour, Pointer& hand, bool& isComplete) {
  for (PopUp* popUp : tour.closes) {
    if (popUp->IsOpen()) popUp->Close();
  }
  // With two presses and the pop-up open, first is 1 and the loop asks for the second press alone.
  const int first = tour.opens && tour.opens->IsOpen() ? 1 : 0;
  if (tour.onBegin) tour.onBegin(first);
  TutorialObject::SetActive(tour.presses.front().widget, true);

  for (std::size_t i = first; i < tour.presses.size(); ++i) {
    if (i > 0) {
      // Blocks the screen during the pause too, so nothing else can be pressed while the pop-up
      // settles.
      uiBlock->SetActive(true);
      co_await Delay(kSecondsBetweenPresses);
    }
    co_await Ask(tour, tour.presses[i], hand);
    // Ask also returns when the press can't be made now. Leaving isComplete false makes Lead start
    // over.
    if (!tour.presses[i].isDone()) co_return;
  }
  isComplete = true;
}

Task TutorialGuide::Ask(const Tour& tour, const GuidedPress& press, Pointer& hand) {
  const auto canBeMade = [&] { return IsShown(press) && tour.isPossible() && !IsInterrupted(); };
  if (press.isDone()) co_return;
  if (press.keepInView) press.keepInView();
  if (!canBeMade()) co_return;

  // Held by Ref because the widget may be gone when the pointing ends, hence the test below.
  const Ref<TutorialObject> widget = TutorialObject::Get(press.widget);
  uiBlock->SetActive(true);
  if (press.playsSound) widget->OnSfx();
  widget->OnHighLight();
  co_await PointWhile(press, hand, canBeMade);
  if (widget) widget->OffHighLight();
}

Task TutorialGuide::PointWhile(const GuidedPress& press, Pointer& hand,
                               std::function<bool()> condition) {
  hand.ChangeLayer(Pointer::kInterfaceLayer);
  hand.SetActive(true);
  if (press.isFromTheSide) hand.FlipX();
  hand.Click();
  if (press.holdInView) press.holdInView(true);
  // The condition is tested before the widget is fetched; both callers include IsShown in it, so
  // Get is reached with the widget present.
  while (!press.isDone() && condition()) {
    if (press.keepInView) press.keepInView();
    hand.Move(TutorialObject::Get(press.widget).PointPivot());
    co_await NextFrame();
  }
  if (press.holdInView) press.holdInView(false);
  // Undoes FlipX, as the same hand is used again for later presses.
  hand.InitRotation();
  hand.SetActive(false);
}

bool TutorialGuide::IsInterrupted() const {
  return ghostManager->IsSpawning() || popUpBox->IsPlaying() ||
         std::any_of(dialogs.begin(), dialogs.end(), std::mem_fn(&PopUp::IsOpen));
}

bool TutorialGuide::IsScreenFree(const std::vector<PopUp*>& tolerated) const {
  return !IsInterrupted() && std::none_of(popUps.begin(), popUps.end(), [&](const PopUp* popUp) {
    return popUp->IsOpen() && !Contains(tolerated, popUp);
  });
}

}  // namespace game
