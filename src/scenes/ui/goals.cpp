/*
 * Builds the quest box and the achievements sheet, then ties both to a TaskManager. Each builder
 * makes nodes with the kit's helpers and stores pointers to them in a view or pop-up component,
 * which can then change the texts, images and effects. Achievement rows are not made here: the
 * pop-up gets a function that builds one. The HUD, the dialogs and the upgrade pop-ups have to be
 * filled in first, because BuildGoals copies pointers out of them.
 */
#include "scenes/ui/goals.h"

#include "game/progress/tasks/achievement_view.h"
#include "game/progress/tasks/pop_up_achievement.h"
#include "game/progress/tasks/quest_view.h"
#include "game/progress/tasks/task_manager.h"
#include "scenes/props.h"
#include "scenes/sounds.h"
#include "scenes/ui/dialogs.h"
#include "scenes/ui/hud.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/upgrade_pop_ups.h"

namespace scenes {
namespace {

using namespace engine;
using namespace game;

// Tucked away, the quest box shows just its handle.
constexpr float kHandleWidth = 64;
// The box hangs by its right edge, so with x at kTuckedX its left edge lies at kTuckedX -
// (kTuckedX + 64) = -64, which leaves 64 units inside the safe area's right edge.
constexpr Vec2 kQuestBoxSize{QuestView::kTuckedX + kHandleWidth, 112};

constexpr Vec2 kRowSize{624, 138};
constexpr float kRowSpacing = 12;
constexpr int kStars = 5;

void AddQuestTexts(QuestView& view, Node& box) {
  // The left inset clears the handle, less 6 units of overlap, and the right one adds kShownX
  // because that much of the box lies beyond the slot.
  const Place page = Inset(kHandleWidth - 6, 10, QuestView::kShownX + 14, 14);
  Node& content = AddBox(box, "Content", page);
  view.content = &content;
  view.descText =
      &AddLabel(content, "", Inset(0, 0, 0, 32), {.size = 23, .align = Align::Left, .wrap = true});
  view.progressText = &AddText(content, {{74, 16}, {148, 32}, anchor::kBottomLeft},
                               {.size = 23, .color = palette::kMuted, .align = Align::Left});
  view.rewardText = &AddText(content, {{-40, 16}, {80, 32}, anchor::kBottomRight},
                             {.size = 26, .align = Align::Right});
  TextLook overTheField = Outlined(24);
  overTheField.wrap = true;
  // A child of the box and not of Content, so hiding Content leaves this text free to take the
  // same area.
  view.doneText = &AddLabel(box, "text_quest_done", page, overTheField).GetNode();
  view.doneText->SetActive(false);
}

void AddQuestHandle(QuestView& view, Node& box) {
  Node& handle = AddBox(box, "Handle",
                        {{kHandleWidth / 2, 0}, {kHandleWidth, kQuestBoxSize.y}, anchor::kLeft});
  view.slidingButton = &handle.Add<Button>();
  view.slidingButton->AddListener([&view] {
    Sound("button")->Play();
    view.SlidingView();
  });
  // The view mirrors the outer node, which starts as it is while the box is in view.
  view.arrow = &handle.AddChild("Arrow", {0, 2});
  view.arrow->scale.x = -1;
  // The two mirrorings cancel out, -1 times -1, so the sprite first appears as drawn; an outer
  // scale of 1 would show it flipped.
  AddIcon(*view.arrow, "IconAtlas[icon_arrow]", {{0, 0}, {28, 36}}).GetNode().scale.x = -1;
}

QuestView& BuildQuestBox(Node& slot) {
  Image& face = AddImage(slot, "ButtonAtlas[ui_box_quest01]",
                         {{QuestView::kShownX, -kQuestBoxSize.y / 2}, kQuestBoxSize});
  Node& box = face.GetNode();
  box.name = "QuestBox";
  box.pivot = anchor::kRight;

  auto& view = box.Add<QuestView>();
  view.rectTransform = &box;
  view.boxImage = &face;
  view.rewardButton = &box.Add<Button>();
  view.rewardButton->AddListener([] { Sound("button")->Play(); });
  AddQuestTexts(view, box);
  AddQuestHandle(view, box);

  view.badge = &AddBadge(box);
  // AddBadge puts it at the top right. Both anchors and x are changed here to move it to the
  // handle's end, and y stays as it was.
  view.badge->anchorMin = view.badge->anchorMax = anchor::kTopLeft;
  view.badge->position.x = 8;
  view.startVfx = &AddEffect(box, "quest_ready");
  view.loopVfx = &AddEffect(box, "quest_glow");
  view.getVfx = &AddEffect(box, "quest_claim");
  return view;
}

void AddPortrait(AchievementView& view, Node& row) {
  Node& well =
      AddImage(row, "ButtonAtlas[well]", {{-243, 0}, {116, 114}}, palette::kLavender).GetNode();
  view.iconImage = &AddIcon(well, "", {{0, 12}, {84, 84}});
  for (int star = 0; star < kStars; ++star) {
    // Centres the row on the middle star: with five, star - 2 runs from -2 to 2 and x from -44 to
    // 44. The integer division needs an odd count for this.
    const float x = static_cast<float>(star - kStars / 2) * 22;
    view.gradeImages.push_back(&AddIcon(well, "IconAtlas[icon_star]", {{x, -41}, {24, 24}}));
  }
  view.gradeColor = {Color::Rgb(0xf4f1fb), palette::kGold, Color::Rgb(0xff7f9c),
                     Color::Rgb(0x6fc3e0)};
}

void AddClaimButton(AchievementView& view, Node& row) {
  ColoredButton& button = AddColoredButton(row, "Claim", {{228, 0}, {140, 96}});
  Node& face = button.GetNode();
  view.rewardButton = &button;
  view.rewardText = &AddText(face, {{0, 4}, {120, 56}}, Outlined(34));
  view.rewardImage = &AddIcon(face, "IconAtlas[icon_gift]", {{0, 5}, {64, 64}});
  view.doneText =
      &AddLabel(face, "text_achievement_done", {{0, 4}, {120, 56}}, Outlined(28)).GetNode();
  view.doneText->SetActive(false);
  view.particle = &AddEffect(face, "achievement_claim");
  AddBadge(button);
}

// Serves as the pop-up's row template, so it gets a node that already exists and sets its size
// itself. Whatever a row needs must be built in here, as nothing else is passed in.
void BuildAchievementRow(Node& row) {
  constexpr float kTextX = -14;
  constexpr float kTextWidth = 316;
  row.size = kRowSize;
  AddImage(row, "ButtonAtlas[card]", Inset());
  auto& view = row.Add<AchievementView>();
  AddPortrait(view, row);
  view.titleText =
      &AddLabel(row, "", {{kTextX, 40}, {kTextWidth, 36}}, {.size = 28, .align = Align::Left});
  view.descText = &AddLabel(row, "", {{kTextX, 6}, {kTextWidth, 30}},
                            {.size = 22, .color = palette::kMuted, .align = Align::Left});
  const Place gauge{{kTextX, -35}, {kTextWidth, 34}};
  view.gaugeFillImage = &AddGauge(row, gauge, palette::kGold);
  view.gaugeCountText = &AddText(row, gauge, Outlined(21));
  AddClaimButton(view, row);
}

PopUpAchievement& BuildAchievements(Node& canvas, DefaultButton* openButton) {
  const Dialog dialog = BuildDialog(
      canvas, {.name = "Achievements", .title = "text_achievement_title", .place = SheetPlace()});
  auto& popUp = dialog.Attach<PopUpAchievement>(openButton);
  popUp.scrollRect =
      &AddScrollList(dialog.body, Inset(), {.cell = kRowSize, .spacing = Vec2{kRowSpacing}});
  popUp.content = popUp.scrollRect->content;
  // The step from one row to the next, 138 + 12 = 150, taken from the same constants as the list's
  // cell and spacing so that the two agree.
  popUp.gap = kRowSize.y + kRowSpacing;
  popUp.achievementViewTemplate = BuildAchievementRow;
  return popUp;
}

}  // namespace

TaskManager& BuildGoals(Node& canvas, const Hud& hud, const Dialogs& dialogs,
                        const UpgradePopUps& popUps) {
  auto& tasks = canvas.AddChild("TaskManager").Add<TaskManager>();
  tasks.questView = &BuildQuestBox(*hud.questSlot);
  tasks.popUpAchievement = &BuildAchievements(canvas, hud.achievementButton);
  tasks.popUpBox = dialogs.box;
  tasks.popUpBooster = dialogs.booster;
  tasks.popUpTomb = popUps.tomb;
  tasks.popUpGhost = popUps.ghost;
  tasks.popUpDeco = popUps.deco;
  return tasks;
}

}  // namespace scenes
