#pragma once

#include <vector>

#include "common/enums.h"
#include "common/event_messages.h"
#include "engine/scene/component.h"

namespace data {
class DataDeco;
class DataGhost;
class DataTomb;
class IEntityData;
}  // namespace data
namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class HoldDownButton;

// The button in the bottom bar that always offers the theme's best buy: the cheapest level for
// fish or the cheapest for hearts.
class QuickView : public engine::Component {
 public:
  engine::Image* iconImage = nullptr;
  engine::Text* levelText = nullptr;
  HoldDownButton* upgradeBtn = nullptr;

  void SetTheme(data::DataTomb& dataTomb, const std::vector<data::DataGhost*>& dataGhosts,
                const std::vector<data::DataDeco*>& dataDecos);

  // To be run when a price has changed. Both choose the offer anew, unless `isFirst`.
  void FindLowestFishPriceEntity(bool isFirst);
  void FindLowestHeartPriceEntity();
  // Offers the candidate that can be paid; if both or neither can, the lower price.
  void SetInteractive();
  void LevelUp();

  // Null before the first theme.
  const data::IEntityData* Offer() const { return _currentData; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFishHeartChange(const common::CurrencyChangeEventMessage& message);
  bool PrefersDecoration() const;
  void Set(data::IEntityData& data);

  data::DataTomb* _dataTomb = nullptr;
  std::vector<data::DataGhost*> _dataGhosts;
  std::vector<data::DataDeco*> _dataDecos;
  data::IEntityData* _lowestFishData = nullptr;
  // Null while every decoration is locked or finished.
  data::IEntityData* _lowestHeartData = nullptr;
  data::IEntityData* _currentData = nullptr;
  common::CurrencyType _currentType = common::CurrencyType::Fish;
  // A search has run, so even the same entity has to be drawn again.
  bool _isStale = false;
};

}  // namespace game
