/*
 * Adds up characters over time and passes the whole part to the Text as its visible count.
 */
#include "engine/text/typewriter.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace engine {

void Typewriter::Reveal() {
  _text = GetNode().Get<Text>();
  _revealed = 0;
  if (_text) _text->SetVisibleCharacters(0);
}

void Typewriter::Update() {
  if (!_text) return;
  // The fraction is carried over: 40 a second at 60 frames gives 0.67, then 1.33.
  _revealed += charactersPerSecond * Time::Delta();
  const int count = static_cast<int>(_revealed);
  const bool isDone = count >= _text->CharacterCount();
  _text->SetVisibleCharacters(isDone ? -1 : count);
  if (isDone) _text = nullptr;
}

}  // namespace engine
