/*
 * Builds rich text that puts an inline sprite, picked by the icon's enum value, before an already
 * formatted amount; the variants differ only in what separates the two.
 */
#include "game/ui/amount_text.h"

#include "engine/core/format.h"

namespace game {

std::string AmountText(common::IconType icon, std::string_view amount) {
  return engine::Format("<sprite={0}>{1}", static_cast<int>(icon), amount);
}

std::string ValueText(common::IconType icon, std::string_view amount) {
  return engine::Format("<sprite={0}> {1}", static_cast<int>(icon), amount);
}

std::string GainText(common::IconType icon, std::string_view amount) {
  return engine::Format("<sprite={0}>+{1}", static_cast<int>(icon), amount);
}

}  // namespace game
