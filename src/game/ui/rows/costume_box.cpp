/*
 * Fills in a costume's tile and keeps its marks and badge in step with the costume's level.
 * Initialize stores the data and sets the pictures; SetState then reads the level for the marks
 * and goes on to SetInteractive, which works out the badge. The tile holds a pointer to the data,
 * not a copy, so the data must outlive the tile's use of it.
 */
#include "game/ui/rows/costume_box.h"

#include "data/asset_address_util.h"
#include "data/tables/data_costume.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "game/currency/purse.h"
#include "game/progress/tutorial/tutorial_names.h"
#include "game/progress/tutorial/tutorial_object.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/rows/offer.h"

namespace game {

using common::CurrencyType;
using common::GradeType;
using data::DataCostume;

namespace {

constexpr float kWornAlpha = 0.5f;

// The grade's number, padded to two digits, picks the sprite: 3 would load ui_box_info03. The
// range check keeps a bad grade from turning into the name of a sprite.
const engine::Sprite* GradeFrame(GradeType grade) {
  if (grade < GradeType::Uncommon || grade > GradeType::Unique) {
    engine::ThrowOutOfRange("grade", grade);
  }
  return data::AssetAddressUtil::Load(
      engine::Format("IconAtlas[ui_box_info{0:D2}]", static_cast<int>(grade)));
}

}  // namespace

const engine::Sprite* CostumeBox::PartSymbol(common::PartType part) {
  if (part < common::PartType::Hat || part > common::PartType::Fish) {
    engine::ThrowOutOfRange("part", part);
  }
  return data::AssetAddressUtil::Load(
      engine::Format("IconAtlas[icon_info_{0:D2}]", static_cast<int>(part)));
}

void CostumeBox::Initialize(const DataCostume& dataCostume) {
  _data = &dataCostume;
  partIcon->sprite = PartSymbol(dataCostume.part);
  boxImage->sprite = GradeFrame(dataCostume.grade);
  costumeImage->sprite = data::AssetAddressUtil::Load(dataCostume.icon_address);
}

void CostumeBox::Initialize(const DataCostume& dataCostume, std::function<void()> onClick) {
  Initialize(dataCostume);
  touchGroup->blocksRaycasts = true;
  button->SetInteractive(true);
  button->SetBadge(false);
  button->SetOnClick(std::move(onClick), true);
}

void CostumeBox::InitializeBox(const DataCostume& dataCostume, std::function<void()> onClick) {
  Initialize(dataCostume, std::move(onClick));
  if (dataCostume.id == taught::kCostume)
    TutorialObject::Attach(button->GetNode(), widget::kCostumeBox);
}

// The three marks stand for different levels, so at most one shows; a costume that is owned but
// not worn shows none. The picture of a worn costume is also faded to half.
void CostumeBox::SetState() {
  const int level = _data->Level();
  unacquiredObject->SetActive(level == DataCostume::kUnlocked);
  lockOverlay->SetActive(level == DataCostume::kLocked);
  equipObject->SetActive(level == DataCostume::kWorn);
  costumeImage->color.a = level == DataCostume::kWorn ? kWornAlpha : 1;
  SetInteractive();
}

// Changes the badge only; the button stays clickable whatever the price. A prize is marked while
// it is owned, not worn and not yet looked at, a costume sold for bells while it is unlocked and
// affordable. With another price type the flag keeps its value, which starts as false.
void CostumeBox::SetInteractive() {
  if (_data->price_type == CurrencyType::Achievement) {
    _isBadgeActive = _data->Level() == DataCostume::kOwned && !IsClicked;
  } else if (_data->price_type == CurrencyType::Bell) {
    _isBadgeActive = _data->Level() == DataCostume::kUnlocked &&
                     CanAfford(CurrencyType::Bell,
                               common::ListedIntExpression::StringToList(_data->price_value));
  }
  button->SetBadge(_isBadgeActive);
}

// The effect is optional. It is stopped first so that equipping again while it runs starts it
// anew.
void CostumeBox::PlayEquipEffect() {
  if (!equipVfx) return;
  equipVfx->Stop();
  equipVfx->Play();
}

common::PartType CostumeBox::PartType() const { return _data->part; }

// Tiles are pooled, so the next costume must not inherit the flags of the last one.
void CostumeBox::OnReset() {
  IsClicked = false;
  _isBadgeActive = false;
}

}  // namespace game
