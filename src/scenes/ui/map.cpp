/*
 * Builds the map pop-up, gives it a scroll list with a template for its rows, and hands it a
 * separate reward dialog. It also sets up a curtain of mist and clouds as a tween, and passes the
 * pop-up the id under which that tween is known. When the tween starts, it covers the screen and
 * closes the map; after a short hold the mist fades while the clouds slide apart.
 */
#include "scenes/ui/map.h"

#include "engine/render/sorting_group.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/canvas_group.h"
#include "game/progress/map/pop_up_map.h"
#include "game/progress/map/pop_up_reward.h"
#include "scenes/props.h"
#include "scenes/sounds.h"
#include "scenes/ui/hud.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/theme_row.h"

namespace scenes {
namespace {

using namespace engine;
using namespace game;

constexpr char kChangeAnimation[] = "MapChange";
constexpr auto kMist = Color::Rgb(0x4a3c86);
constexpr auto kCloud = Color::Rgb(0x8f80cc);
constexpr float kCurtainHoldSeconds = 0.2f;
constexpr float kCurtainSeconds = 0.8f;

PopUpReward& BuildRewardDialog(Node& canvas) {
  const Dialog dialog = BuildDialog(
      canvas, {.name = "ThemeReward", .title = "text_reward_title", .place = {{0, 0}, {580, 620}}});
  auto& popUp = dialog.Attach<PopUpReward>();
  Node& body = dialog.body;
  constexpr Vec2 kPortrait{0, 44};
  AddRunningEffect(body, "box_glow", kPortrait);
  popUp.descText =
      &AddLabel(body, "", {{0, -44}, {520, 76}, anchor::kTop}, {.size = 26, .wrap = true});
  popUp.rewardIcon = &AddIcon(body, "", {kPortrait, {220, 220}});
  popUp.rewardName = &AddLabel(body, "", {{0, -100}, {520, 48}}, {.size = 34});
  popUp.button =
      &AddButton(body, "Claim", {{0, 54}, {280, 92}, anchor::kBottom}, "ButtonAtlas[btn_green_01]");
  AddLabel(popUp.button->GetNode(), "text_button_claim", Inset(10, 4, 10, 12), Outlined(32));
  return popUp;
}

// A bank of clouds on one side of the screen; -1 is the left.
Node& AddCloudBank(Node& curtain, float side) {
  constexpr int kClouds = 7;
  Node& bank = curtain.AddChild("Clouds");
  for (int i = 0; i < kClouds; ++i) {
    // The clouds alternate between 260 and 150 from the middle, 230 apart in height. The side's 60
    // shifts the banks against each other: the left one runs from -750 to 630 and the right one
    // from -630 to 750, so their clouds don't line up.
    const Vec2 position{side * (i % 2 ? 150 : 260), (i - kClouds / 2) * 230 + side * 60};
    const char* cloud = i % 3 == 1 ? "World[cloud_3]" : "World[cloud_1]";
    AddIcon(bank, cloud, {position, {550, 190}}).color = kCloud;
  }
  return bank;
}

// The theme has changed already, so the mist is there at once and only its parting is seen.
void BuildCurtain(Node& canvas, PopUpMap& map) {
  Node& curtain = AddBox(canvas, "ThemeCurtain", Inset());
  curtain.Add<SortingGroup>(sorting::kShield);
  auto& group = curtain.Add<CanvasGroup>();
  // Reaches 8 past each edge of the canvas, and takes the touches meant for what lies beneath.
  AddImage(curtain, "ButtonAtlas[white]", Inset(-8), kMist).raycastTarget = true;
  curtain.SetActive(false);

  Tween parting =
      tween::Sequence(curtain)
          .AppendInterval(kCurtainHoldSeconds)
          .Append(tween::Field(group, group.alpha, 1, 0, kCurtainSeconds).Ease(Ease::InQuad));
  std::vector<Node*> banks;
  for (const float side : {-1.0f, 1.0f}) {
    Node& bank = *banks.emplace_back(&AddCloudBank(curtain, side));
    // Slides along with the fade, over the same 0.8 seconds: the left bank goes from 0 to -600,
    // the right one to 600.
    parting.Join(
        tween::Field(bank, bank.position.x, 0, side * 600, kCurtainSeconds).Ease(Ease::InQuad));
  }
  // The callback copies the vector, which ends with this function; the nodes it points to stay in
  // the tree.
  parting
      .OnStart([&map, &group, banks] {
        // A finished run leaves the banks 600 out and the alpha at 0, so both are put back before
        // the curtain shows again.
        for (Node* bank : banks) bank->position.x = 0;
        group.alpha = 1;
        group.SetActive(true);
        Sound("reveal")->Play();
        map.Close();
      })
      .OnComplete([&curtain] { curtain.SetActive(false); })
      .Id(kChangeAnimation);
}

}  // namespace

PopUpMap& BuildMap(Node& canvas, const Hud& hud) {
  const Dialog dialog = BuildDialog(
      canvas, {.name = "Map", .title = "text_map_title", .place = {{0, -70}, {672, 960}}});
  auto& map = dialog.Attach<PopUpMap>(hud.mapButton);
  // A row just fits: the panel's 672 less two margins of 20 is 632, and less the list's padding of
  // 4 on either side it is 624.
  map.content = AddScrollList(dialog.body, Inset(), {.cell = kThemeRowSize}).content;
  map.themeViewTemplate = BuildThemeRow;
  map.popUpReward = &BuildRewardDialog(canvas);
  map.changeAnimationId = kChangeAnimation;
  BuildCurtain(canvas, map);
  return map;
}

}  // namespace scenes
