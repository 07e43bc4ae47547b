/*
 * Drives a banner with two prepared tweens, one that opens it and one that closes it after a
 * delay. The setters choose a layout and a display time, fill in the pictures, and end in
 * SetMessage, which restarts the opening. Initialize has to run before them, because it builds
 * both tweens.
 */
#include "game/ui/hud/toast_message.h"

#include "audio/audio_object.h"
#include "data/asset_address_util.h"
#include "data/localization/localization.h"
#include "data/tables/data_costume.h"
#include "data/tables/data_costume_set.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "game/ui/rows/costume_box.h"

namespace game {

using namespace common;
using namespace engine;

namespace {

constexpr float kTextSeconds = 0.5f;
constexpr float kUnlockSeconds = 2;
constexpr float kSetSeconds = 4;
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.5f;
constexpr float kEntryY = -80;
constexpr float kExitY = 100;

std::string Naming(std::string_view key, const std::string& nameKey) {
  // The name is itself a key, so it is localized before it goes into the sentence.
  return data::Localization::Format(key, {{.text = nameKey, .isKey = true}});
}

}  // namespace

void ToastMessage::Initialize() {
  float& alpha = canvasGroup->alpha;
  float& y = rectTransform->position.y;
  // The completion reads the duration when the opening ends, so each notice can have its own. An
  // unlock notice takes 0.3 seconds to open, stays for 2 and closes in 0.5.
  _open = tween::Sequence(*this)
              .Append(tween::Field(*this, alpha, 0, 1, kOpenSeconds))
              .Join(tween::Field(*this, y, kEntryY, 0, kOpenSeconds).Ease(Ease::OutBack))
              .OnComplete([this] { _close.Delay(_duration).Restart(); })
              .Unscaled()
              .Pause();
  _close = tween::Sequence(*this)
               .Append(tween::Field(*this, alpha, 1, 0, kCloseSeconds))
               .Join(tween::Field(*this, y, 0, kExitY, kCloseSeconds))
               .Unscaled()
               .Pause();
  // The node stays active from here on; between notices only its alpha hides it.
  alpha = 0;
  SetActive(true);
}

void ToastMessage::SetTextMessage(const std::string& text) { SetTextMessage(text, kTextSeconds); }

void ToastMessage::SetTextMessage(const std::string& text, float seconds) {
  SetLayout(nullptr, seconds);
  SetMessage(text);
}

void ToastMessage::SetUnlockMessage(ToastType type, const std::string& iconAddress,
                                    const std::string& entityName) {
  SetLayout(unlock, kUnlockSeconds);
  const bool isGhost = type == ToastType::GhostUnlock;
  // Other types leave both pictures as they were.
  if (isGhost || type == ToastType::DecoUnlock) {
    ghostImage->SetActive(isGhost);
    decoImage->SetActive(!isGhost);
    (isGhost ? ghostImage : decoImage)->sprite = data::AssetAddressUtil::Load(iconAddress);
  }
  SetMessage(Naming("text_desc_next_lock", entityName));
}

void ToastMessage::SetSetMessage(const data::DataCostumeSet& dataSet) {
  SetLayout(set, kSetSeconds);
  // A part with no costume row leaves its box untouched, and a set with more parts than boxes
  // makes at() throw.
  for (std::size_t i = 0; i < dataSet.set_parts.size(); ++i) {
    if (const auto* part = data::DataCostume::Get(dataSet.set_parts[i]))
      costumes.at(i)->Initialize(*part);
  }
  SetMessage(Naming("text_desc_next_lock2", dataSet.name_ref));
}

void ToastMessage::SetMessage(const std::string& value) {
  messageText->SetText(value);
  // Stops a close that is waiting or running for the former notice, which would otherwise fade out
  // the new one.
  _close.Pause();
  _open.Restart();
  sfx->Play();
}

void ToastMessage::SetLayout(const Node* layout, float duration) {
  _duration = duration;
  // A null layout matches neither node, so both are hidden for plain text.
  for (Node* node : {unlock, set}) node->SetActive(node == layout);
}

}  // namespace game
