#pragma once

#include <string_view>

#include "common/enums.h"
#include "engine/scene/component.h"

namespace audio {
class AudioObject;
}
namespace data {
class IEntityData;
class LocalizationText;
}  // namespace data
namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class HoldDownButton;

// A pooled row of the cat-spirit list or the decoration list. Its manager tells it when to refresh.
class EntityView : public engine::Component {
 public:
  engine::Node* lockObject = nullptr;
  engine::Image* iconImage = nullptr;
  engine::Text* levelText = nullptr;
  engine::Node* levelGaugeBox = nullptr;
  engine::Image* levelGauge = nullptr;
  data::LocalizationText* nameText = nullptr;
  engine::Text* amountText = nullptr;
  data::LocalizationText* descText = nullptr;
  HoldDownButton* upgradeBtn = nullptr;
  audio::AudioObject* unlockSfx = nullptr;
  engine::ParticleSystem* levelUpParticle = nullptr;
  engine::ParticleSystem* upgradeParticle = nullptr;

  // `type` is what the levels cost: fish for a cat spirit, hearts for a decoration.
  void Initialize(common::CurrencyType type, data::IEntityData& data);

  // The three depths of refresh, each including the next: the lock, the level, the purse.
  void SetLock(bool isLock);
  void SetState();
  void SetInteractive();

  void LevelUp();
  // Unlocks the row if that is the level it waits for. True if it did.
  bool CheckUnlock(std::string_view targetName, int targetLevel);
  void ForcedUnlock();

  // How far below the top of its list the row begins.
  float TopY() const { return _topY; }
  void SetTopY(float topY) { _topY = topY; }
  // Whether the next level can be bought now.
  bool IsBadgeActive() const { return _isBadgeActive; }

 private:
  void PlacePortrait();
  void ShowAmount();

  common::CurrencyType _type{};
  data::IEntityData* _dataEntity = nullptr;
  float _topY = 0;
  bool _isBadgeActive = false;
};

}  // namespace game
