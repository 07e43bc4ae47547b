/*
 * Sends cheats, edits and tab changes through CommitAnd, which commits the fields and then acts. A
 * std::invalid_argument from either step ends up in the status line, so a refused text also stops
 * the action.
 */
#include "game/debug/debug_panel.h"

#include <stdexcept>

#include "engine/host/input.h"
#include "engine/text/text.h"
#include "game/debug/setting_field.h"
#include "game/field/input/tap_manager.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/popups/pop_up.h"

namespace game {

using namespace engine;

bool DebugPanel::IsOpen() const { return popUp->IsOpen(); }

void DebugPanel::Run(const Operation& operation) {
  CommitAnd([&] {
    operation.run();
    ShowStatus(operation.name + ": done", doneColor);
  });
}

void DebugPanel::Edit(SettingField& field) {
  CommitAnd([&] { field.Edit(); });
}

void DebugPanel::OnStart() {
  popUp->Initialize();
  for (const Page& page : pages) {
    // The handler keeps a reference into `pages`, so the vector must not grow or be replaced after
    // this.
    page.tab->SetOnClick([this, &page] { CommitAnd([&] { ShowPage(page); }); });
  }
  // Needs at least one page.
  ShowPage(pages.front());
}

// Late, so that the fields have had this frame's typing before Enter ends it.
void DebugPanel::LateUpdate() {
  const Input& input = Input::Current();
  if (input.WentDown(Key::F12)) Toggle();
  // The empty action makes this a bare commit. While the panel is closed it runs each frame, so no
  // draft goes on taking keys behind it; fields without a draft do nothing.
  if (input.WentDown(Key::Enter) || !IsOpen()) CommitAnd([] {});
  tapManager->SetEnabled(!IsOpen());
}

void DebugPanel::Toggle() {
  if (IsOpen()) {
    popUp->Close();
  } else {
    popUp->Open();
  }
}

void DebugPanel::ShowPage(const Page& shown) {
  for (const Page& page : pages) {
    page.content->SetActive(&page == &shown);
    page.tab->SetInteractive(&page != &shown);
  }
}

void DebugPanel::CommitAnd(const std::function<void()>& action) {
  try {
    for (SettingField* field : fields) field->Commit();
    action();
  } catch (const std::invalid_argument& error) {
    ShowStatus(error.what(), errorColor);
  }
}

void DebugPanel::ShowStatus(std::string status, Color color) {
  statusText->SetText(std::move(status));
  statusText->color = color;
}

}  // namespace game
