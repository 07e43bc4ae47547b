#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/event_messages.h"
#include "engine/scene/component.h"

namespace data {
class DataCostume;
}

namespace game {

class CostumeBox;
class FishEntityVisual;
class PopUpTomb;
class TombVisual;

// Keeps what the tomb and its fish wear, dresses them, and turns that into the five bonus weights.
class CostumeManager : public engine::Component {
 public:
  PopUpTomb* popUpTomb = nullptr;
  TombVisual* tombVisual = nullptr;
  FishEntityVisual* fishVisual = nullptr;
  // One tile for each part, showing the costume worn there.
  std::map<common::PartType, CostumeBox*> currentCostumeBoxes;

  void Initialize();
  void OnEquip(const common::CostumeEquipEventMessage& message);
  void OnEnhance(const common::EnhanceEventMessage& message);
  void CheckBadge();

  const std::string& CurrentFishSkin() const { return _currentFishSkin; }

 private:
  void Load();
  void Save() const;
  void AddTile(data::DataCostume& costume);
  void OnTileClick(data::DataCostume& costume);
  void ShowWornTile(common::PartType part);
  CostumeBox& TileOf(const data::DataCostume& costume) const;

  std::string SkinOf(common::PartType part, const char* bareSkin) const;
  void SetTomeSkin();
  void SetFishSkin();
  const data::DataCostumeSet* WornSet() const;
  void SetBonus();

  // In the table's order.
  std::vector<CostumeBox*> _costumeBoxes;
  std::map<common::PartType, data::DataCostume*> _currentCostumes;
  std::string _currentFishSkin;
};

}  // namespace game
