/*
 * Runs the pop-up that sells levels of the tomb and hosts the costume grid. SetState redraws the
 * texts, the gauge and the button and ends in SetInteractive, which decides whether a level can be
 * bought and keeps the answer for CheckBadge. Initialize has to come first, since both dereference
 * the data it stores. The costume methods pass skins, tiles and openings on to the rigs, the
 * template and the nested pop-up.
 */
#include "game/ui/popups/pop_up_tomb.h"

#include <algorithm>

#include "data/tables/data_tomb.h"
#include "engine/animation/rig.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/buttons/hold_down_button.h"
#include "game/ui/hud/ui_manager.h"
#include "game/ui/popups/pop_up_costume.h"
#include "game/ui/rows/costume_box.h"
#include "game/ui/rows/offer.h"

namespace game {
namespace {

constexpr common::CurrencyType kCurrency = common::CurrencyType::Fish;

}  // namespace

void PopUpTomb::Initialize(data::DataTomb& data) {
  _dataTomb = &data;
  upgradeBtn->SetLock(false);
  upgradeBtn->SetBadge(false);
  upgradeBtn->SetOnClick([this] { LevelUp(); }, true);
  SetState();
  PopUp::Initialize();
  popUpCostume->Initialize();
}

void PopUpTomb::Open() {
  TutorialManager::Instance()->NextStep(TutorialType::LevelUpTomb, 0);
  TutorialManager::Instance()->NextStep(TutorialType::Costume, 0);
  PopUp::Open();
}

// The hold is cancelled before the pop-up closes, so that a press on the upgrade button ends with
// it.
void PopUpTomb::Close() {
  TutorialManager::Instance()->NextStep(TutorialType::Costume, 3);
  upgradeBtn->CancelHold();
  PopUp::Close();
}

void PopUpTomb::SetState() {
  levelText->SetText(LevelText(*_dataTomb));
  amountText->SetText(_dataTomb->CurrentValue().FormattedValue());
  increaseText->SetText(engine::Format("<color={0}>+ {1}", UIManager::FishColorCode,
                                       _dataTomb->IncreaseValue().FormattedValue()));
  levelGauge->fillAmount = GaugeFill(*_dataTomb);
  ShowLevelUp(*upgradeBtn, *_dataTomb, kCurrency);
  SetInteractive();
}

void PopUpTomb::SetInteractive() {
  _isTombBadgeActive = CanLevelUp(*_dataTomb, kCurrency);
  upgradeBtn->SetInteractive(_isTombBadgeActive);
}

// Does not call SetState itself, so whoever follows the tomb's level has to ask for the redraw.
void PopUpTomb::LevelUp() {
  TutorialManager::Instance()->NextStep(TutorialType::LevelUpTomb, 1);
  _dataTomb->LevelUp();
}

// Uses the answer of the last SetInteractive, so call it after that when the fish or the level has
// changed. One tile with a badge is enough to mark the button that opens the pop-up.
void PopUpTomb::CheckBadge(const std::vector<CostumeBox*>& boxes) {
  openButton->SetBadge(_isTombBadgeActive ||
                       std::ranges::any_of(boxes, &CostumeBox::IsBadgeActive));
}

void PopUpTomb::SetTombSkin(const std::vector<std::string>& skins) { tombGraphic->SetSkins(skins); }

void PopUpTomb::SetFishSkin(const std::string& skinName) { fishGraphic->SetSkin(skinName); }

CostumeBox& PopUpTomb::SpawnView() { return costumeBoxTemplate.Spawn(*content); }

// The place in the vector becomes the place in the grid. Going upwards matters: for {c, a, b}, c
// is put at 0, a at 1 and b at 2, and no later move disturbs a tile already placed.
void PopUpTomb::SortChildren(const std::vector<CostumeBox*>& costumeBoxes) {
  for (std::size_t i = 0; i < costumeBoxes.size(); ++i) {
    costumeBoxes[i]->GetNode().SetSiblingIndex(i);
  }
}

void PopUpTomb::ShowFirstCostume() { content->position = {0, 0}; }

void PopUpTomb::OpenCostumePopup(data::DataCostume& dataCostume) {
  popUpCostume->Open(dataCostume);
}

void PopUpTomb::SetSetState(bool isActive, std::string setName) {
  popUpCostume->SetSetState(isActive, std::move(setName));
}

// Left to itself, the fish wriggles as if it had been thrown.
void PopUpTomb::OnEnable() { fishGraphic->Play("idle"); }

}  // namespace game
