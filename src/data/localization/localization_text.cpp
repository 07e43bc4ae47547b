/*
 * Binds the text of a node to a localization key with optional arguments. The setters store what
 * they are given and end in Refresh, which passes it all to Localization::Set. Enabling the
 * component refreshes it too, so a binder that RefreshAll passed over catches up then.
 */
#include "data/localization/localization_text.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/text/text.h"

namespace data {
namespace {

// Walks depth first. A node without a live binder is passed over, but its children are still
// visited.
void RefreshUnder(const engine::Node& node) {
  auto* binder = node.Get<LocalizationText>();
  if (binder && binder->IsLive()) binder->Refresh();
  for (const auto& child : node.Children()) RefreshUnder(*child);
}

}  // namespace

LocalizationText::LocalizationText(std::string key) : _textKey(std::move(key)) {}

LocalizationText::LocalizationText(std::string key, std::vector<TextArgument> arguments)
    : _textKey(std::move(key)), _arguments(std::move(arguments)) {}

void LocalizationText::RefreshAll() {
  RefreshUnder(engine::Stage::Current().Scene());
  RefreshUnder(engine::Stage::Current().Persistent());
}

engine::Text& LocalizationText::GetText() const { return *GetNode().Get<engine::Text>(); }

void LocalizationText::Refresh() {
  if (_textKey.empty()) return;
  if (_arguments) {
    Localization::Set(GetText(), _textKey, *_arguments);
  } else {
    Localization::Set(GetText(), _textKey);
  }
}

void LocalizationText::SetTextRefresh(std::string key) {
  _textKey = std::move(key);
  Refresh();
}

void LocalizationText::SetTextRefresh(std::string key, std::vector<TextArgument> arguments) {
  // Stored before the key, because the other overload refreshes at once and would otherwise pair
  // the new key with the old arguments.
  _arguments = std::move(arguments);
  SetTextRefresh(std::move(key));
}

void LocalizationText::SetValueRefresh(std::vector<TextArgument> arguments) {
  if (_arguments) _arguments = std::move(arguments);
  Refresh();
}

void LocalizationText::OnEnable() { Refresh(); }

}  // namespace data
