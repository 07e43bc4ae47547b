/*
 * Edits one setting through an optional draft, whose presence means that the field has the
 * keyboard. Edit fills it, Update adds the typing and draws it, and Commit hands it to the
 * setting.
 */
#include "game/debug/setting_field.h"

#include <utility>

#include "engine/host/input.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace game {

using namespace engine;

namespace {

constexpr std::size_t kMaxLength = 16;

// One byte each, for Backspace's sake, and never the start of a text tag.
bool IsTypable(char c) { return c >= ' ' && c <= '~' && c != '<'; }

}  // namespace

void SettingField::Edit() { _draft = _setting.read(); }

void SettingField::Commit() {
  // The draft is gone before write can throw, which is how a refused text gives way to the old
  // value.
  if (const auto draft = std::exchange(_draft, std::nullopt)) _setting.write(*draft);
}

void SettingField::Update() {
  if (_draft) TakeTyping();
  valueText->SetText(_draft ? *_draft + "|" : _setting.read());
  highlight->SetActive(_draft.has_value());
}

void SettingField::TakeTyping() {
  const Input& input = Input::Current();
  if (input.WentDown(Key::Backspace) && !_draft->empty()) _draft->pop_back();
  for (const char c : input.TypedText()) {
    if (IsTypable(c) && _draft->size() < kMaxLength) _draft->push_back(c);
  }
}

}  // namespace game
