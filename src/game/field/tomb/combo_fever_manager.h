#pragma once

#include "common/big_number/listed_int_expression.h"
#include "common/event_messages.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace audio {
class AudioObject;
}
namespace engine {
class Text;
class Typewriter;
}  // namespace engine

namespace game {

class FeverButton;
class MirrorBall;
class PopUpBooster;
class TombGauge;
class TombManager;

// Counts tomb taps toward a combo, and sells and runs the super fever.
class ComboFeverManager : public engine::Component {
 public:
  TombManager* tombManager = nullptr;
  PopUpBooster* popUpBooster = nullptr;
  MirrorBall* mirrorBall = nullptr;
  audio::AudioObject* mainBGM = nullptr;
  audio::AudioObject* boosterBGM = nullptr;
  audio::AudioObject* boosterStartSfx = nullptr;
  audio::AudioObject* comboStartSfx = nullptr;
  TombGauge* tombGauge = nullptr;
  FeverButton* feverButton = nullptr;
  engine::Text* comboText = nullptr;
  engine::Typewriter* comboReveal = nullptr;

  // None or Super; Combo is only ever the type of a single tap.
  static common::ComboFeverType CurrentComboFeverType();
  static bool IsSuperFever() { return CurrentComboFeverType() == common::ComboFeverType::Super; }

  void Initialize();
  void SetToken(engine::CancellationToken token) { _themeCancelToken = std::move(token); }

  // Pays a ticket, or else the bells, and starts the fever. Nothing happens while one runs.
  void Super();

  void OnBonusSuperFeverDurationChange(float weight);
  void OnBonusAutoTouchSpeedChange(float weight);

 private:
  void OnDisable() override;
  void OnTombTap(const common::TombTapEventMessage& message);
  void OnBellOrTicketChange(const common::CurrencyChangeEventMessage& message);
  bool CanBuyFever() const;
  void SetBoosterInteractive();
  void SetFever(bool isOn);
  engine::Task Fever();

  int _currentComboCount = 0;
  int _targetComboCount = 1;
  int _comboAmount = 0;
  common::Groups _superCount;
  float _superDuration = 0;
  float _bonusFeverDuration = 1;
  engine::CancellationToken _themeCancelToken;
};

}  // namespace game
