#pragma once

#include <functional>

#include "common/enums.h"
#include "engine/scene/component.h"

namespace data {
class DataCostume;
}
namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
struct Sprite;
}  // namespace engine

namespace game {

class DefaultButton;

// A costume's tile: its picture in the frame of its grade, and marks for its state.
class CostumeBox : public engine::Component {
 public:
  engine::Image* boxImage = nullptr;
  engine::Image* partIcon = nullptr;
  engine::Image* costumeImage = nullptr;
  engine::Node* unacquiredObject = nullptr;
  engine::Node* lockOverlay = nullptr;
  engine::Node* equipObject = nullptr;
  DefaultButton* button = nullptr;
  // Lets touches through until the tile has a click.
  engine::CanvasGroup* touchGroup = nullptr;
  engine::ParticleSystem* equipVfx = nullptr;

  // The player has looked at this prize since winning it. The costume manager keeps and saves it.
  bool IsClicked = false;

  static const engine::Sprite* PartSymbol(common::PartType part);

  // The pictures only.
  void Initialize(const data::DataCostume& dataCostume);
  void Initialize(const data::DataCostume& dataCostume, std::function<void()> onClick);
  // For the tiles of the grid, the first of which the tutorial points at.
  void InitializeBox(const data::DataCostume& dataCostume, std::function<void()> onClick);

  // The marks, and then the badge.
  void SetState();
  void SetInteractive();
  void PlayEquipEffect();

  common::PartType PartType() const;
  // Whether the costume is affordable, or a prize that has not been looked at.
  bool IsBadgeActive() const { return _isBadgeActive; }

 protected:
  void OnReset() override;

 private:
  const data::DataCostume* _data = nullptr;
  bool _isBadgeActive = false;
};

}  // namespace game
