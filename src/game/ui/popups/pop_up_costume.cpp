/*
 * Shows one costume and its set, and makes the main button buy, equip, unequip or state a
 * requirement according to the costume's level. Open stores the costume that paging and drawing
 * read, so it must come before them. Buying, equipping and unequipping change the record and then
 * call SetState to redraw the set and the button. While a costume is on sale, bell changes decide
 * again whether the button can be tapped.
 */
#include "game/ui/popups/pop_up_costume.h"

#include "common/event_manager.h"
#include "data/localization/localization_text.h"
#include "data/tables/data_achievement.h"
#include "data/tables/data_costume.h"
#include "data/tables/data_costume_set.h"
#include "engine/app.h"
#include "engine/core/format.h"
#include "engine/storage/key_value_store.h"
#include "engine/text/text.h"
#include "game/currency/purse.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/amount_text.h"
#include "game/ui/buttons/colored_button.h"
#include "game/ui/hud/ui_manager.h"
#include "game/ui/rows/costume_box.h"
#include "game/ui/rows/offer.h"

namespace game {

using namespace common;
using data::DataCostume;

namespace {

constexpr float kDormantBonusAlpha = 0.5f;

std::string BonusText(BonusType type, float rate) {
  return engine::Format("{0} +{1}%", data::Localization::ToText(BonusKey(type)), Percent(rate));
}

}  // namespace

void PopUpCostume::Initialize() {
  PopUp::Initialize();
  prevButton->SetInteractive(true);
  prevButton->SetOnClick([this] { Change(false); }, true);
  nextButton->SetInteractive(true);
  nextButton->SetOnClick([this] { Change(true); }, true);
}

void PopUpCostume::Open(DataCostume& dataCostume) {
  TutorialManager::Instance()->NextStep(TutorialType::Costume, 1);
  _costume = &dataCostume;
  nameText->GetText().color = UIManager::GetColor(dataCostume.grade);
  nameText->SetTextRefresh(dataCostume.name_ref);
  costumeBox->Initialize(dataCostume);
  bonusTypeText->SetText(
      BonusText(dataCostume.costume_bonus_type, dataCostume.costume_bonus_multiple));
  descText->SetTextRefresh(dataCostume.desc);
  SetState();
  // Turning a page must not fade the whole panel in again.
  if (!IsOpen()) PopUp::Open();
}

void PopUpCostume::Close() {
  PopUp::Close();
  // ShowPrice starts the listening, and only for a costume on sale, so this can run with nothing
  // registered.
  EventManager::StopListening(this, &PopUpCostume::OnBellChange);
}

// Only stores the values; the set's check mark and bonus follow at the next SetState.
void PopUpCostume::SetSetState(bool isActive, std::string setName) {
  _isSet = isActive;
  _setName = std::move(setName);
}

void PopUpCostume::Change(bool isNext) {
  const int count = static_cast<int>(DataCostume::GetAll().size());
  // Ids start at 1, so one is taken off for a zero-based index, and adding count keeps a step back
  // from going negative. With 10 costumes, going back from id 1 gives (0 + 10 - 1) % 10 = 9, which
  // is id 10; going on from id 10 gives (9 + 10 + 1) % 10 = 0, which is id 1.
  const int index = (_costume->id - 1 + count + (isNext ? 1 : -1)) % count;
  // If no costume has that id, the panel stays on the current one.
  if (DataCostume* costume = DataCostume::Get(index + 1)) Open(*costume);
}

void PopUpCostume::SetInteractive() {
  button->SetInteractive(CanAfford(CurrencyType::Bell, _currentPrice));
}

void PopUpCostume::SetState() {
  ShowSet();
  ShowButton();
}

void PopUpCostume::ShowSet() {
  const data::DataCostumeSet* set = data::DataCostumeSet::Get(_costume->set);
  if (!set) return;
  // Some set being worn in full is not enough: it must be the set this costume belongs to.
  const bool isWorn = _isSet && _setName == set->name_ref;
  setNameText->SetTextRefresh(set->name_ref);
  setCheckImage->SetActive(isWorn);
  setBonusText->SetText(BonusText(set->set_bonus_type, set->set_bonus_multiple));
  setBonusText->color.a = isWorn ? 1 : kDormantBonusAlpha;

  for (std::size_t i = 0; i < setList.size(); ++i) {
    // The same index runs over tiles and parts, so the set must list at least as many parts as
    // there are tiles.
    DataCostume* part = DataCostume::Get(set->set_parts[i]);
    if (!part) continue;
    // A tap on a tile shows that part in this same panel. The record is captured by pointer and
    // must outlive the binding.
    setList[i]->Initialize(*part, [this, part] { Open(*part); });
    setList[i]->SetState();
  }
}

void PopUpCostume::ShowButton() {
  const auto offer = [this](ButtonColor color, const std::string& label,
                            std::function<void()> onClick) {
    button->SetActiveButtonColor(color);
    // The costume shown before may have left the button disabled, by its price or its requirement.
    button->SetInteractive(true);
    button->SetText(label);
    button->SetOnClick(std::move(onClick), true);
  };
  switch (_costume->Level()) {
    case DataCostume::kUnlocked: return ShowPrice();
    case DataCostume::kOwned:
      return offer(ButtonColor::Green, "text_costume_button_equip", [this] { Equip(); });
    case DataCostume::kWorn:
      return offer(ButtonColor::Red, "text_costume_button_unequip", [this] { Unequip(); });
    // Any level other than the three above is treated as locked.
    default: return ShowRequirement();
  }
}

void PopUpCostume::ShowPrice() {
  // Parsed before SetInteractive below, which compares the purse with it; Buy later spends this
  // same stored amount.
  _currentPrice = ListedIntExpression::StringToList(_costume->price_value);
  button->SetActiveButtonColor(ButtonColor::Blue);
  button->SetText(AmountText(IconType::Bell, ListedIntExpression::ListToString(_currentPrice)),
                  "text_costume_button_buy");
  button->SetOnClick([this] { Buy(); }, true);
  SetInteractive();
  EventManager::StartListening(this, &PopUpCostume::OnBellChange);
}

void PopUpCostume::ShowRequirement() {
  button->SetActiveButtonColor(ButtonColor::Blue);
  button->SetInteractive(false);
  const auto require = [this](const std::string& label, const std::string& nameKey) {
    button->SetText(label, std::vector<data::TextArgument>{{nameKey, true}});
  };
  // For a bell costume the unlock target is itself used as a text key. Otherwise it identifies an
  // achievement, whose title gives the key.
  if (_costume->price_type == CurrencyType::Bell) {
    require("text_costume_button_lock", _costume->unlock_target);
  } else if (const auto* achievement = data::DataAchievement::Get(_costume->unlock_target)) {
    require("text_costume_button_achievement", achievement->title);
  }
}

void PopUpCostume::OnBellChange(const CurrencyChangeEventMessage& message) {
  // Paging to another costume does not stop the listening, so the level is checked here. Without
  // that, a change in bells could enable the button of a locked costume.
  if (message.Type == CurrencyType::Bell && _costume->Level() == DataCostume::kUnlocked) {
    SetInteractive();
  }
}

void PopUpCostume::Buy() {
  // The payment and the purchase belong in one write, so that neither is saved without the other.
  engine::SaveFile().Atomically([this] {
    Spend(CurrencyType::Bell, _currentPrice);
    _costume->Buy(false);
  });
  SetState();
}

void PopUpCostume::Equip() {
  TutorialManager::Instance()->NextStep(TutorialType::Costume, 2);
  _costume->Equip();
  EventManager::TriggerEvent(CostumeEquipEventMessage{.PartType = _costume->part,
                                                      .NameRef = _costume->name_ref,
                                                      .SkinName = _costume->skin_name,
                                                      .IsEquip = true});
  SetState();
  // The effect starts after SetState, because that initialises the tiles again.
  for (CostumeBox* tile : setList) {
    if (tile->PartType() == _costume->part) tile->PlayEquipEffect();
  }
}

void PopUpCostume::Unequip() {
  _costume->Unequip();
  EventManager::TriggerEvent(CostumeEquipEventMessage{
      .PartType = _costume->part, .NameRef = _costume->name_ref, .IsEquip = false});
  SetState();
}

}  // namespace game
