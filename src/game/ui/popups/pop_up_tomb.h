#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/ui/popups/pop_up.h"

namespace data {
class DataCostume;
class DataTomb;
}  // namespace data
namespace engine {
class Image;
class Rig;
class Text;
}  // namespace engine

namespace game {

class CostumeBox;
class HoldDownButton;
class PopUpCostume;

// Levels the tomb up, shows it as it is dressed, and holds the grid of costumes.
class PopUpTomb : public PopUp {
 public:
  PopUpCostume* popUpCostume = nullptr;
  engine::Rig* tombGraphic = nullptr;
  engine::Rig* fishGraphic = nullptr;
  engine::Template<CostumeBox> costumeBoxTemplate;
  // The scrolling grid of tiles.
  engine::Node* content = nullptr;
  engine::Text* levelText = nullptr;
  engine::Text* amountText = nullptr;
  engine::Text* increaseText = nullptr;
  engine::Image* levelGauge = nullptr;
  HoldDownButton* upgradeBtn = nullptr;

  // Also initialises the costume pop-up.
  void Initialize(data::DataTomb& data);
  void Open() override;
  void Close() override;

  // After a change of level, and after a change of fish.
  void SetState();
  void SetInteractive();
  void LevelUp();
  bool IsTombBadgeActive() const { return _isTombBadgeActive; }
  void CheckBadge(const std::vector<CostumeBox*>& boxes);

  void SetTombSkin(const std::vector<std::string>& skins);
  void SetFishSkin(const std::string& skinName);

  // A pooled tile at the end of the grid, still to be initialised.
  CostumeBox& SpawnView();
  void SortChildren(const std::vector<CostumeBox*>& costumeBoxes);
  // Scrolls the grid to the top.
  void ShowFirstCostume();

  void OpenCostumePopup(data::DataCostume& dataCostume);
  void SetSetState(bool isActive, std::string setName);

 protected:
  void OnEnable() override;

 private:
  using PopUp::Initialize;

  data::DataTomb* _dataTomb = nullptr;
  bool _isTombBadgeActive = false;
};

}  // namespace game
