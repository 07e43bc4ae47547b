/*
 * Checks the current screen in two passes: texts come from the renderer's walk over what is
 * visible, buttons from a descent through the active scene nodes. Each finding becomes one
 * readable line with the node's path, and an empty result means that neither pass found a flaw.
 */
#include "playtest/tour_audit.h"

#include <fmt/core.h>

#include <regex>

#include "engine/render/scene_walk.h"
#include "engine/scene/stage.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float kLeastTextSize = 20;
constexpr float kLeastButtonSide = 64;

// The last few names are enough to find a node in its builder.
std::string PathOf(const Node& node, int depth = 4) {
  // The depth counts names: 4 gives the node and up to three ancestors, as in a/b/c/d.
  return depth > 1 && node.Parent() ? PathOf(*node.Parent(), depth - 1) + "/" + node.name
                                    : node.name;
}

// Keys and TEXT_NOT_FOUND have underscores, which no wording has; "{0}" is a gap left unfilled.
bool IsUnworded(const std::string& text) { return std::regex_search(text, std::regex("[_{}]")); }

std::string FlawOf(const Text& text) {
  // Only the first flaw is told, so a key that also overflows is reported as not worded.
  if (IsUnworded(text.GetText())) return "is not worded";
  if (text.Overflows()) return "overflows";
  if (text.FittedSize() < kLeastTextSize) return fmt::format("is {:.1f} px", text.FittedSize());
  return {};
}

void AuditButtons(const Node& node, std::vector<std::string>& flaws) {
  // Stops the descent, so the children of an inactive node are left out as well.
  if (!node.IsActive()) return;
  const Vec2 size = node.LocalRect().Size();
  // The shorter side decides: 200 x 60 is a flaw, 64 x 64 is not.
  if (node.Get<Button>() && std::min(size.x, size.y) < kLeastButtonSide) {
    flaws.push_back(fmt::format("the button {} is {} x {} px", PathOf(node), size.x, size.y));
  }
  for (const auto& child : node.Children()) AuditButtons(*child, flaws);
}

}  // namespace

std::vector<Text*> TextsOnScreen() {
  std::vector<Text*> texts;
  SceneWalk walk;
  for (const PlacedNode* placed : walk.Visible()) {
    for (Drawable* drawable : walk.DrawablesOf(*placed)) {
      auto* text = dynamic_cast<Text*>(drawable);
      if (text && !text->GetText().empty()) texts.push_back(text);
    }
  }
  return texts;
}

std::vector<std::string> AuditScreen() {
  std::vector<std::string> flaws;
  for (const Text* text : TextsOnScreen()) {
    const std::string flaw = FlawOf(*text);
    if (flaw.empty()) continue;
    flaws.push_back(fmt::format("\"{}\" in {} {}", text->GetText(), PathOf(text->GetNode()), flaw));
  }
  AuditButtons(Stage::Current().Scene(), flaws);
  return flaws;
}

}  // namespace playtest
