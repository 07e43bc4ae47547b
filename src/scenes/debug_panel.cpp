/*
 * Builds the debug tools of a game scene: a dialog with an Options and a Macro page, and the
 * screenshot key. Pages and fields are recorded in the panel as they are built, and the length of
 * each list decides where the next one goes. Buttons call back into the panel, which runs
 * operations and edits settings.
 */
#include "scenes/debug_panel.h"

#include "game/debug/debug_options.h"
#include "game/debug/debug_panel.h"
#include "game/debug/macro.h"
#include "game/debug/screenshot.h"
#include "game/debug/setting_field.h"
#include "game/field/input/tap_manager.h"
#include "scenes/ui/kit.h"
#include "services/analytics/analystic_manager.h"

// Its texts are names from the code, so none of them is localized.
namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr float kGap = 8;
constexpr Vec2 kButtonSize{312, 64};
constexpr float kStatusHeight = 40;
constexpr Vec2 kFieldSize{204, 76};
constexpr int kFieldColumns = 3;
constexpr int kFieldRows = 2;
constexpr auto kErrorColor = Color::Rgb(0xd6334f);

// The middle of a cell in a centred grid that hangs from its parent's top.
Place GridPlace(int index, int columns, Vec2 size) {
  // The row comes from a whole division, and the column is counted from the middle one. With 3
  // columns of 204 by 76, index 4 gives the cell {0, -1}: x is 0, and y is -1 * 84 - 38 = -122.
  const Vec2 cell{index % columns - (columns - 1) / 2.0f, -(index / columns)};
  return {cell * (size + kGap) - Vec2{0, size.y / 2}, size, anchor::kTop};
}

Node& AddPage(DebugPanel& panel, Node& body, const std::string& name) {
  // Read before the page is pushed, so that it is this page's own index.
  const int index = static_cast<int>(panel.pages.size());
  ColoredButton& tab = AddTabButton(body, name + "Tab", GridPlace(index, 2, kButtonSize));
  tab.buttonText->GetText().SetText(name);
  // Leaves 64 + 16 = 80 at the top for one row of two tabs, and 40 + 8 = 48 at the bottom for the
  // status line. A third tab would start a second row and cover the content.
  Node& content = AddBox(body, name, Inset(0, kButtonSize.y + 2 * kGap, 0, kStatusHeight + kGap));
  panel.pages.push_back({&tab, &content});
  return content;
}

void AddOperations(DebugPanel& panel, Node& page, Place place,
                   const std::vector<Operation>& operations) {
  const ListLook look{.cell = kButtonSize, .spacing = Vec2{kGap}, .columns = 2};
  Node& list = *AddScrollList(page, place, look).content;
  for (const Operation& operation : operations) {
    DefaultButton& button = AddButton(list, operation.name, {.size = kButtonSize});
    AddText(button.GetNode(), Inset(10, 4, 10, 12), {.size = 22}).SetText(operation.name);
    button.SetInteractive(true);
    // The operation is captured by value, so the button does not depend on the caller's list. The
    // panel is captured by reference and has to live as long as the button.
    button.SetOnClick([&panel, operation] { panel.Run(operation); });
  }
}

void AddField(DebugPanel& panel, Node& page, const Setting& setting) {
  const int index = static_cast<int>(panel.fields.size());
  Node& node =
      AddImage(page, "ButtonAtlas[card]", GridPlace(index, kFieldColumns, kFieldSize)).GetNode();
  node.name = setting.name;

  auto& field = node.Add<SettingField>(setting);
  field.highlight =
      &AddImage(node, "ButtonAtlas[well]", Inset(3), palette::kGold.WithAlpha(0.5f)).GetNode();
  AddText(node, Inset(10, 6, 10, 44), {.size = 20, .color = palette::kMuted}).SetText(setting.name);
  field.valueText = &AddText(node, Inset(10, 30, 10, 10));
  // Since field is itself a reference, this capture is bound to the component on the node and
  // stays valid after the function returns.
  node.Add<Button>().AddListener([&panel, &field] { panel.Edit(field); });
  panel.fields.push_back(&field);
}

void BuildSheet(DebugPanel& panel, Node& canvas, Macro& macro) {
  // Barely dimmed, so that the counters above it show what a cheat did.
  const Dialog dialog = BuildDialog(
      canvas,
      {.name = "Debug", .place = SheetPlace(), .sortingLayer = sorting::kDebug, .dimAlpha = 0.2f});
  panel.popUp = &dialog.Attach<PopUp>();
  AddText(dialog.panel, {{0, -52}, {300, 56}, anchor::kTop}, {.size = 38}).SetText("Debug");

  AddOperations(panel, AddPage(panel, dialog.body, "Options"), Inset(), DebugOptions::Operations());

  Node& macroPage = AddPage(panel, dialog.body, "Macro");
  for (const Setting& setting : macro.Settings()) AddField(panel, macroPage, setting);
  // The list starts 2 * (76 + 8) = 168 down, below two rows of three fields. A seventh setting
  // would run into it unless kFieldRows grows.
  AddOperations(panel, macroPage, Inset(0, kFieldRows * (kFieldSize.y + kGap), 0, 0),
                macro.Operations());

  // Stretched between the two bottom corners, so the width of 0 adds nothing to the body's own
  // width.
  const Place foot{
      {0, kStatusHeight / 2}, {0, kStatusHeight}, anchor::kBottomLeft, anchor::kBottomRight};
  panel.statusText = &AddText(dialog.body, foot, {.size = 24});
  panel.doneColor = palette::kMuted;
  panel.errorColor = kErrorColor;
}

}  // namespace

void BuildDebugPanel(Node& root, Node& canvas) {
  Node& tools = root.AddChild("DebugTools");
  auto& panel = tools.Add<DebugPanel>();
  panel.tapManager = root.GetInChildren<TapManager>();
  BuildSheet(panel, canvas, tools.Add<Macro>());

  // By Ref, because the services outlive the scene.
  const auto isTyping = [owner = Ref<DebugPanel>(&panel)] { return owner && owner->IsOpen(); };
  tools.Add<Screenshot>().isTyping = isTyping;
  // The manager is used without a check, so it has to be under the root already.
  root.GetInChildren<services::AnalysticManager>()->isTyping = isTyping;
}

}  // namespace scenes
