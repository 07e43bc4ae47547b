#pragma once

#include "common/big_number/listed_int_expression.h"
#include "engine/scene/component.h"

namespace audio {
class AudioObject;
}
namespace data {
class DataSpecialGhost;
class LocalizationText;
}  // namespace data
namespace engine {
class Image;
}

namespace game {

class ColoredButton;

// A pooled row of the special cat-spirit list: locked, for sale, waiting to be claimed, or owned.
class SpecialGhostView : public engine::Component {
 public:
  engine::Node* lockObject = nullptr;
  engine::Image* iconImage = nullptr;
  data::LocalizationText* nameText = nullptr;
  data::LocalizationText* descText = nullptr;
  ColoredButton* button = nullptr;
  audio::AudioObject* unlockSfx = nullptr;

  void Initialize(data::DataSpecialGhost& data);

  // The three depths of refresh, each including the next: the lock, the level, the purse.
  void SetLock(bool isLock);
  void SetState();
  void SetInteractive();

  void Unlock();

  // Whether the cat spirit can be bought or claimed now.
  bool IsBadgeActive() const { return _isBadgeActive; }

 private:
  void DescribeCondition();
  bool IsForSale() const;
  bool IsAvailable() const;
  void Take();

  data::DataSpecialGhost* _dataSpecialGhost = nullptr;
  common::Groups _price;
  bool _isBadgeActive = false;
};

}  // namespace game
