/*
 * Defines the tour's walks as plain functions and lists them by name in one table. Apart from
 * Beginning, each walk uses Arrive to write its save edits, finish the tutorials and start the
 * game, then moves through the pages with presses and waits, taking pictures or auditing on the
 * way. Edits must precede the start, and their order matters, since a later one overrides an
 * earlier. Fixed waits catch passing moments; Await and Settle stand where the walk needs a state
 * to be reached.
 */
#include "playtest/tour_routes.h"

#include <fmt/core.h>

#include "common/big_number/listed_int_expression.h"
#include "common/event_manager.h"
#include "data/tables/data_costume.h"
#include "data/tables/data_costume_set.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "game/field/entity_manager.h"
#include "game/field/ghost/ghost_manager.h"
#include "game/field/ghost/ghost_special.h"
#include "game/field/tomb/combo_fever_manager.h"
#include "game/field/tomb/tomb.h"
#include "game/field/visitors/ghost_delivery.h"
#include "game/field/visitors/grave_rat.h"
#include "game/progress/map/pop_up_map.h"
#include "game/progress/map/theme_progress.h"
#include "game/progress/map/theme_view.h"
#include "game/progress/tasks/achievement_view.h"
#include "game/progress/tasks/pop_up_achievement.h"
#include "game/ui/buttons/fever_button.h"
#include "game/ui/buttons/hold_down_button.h"
#include "game/ui/popups/pop_up_booster.h"
#include "game/ui/popups/pop_up_box.h"
#include "game/ui/popups/pop_up_com.h"
#include "game/ui/popups/pop_up_costume.h"
#include "game/ui/popups/pop_up_deco.h"
#include "game/ui/popups/pop_up_delivery.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "game/ui/popups/pop_up_setting.h"
#include "game/ui/popups/pop_up_tomb.h"
#include "game/ui/rows/costume_box.h"
#include "game/ui/rows/entity_view.h"
#include "playtest/newcomer.h"
#include "playtest/saves.h"
#include "playtest/screen.h"
#include "playtest/tourist.h"

namespace playtest {
namespace {

using namespace common;
using namespace data;
using namespace engine;
using namespace game;
using namespace std::chrono_literals;

using SaveEdit = std::function<void(KeyValueStore&)>;

// Long enough for the first heart bubbles to be filling.
constexpr float kWarmUpSeconds = 6.5f;
// And for them to be gone again.
constexpr float kBubbleSeconds = 4;
constexpr float kToastSeconds = 4;

// Starts the game on those edits, one over the other, with no tutorial left.
void Arrive(Tourist& tourist, std::initializer_list<SaveEdit> edits) {
  for (const SaveEdit& edit : edits) tourist.session.EditSave(edit);
  // Comes after the edits because the prepared saves leave the event tutorials unfinished, and
  // before Start because the save may only be edited while the game is closed.
  tourist.session.SkipTutorials();
  tourist.session.Start();
  tourist.session.Seconds(kWarmUpSeconds);
}

SaveEdit With(std::string key, int value) {
  // Captures by value, since the edit is run after this call has returned and its key is gone.
  return [=](KeyValueStore& save) { save.Set(key, value); };
}

// The rows `first` to `last` of a table.
SaveEdit WithRows(std::string table, int first, int last, int level) {
  return [=](KeyValueStore& save) {
    // Both ends are included: 17 to 20 sets four rows, and 6 to 6 sets one.
    for (int id = first; id <= last; ++id) save.Set(fmt::format("{}_{}", table, id), level);
  };
}

void Everything(KeyValueStore& save) {
  // Has to come first, as the lines below change what it wrote: the quest goes from 79 back to 74,
  // and the ghost and deco rows go on at 17, after its 16.
  saves::Finished(save);
  save.Set("CurrentQuestID", 74);
  WithRows("ghost", 17, 20, 150)(save);
  WithRows("deco", 17, 20, 60)(save);
  WithRows("s_ghost", 1, 4, 1)(save);
  WithRows("costume", 1, 20, DataCostume::kOwned)(save);
}

void FullPurse(KeyValueStore& save) {
  for (const char* currency : {"Fish", "Heart", "Bell"}) {
    save.Set(currency, ListedIntExpression::StringToList("999.99aaa"));
  }
}

void TapTomb(Session& session, int times) {
  constexpr float kSecondsPerTap = 0.15f;
  constexpr Vec2 kFootToMiddle{0, 150};
  for (int i = 0; i < times; ++i) {
    // Looks the tomb up anew for each tap, so the taps follow it if it moves on the screen. Each
    // tap runs a frame of its own besides the pause, so 60 of them take a little over 9 seconds.
    session.Tap(session.ScreenPoint(session.Find<Tomb>().GetNode()) + kFootToMiddle);
    session.Seconds(kSecondsPerTap);
  }
}

PopUpBooster& OpenBooster(Tourist& tourist) {
  tourist.Press(tourist.session.Find<ComboFeverManager>().feverButton->GetNode());
  return tourist.session.Find<PopUpBooster>();
}

void StartFever(Tourist& tourist) { tourist.Press(OpenBooster(tourist).buyButton->GetNode()); }

void ScrollToEnd(Tourist& tourist) {
  constexpr float kFarEnough = -100;
  // One turn of -100, fifty times the two notches of Session::ScrollToward, goes to the end in a
  // single event.
  tourist.session.host.Send(
      WheelEvent{tourist.session.host.device.screenSize / 2.0f - Vec2{0, 300}, kFarEnough});
  tourist.Settle();
}

void Beginning(Tourist& tourist) {
  Session& session = tourist.session;
  session.Launch();
  // Launch has already waited out the loading at boot, so loading that begins now is the title
  // giving way to the game. The title is pictured during it.
  tourist.Await("the load", [] { return Stage::Current().IsLoading(); });
  session.Frames(2);
  tourist.Picture("title");
  // The pointer itself is the condition: it stays null until the game's scene has its
  // EntityManager.
  tourist.Await("the game", [] { return Stage::Current().Find<EntityManager>(); });
  tourist.Settle();
  tourist.Picture("broken_tomb");

  Newcomer newcomer(session);
  // Plays up to the blocker instead of preparing a save, so the highlight is pictured as real play
  // brings it up.
  newcomer.PlayUntil(screen::IsBlockerUp, 1);
  tourist.Settle();
  tourist.Picture("tutorial_highlight");
}

void NewGraveyard(Tourist& tourist) {
  Arrive(tourist, {});
  tourist.Picture("field");
  tourist.Open<PopUpGhost>();
  tourist.Picture("spirits");
  tourist.CloseTopPopUp();
  tourist.Open<PopUpMap>();
  tourist.Picture("text_toast");
}

void NewFair(Tourist& tourist) {
  // Middle leaves ghost_6 at 97, a few levels short of opening the map. The second edit supplies
  // them, so it has to come after.
  Arrive(tourist, {saves::Middle, With("ghost_6", 100)});
  PopUpMap& map = tourist.Open<PopUpMap>();
  tourist.Picture("map");
  tourist.Press(map.GetView(PopUpMap::kSecondTheme).button->GetNode());
  tourist.Settle();
  tourist.Picture("field");
}

template <int kTheme>
void FullTheme(Tourist& tourist) {
  // The theme is a template argument, so FullTheme<1> takes nothing but the tourist and fits the
  // route table like any other walk.
  Arrive(tourist, {Everything, With("currentTheme", kTheme)});
  // With the warm-up in Arrive this makes 10.5 seconds, by when the first bubbles have come and
  // gone.
  tourist.session.Seconds(kBubbleSeconds);
  tourist.Picture("field");
  StartFever(tourist);
  TapTomb(tourist.session, 21);
  tourist.Picture("super_fever");
  tourist.PictureWithLongestAmounts("super_fever_longest");
}

void Combo(Tourist& tourist) {
  Arrive(tourist, {saves::Middle});
  TapTomb(tourist.session, 60);
  tourist.Picture("tapping");
  // Adds to the 60 taps before, so this picture comes after 105.
  TapTomb(tourist.session, 45);
  tourist.Picture("shower");
}

void Arrival(Tourist& tourist) {
  Session& session = tourist.session;
  // Takes back the sixth spirit, which Middle has at level 97, so that the walk can buy it and
  // picture its arrival.
  Arrive(tourist, {saves::Middle, WithRows("ghost", 6, 6, 0)});
  auto& list = tourist.Open<PopUpGhost>();
  // Child 5 is the sixth row, counted from 0, and so the spirit taken back above. This holds as
  // long as the list keeps the table's order.
  const Node& buy = list.content->Children().at(5)->Get<EntityView>()->upgradeBtn->GetNode();
  tourist.Press(buy);
  // A fixed wait, because the wisp is a passing moment that would be missed by waiting for the
  // greeting.
  session.Seconds(1.5f);
  tourist.Picture("wisp");
  tourist.Await("the greeting", [&] { return session.Find<PopUpCom>().IsOpen(); });
  tourist.Settle();
  tourist.Picture("greeting");
  tourist.PictureWithLongestAmounts("greeting_longest");
}

template <int kSpecialGhost>
void Skill(Tourist& tourist) {
  // The same number is both ends of the range, so just the spirit whose skill is pictured is
  // owned.
  Arrive(tourist, {saves::Middle, WithRows("s_ghost", kSpecialGhost, kSpecialGhost, 1)});
  tourist.session.Find<GhostSpecial>().SkillOn();
  tourist.session.Seconds(2.1f);
  tourist.Picture("in_flight");
}

void Visitors(Tourist& tourist) {
  Session& session = tourist.session;
  Arrive(tourist, {saves::Middle});
  auto& rat = session.Find<GraveRat>();
  // Sends the visitor in at once instead of waiting for the game to do so; four seconds bring it
  // out onto the field.
  rat.StartGraveRat();
  session.Seconds(4);
  tourist.Picture("rat");

  auto& cat = session.Find<GhostDelivery>();
  cat.StartDelivery();
  session.Seconds(4);
  tourist.Picture("delivery_cat");
  session.Tap(cat.GetNode());
  tourist.Await("the parcel", [&] { return session.Find<PopUpDelivery>().IsOpen(); });
  tourist.Settle();
  tourist.Picture("delivery_offer");
}

void Toasts(Tourist& tourist) {
  Arrive(tourist, {saves::Middle});
  // The row's type is left open because spirits and decorations come from different tables; both
  // have the icon and name used here.
  const auto show = [&](std::string_view name, ToastType type, const auto& row) {
    // Raises the event directly, so the toast shows without anything being unlocked in the save.
    EventManager::TriggerEvent(ToastEventMessage{
        .ToastType = type, .IconAddress = row.icon_address, .Name = row.name_ref});
    tourist.Settle();
    tourist.Picture(name);
  };
  show("spirit", ToastType::GhostUnlock, *DataGhost::Get("ghost_20"));
  show("decoration", ToastType::DecoUnlock, *DataDeco::Get("deco_10"));
}

void Lists(Tourist& tourist) {
  Arrive(tourist, {saves::Middle});
  auto& spirits = tourist.Open<PopUpGhost>();
  tourist.Picture("spirits");
  ScrollToEnd(tourist);
  tourist.Picture("spirits_end");
  tourist.Press(spirits.specialButton->GetNode());
  tourist.Picture("special_spirits");
  tourist.CloseTopPopUp();

  tourist.Open<PopUpDeco>();
  tourist.Picture("decorations");
  tourist.CloseTopPopUp();

  auto& tomb = tourist.Open<PopUpTomb>();
  tourist.Picture("tomb");
  // The costume boxes are under the content's second child, and GetInChildren takes the first of
  // them.
  tourist.Press(tomb.content->Children().at(1)->GetInChildren<CostumeBox>()->button->GetNode());
  tourist.Picture("costume");
}

// Pages through all of them for the audit's sake.
void Costumes(Tourist& tourist) {
  Arrive(tourist, {saves::Middle});
  auto& tomb = tourist.Open<PopUpTomb>();
  tomb.OpenCostumePopup(*DataCostume::GetAll().front());
  tourist.Settle();
  for (const DataCostume* costume : DataCostume::GetAll()) {
    tourist.Audit(costume->name_ref);
    // Moves one page on for each costume, in step with the loop. The name given to Audit fits the
    // page only while the pop-up pages in the order of GetAll.
    tourist.Press(tomb.popUpCostume->nextButton->GetNode());
  }
}

void Dialogs(Tourist& tourist) {
  Arrive(tourist, {saves::Middle});
  tourist.Open<PopUpSetting>();
  tourist.Picture("settings");
  tourist.CloseTopPopUp();

  OpenBooster(tourist);
  tourist.Picture("booster");
  tourist.CloseTopPopUp();

  // The offer for time away needs a real absence: this pauses the game, moves the clock on and
  // resumes it.
  tourist.session.Leave(7h + 25min);
  tourist.Settle();
  tourist.Picture("offline");
  tourist.PictureWithLongestAmounts("offline_longest");
}

void Achievements(Tourist& tourist) {
  // Both extra edits replace a 1 that Middle wrote, so they have to follow it.
  Arrive(tourist, {saves::Middle, With("achievement_tap", 0), With("costume_1", -1)});
  auto& list = tourist.Open<PopUpAchievement>();
  tourist.Picture("list");
  tourist.Press(list.content->GetInChildren<AchievementView>()->rewardButton->GetNode());
  tourist.Picture("reward_box");
  tourist.session.Seconds(1.5f);
  tourist.Picture("reward_box_open");
  // The box counts as a cut scene while it plays, and the list is scrolled only once that is over.
  tourist.Await("the box to go", [] { return !screen::IsCutScenePlaying(); });
  ScrollToEnd(tourist);
  tourist.PictureWithLongestAmounts("list_end_longest");
}

void ThemeReward(Tourist& tourist) {
  Arrive(tourist, {saves::Finished});
  PopUpMap& map = tourist.Open<PopUpMap>();
  tourist.PictureWithLongestAmounts("map_longest");
  // Finished leaves the first theme complete with its reward unclaimed, which is what gives this
  // button something to offer.
  tourist.Press(map.GetView(1).themeProgress->rewardButton->GetNode());
  tourist.Picture("offer");
  tourist.CloseTopPopUp();
  // The greeting follows once the offer has been closed, so it is awaited and not opened.
  tourist.Await("the greeting", [&] { return tourist.session.Find<PopUpCom>().IsOpen(); });
  tourist.Settle();
  tourist.Picture("greeting");
}

void LongestAmounts(Tourist& tourist) {
  // FullPurse comes last because Finished, inside Everything, writes smaller amounts to the same
  // three currencies.
  Arrive(tourist, {Everything, With("currentTheme", 2), FullPurse});
  auto& spirits = tourist.Open<PopUpGhost>();
  tourist.PictureWithLongestAmounts("spirits");
  tourist.Press(spirits.specialButton->GetNode());
  tourist.PictureWithLongestAmounts("special_spirits");
  tourist.CloseTopPopUp();

  tourist.Open<PopUpDeco>();
  tourist.PictureWithLongestAmounts("decorations");
  tourist.CloseTopPopUp();

  tourist.Open<PopUpTomb>();
  tourist.PictureWithLongestAmounts("tomb");
}

// The last piece of each brings up the set's toast.
void Sets(Tourist& tourist) {
  // With all twenty costumes owned, the loop below can put on any part without paying for it.
  Arrive(tourist, {WithRows("deco", 1, 6, 1), WithRows("costume", 1, 20, DataCostume::kOwned)});
  for (const DataCostumeSet* set : DataCostumeSet::GetAll()) {
    auto& tomb = tourist.Open<PopUpTomb>();
    for (const std::string& part : set->set_parts) {
      tomb.OpenCostumePopup(*DataCostume::Get(part));
      tourist.Settle();
      tourist.Press(tomb.popUpCostume->button->GetNode());
    }
    // One picture of the toast is enough, and it has to be taken before the wait below.
    if (set->id == 1) tourist.Picture("toast");
    while (screen::TopPopUp()) tourist.CloseTopPopUp();
    // Lets the toast go, so that the set is pictured on the open field with neither pop-up nor
    // toast over it.
    tourist.session.Seconds(kToastSeconds);
    tourist.Picture(set->name_ref);
  }
}

void OtherScreen(Tourist& tourist) {
  tourist.session.Launch();
  tourist.Picture("title");
  // Arrive edits the save, so the game launched for the title has to be closed first.
  tourist.session.Kill();
  Arrive(tourist, {Everything});
  tourist.Picture("field");

  // Half-way in from beyond the edge, and then out on the field.
  Session& session = tourist.session;
  session.Find<GraveRat>().StartGraveRat();
  session.Find<GhostDelivery>().StartDelivery();
  session.Seconds(0.25f);
  tourist.Picture("visitors_arriving");
  // Together with the quarter second above this makes the same four seconds as in Visitors.
  session.Seconds(3.75f);
  tourist.Picture("visitors");

  tourist.Open<PopUpGhost>();
  tourist.Picture("spirits");
  tourist.CloseTopPopUp();

  tourist.Open<PopUpTomb>();
  tourist.Picture("tomb");
  tourist.CloseTopPopUp();

  // Moves on to the second theme, so the fever is pictured there and not on the field shown
  // before.
  tourist.Press(tourist.Open<PopUpMap>().GetView(PopUpMap::kSecondTheme).button->GetNode());
  StartFever(tourist);
  TapTomb(tourist.session, 15);
  tourist.Picture("fair_fever");
}

// A name is both the tour's route argument and, after the locale, the prefix of its pictures, so
// each must be unique. Entries without a third part use the default screen. The last two are named
// for their shape: 900 by 1200 is 3 to 4, and 720 by 1680 is 9 to 21.
constexpr TourRoute kRoutes[] = {
    {"beginning", Beginning},
    {"new_graveyard", NewGraveyard},
    {"new_fair", NewFair},
    {"full_graveyard", FullTheme<1>},
    {"full_fair", FullTheme<2>},
    {"combo", Combo},
    {"arrival", Arrival},
    {"skill_balloons", Skill<1>},
    {"skill_pixels", Skill<2>},
    {"skill_umbrellas", Skill<3>},
    {"skill_spells", Skill<4>},
    {"visitors", Visitors},
    {"toasts", Toasts},
    {"lists", Lists},
    {"costumes", Costumes},
    {"dialogs", Dialogs},
    {"achievements", Achievements},
    {"theme_reward", ThemeReward},
    {"longest", LongestAmounts},
    {"wearing", Sets},
    {"3x4", OtherScreen, {.size = {900, 1200}}},
    {"9x21", OtherScreen, {.size = {720, 1680}, .notch = 90, .homeBar = 40}},
};

}  // namespace

// The table has static storage, so the span stays valid for as long as the program runs.
std::span<const TourRoute> TourRoutes() { return kRoutes; }

}  // namespace playtest
