/*
 * Gives tests a way to work the debug panel by page and widget name. Choose opens the page,
 * searches its content for the named node, scrolls with the wheel until the node can be pressed,
 * and taps it. Time passes inside these calls, so the game moves on between steps.
 */
#pragma once

#include "game/debug/debug_panel.h"
#include "game/ui/buttons/default_button.h"
#include "support/game_test.h"

namespace test {

// The game, with a keyboard and the way round the debug panel.
class DebugTest : public GameTest {
 protected:
  enum Page { kOptions, kMacro };

  void PressKey(engine::Key key) {
    host.Send(engine::KeyEvent{key, true});
    host.Send(engine::KeyEvent{key, false});
    Frames();
  }

  void OpenPage(Page page) {
    const auto& panel = Find<game::DebugPanel>();
    // F12 also closes the panel, so it is pressed only when the panel is shut.
    if (!panel.IsOpen()) PressKey(engine::Key::F12);
    Seconds(0.3f);
    Press(*panel.pages.at(page).tab);
  }

  // Taps the button or the field of that name.
  void Choose(Page page, const std::string& name) {
    OpenPage(page);
    const engine::Node* widget = Named(*Find<game::DebugPanel>().pages.at(page).content, name);
    // A failed ASSERT returns from Choose alone, and the calling test goes on.
    ASSERT_NE(widget, nullptr) << name;
    ASSERT_TRUE(RunUntil([&] {
      if (CanPress(*widget)) return true;
      const engine::Vec2 middle = host.device.screenSize / 2.0f;
      host.Send(engine::WheelEvent{middle, ScreenPoint(*widget).y > middle.y ? 1.0f : -1.0f});
      return false;
    })) << name;
    Tap(*widget);
  }

  void Restart() {
    Quit();
    Start();
    Frames();
  }

 private:
  // Searches depth first from the node itself, so the first of several equal names wins.
  static const engine::Node* Named(const engine::Node& node, const std::string& name) {
    if (node.name == name) return &node;
    for (const auto& child : node.Children()) {
      if (const engine::Node* found = Named(*child, name)) return found;
    }
    return nullptr;
  }
};

}  // namespace test
