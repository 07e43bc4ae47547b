#pragma once

#include <functional>
#include <string>

#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "game/ui/popups/pop_up.h"

namespace data {
class DataGhost;
class DataSpecialGhost;
class LocalizationText;
}  // namespace data

namespace game {

// Greets a newly collected cat spirit. Closing it ends the arrival and runs `onClose`, once.
class PopUpCom : public PopUp {
 public:
  engine::Template<engine::ParticleSystem> touchVfx;
  engine::Text* nameText = nullptr;
  engine::Text* amountText = nullptr;
  data::LocalizationText* descText = nullptr;

  using PopUp::Open;
  void Open(const data::DataGhost& dataGhost, std::function<void()> onClose);
  void Open(const data::DataSpecialGhost& dataGhost, std::function<void()> onClose);
  void Close() override;

 private:
  void Greet(const std::string& nameRef, std::function<void()> onClose);

  std::function<void()> _onClose;
};

}  // namespace game
