#pragma once

#include <string>
#include <vector>

#include "common/big_number/listed_int_expression.h"
#include "common/event_messages.h"
#include "game/ui/popups/pop_up.h"

namespace data {
class DataCostume;
class LocalizationText;
}  // namespace data
namespace engine {
class Text;
}

namespace game {

class ColoredButton;
class CostumeBox;
class DefaultButton;

// One costume up close, with its set and the button that buys it, puts it on or takes it off.
class PopUpCostume : public PopUp {
 public:
  data::LocalizationText* nameText = nullptr;
  CostumeBox* costumeBox = nullptr;
  engine::Text* bonusTypeText = nullptr;
  data::LocalizationText* descText = nullptr;
  data::LocalizationText* setNameText = nullptr;
  engine::Node* setCheckImage = nullptr;
  engine::Text* setBonusText = nullptr;
  std::vector<CostumeBox*> setList;
  ColoredButton* button = nullptr;
  DefaultButton* prevButton = nullptr;
  DefaultButton* nextButton = nullptr;

  void Initialize() override;
  void Open(data::DataCostume& dataCostume);
  void Close() override;

  // Which set, if any, is worn in full.
  void SetSetState(bool isActive, std::string setName);
  // Pages on through all costumes, round and round.
  void Change(bool isNext);
  // Whether the costume on sale can be paid.
  void SetInteractive();

 private:
  using PopUp::Open;

  void SetState();
  void ShowSet();
  void ShowButton();
  void ShowPrice();
  void ShowRequirement();
  void OnBellChange(const common::CurrencyChangeEventMessage& message);
  void Buy();
  void Equip();
  void Unequip();

  data::DataCostume* _costume = nullptr;
  common::Groups _currentPrice;
  bool _isSet = false;
  std::string _setName;
};

}  // namespace game
