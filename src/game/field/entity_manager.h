#pragma once

#include "common/event_messages.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "game/field/super_fever.h"

namespace game {

class ComboFeverManager;
class DecoManager;
class GhostDelivery;
class GhostManager;
class GraveRat;
class PopUpMap;
class PopUpOffline;
class QuickView;
class TombManager;

// Brings the play field up, switches its theme and routes the bus's messages to its managers.
class EntityManager : public engine::Component, public ISuperFever {
 public:
  ComboFeverManager* comboFeverManager = nullptr;
  TombManager* tombManager = nullptr;
  DecoManager* decoManager = nullptr;
  GhostManager* ghostManager = nullptr;
  QuickView* quickView = nullptr;
  PopUpOffline* popUpOffline = nullptr;
  PopUpMap* popUpMap = nullptr;
  GraveRat* graveRat = nullptr;
  GhostDelivery* ghostDelivery = nullptr;

  void Initialize();

  int CurrentTheme() const { return _currentTheme; }
  // The map's move: switches if the theme differs, and takes the map away.
  void ChangeTheme(int theme);

  // Pays or offers what was earned since then.
  void GetOfflineReward(engine::WallTime last);

  void SuperFeverOn() override;
  void SuperFeverOff() override;

  // Of the current theme: Ghost or Deco.
  void UnlockAll(common::EntityType type);
  void UnlockTheme2();
  void StartDelivery();
  void StartGraveRat();

 private:
  void SetTheme(int theme);
  void SetCurrentTheme(int theme);
  void InitializeMap();

  void CheckComboFever(const common::ComboFeverEventMessage& message);
  void OnEnhance(const common::EnhanceEventMessage& message);
  void OnDropMessage(const common::DropsEventMessage& message);
  void OnCurrencyChange(const common::CurrencyChangeEventMessage& message);
  void OnBonusChange(const common::BonusChangeEventMessage& message);
  void OnCurrencyEarnForSkill(const common::CurrencyEarnForSkillEventMessage& message);

  engine::CancellationSource _themeCancellation;
  int _currentTheme = 1;
};

}  // namespace game
