#pragma once

#include <string>
#include <vector>

#include "common/enums.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace audio {
class AudioObject;
}

namespace data {
class DataCostumeSet;
}

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class CostumeBox;

// The one banner that slides in with a notice. A new notice cuts the one on show.
class ToastMessage : public engine::Component {
 public:
  engine::Node* rectTransform = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::Node* unlock = nullptr;
  engine::Image* ghostImage = nullptr;
  engine::Image* decoImage = nullptr;
  engine::Node* set = nullptr;
  // One to each part of a set.
  std::vector<CostumeBox*> costumes;
  engine::Text* messageText = nullptr;
  audio::AudioObject* sfx = nullptr;

  void Initialize();
  void SetTextMessage(const std::string& text);
  void SetTextMessage(const std::string& text, float seconds);
  // `entityName` is a text key.
  void SetUnlockMessage(common::ToastType type, const std::string& iconAddress,
                        const std::string& entityName);
  void SetSetMessage(const data::DataCostumeSet& dataSet);
  // Keeps the layout and the display time of the last notice.
  void SetMessage(const std::string& value);

 private:
  void SetLayout(const engine::Node* layout, float duration);

  float _duration = 0;
  engine::Tween _open;
  engine::Tween _close;
};

}  // namespace game
