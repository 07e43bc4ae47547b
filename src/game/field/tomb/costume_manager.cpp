/*
 * Holds at most one worn costume for each part in _currentCostumes, and redraws tiles, skins and
 * bonuses from that map. Initialize restores it from the saved list and builds the tiles. Later
 * equip messages change the map, then the tiles, skins, saved list and bonus weights in that
 * order. Enhance messages unlock costumes and refresh tiles and the badge. The weights leave as
 * events, so nothing here applies them.
 */
#include "game/field/tomb/costume_manager.h"

#include <algorithm>

#include "common/event_manager.h"
#include "data/tables/data_costume.h"
#include "data/tables/data_costume_set.h"
#include "engine/app.h"
#include "engine/storage/key_value_store.h"
#include "game/field/tomb/tomb_visual.h"
#include "game/ui/popups/pop_up_tomb.h"
#include "game/ui/rows/costume_box.h"

namespace game {

using namespace common;
using namespace data;
using namespace engine;

namespace {

constexpr char kWornKey[] = "currentCostume";

std::string ClickedKey(const DataCostume& costume) { return costume.name_ref + "isClicked"; }

bool IsGift(const DataCostume& costume) { return costume.price_type == CurrencyType::Achievement; }

}  // namespace

// Load comes before the tiles, as it settles which costumes count as worn. Tiles are added in
// table order, which TileOf relies on.
void CostumeManager::Initialize() {
  for (DataCostume* costume : DataCostume::GetAll()) costume->Initialize();
  Load();
  for (DataCostume* costume : DataCostume::GetAll()) AddTile(*costume);
  for (const auto& [part, tile] : currentCostumeBoxes) ShowWornTile(part);
  SetTomeSkin();
  SetFishSkin();
  SetBonus();
  CheckBadge();
}

// What is worn is saved twice, here and in each costume's level. Where the two disagree this list
// holds, as far as it names costumes that the player owns.
void CostumeManager::Load() {
  const std::map<int, std::string> saved = SaveFile().GetTexts(kWornKey);
  for (DataCostume* costume : DataCostume::GetAll()) {
    if (costume->Level() < DataCostume::kOwned) continue;
    const auto entry = saved.find(static_cast<int>(costume->part));
    const bool isWorn = entry != saved.end() && entry->second == costume->name_ref;
    if (isWorn) _currentCostumes[costume->part] = costume;
    costume->SetLevel(isWorn ? DataCostume::kWorn : DataCostume::kOwned);
  }
  // Each entry in the map comes from one saved entry that named an owned costume, so equal sizes
  // mean the whole list held. If one of three saved entries names a costume that is not owned, the
  // sizes are 2 and 3, and the list is written again with two.
  if (_currentCostumes.size() == saved.size()) return;
  SaveFile().ReportBadValue(kWornKey);
  Save();
}

void CostumeManager::Save() const {
  std::map<int, std::string> worn;
  // Parts are stored as their enum numbers, so renumbering PartType would change what saved lists
  // mean.
  for (const auto& [part, costume] : _currentCostumes)
    worn[static_cast<int>(part)] = costume->name_ref;
  SaveFile().Set(kWornKey, worn);
}

void CostumeManager::AddTile(DataCostume& costume) {
  CostumeBox& tile = *_costumeBoxes.emplace_back(&popUpTomb->SpawnView());
  tile.IsClicked = IsGift(costume) && SaveFile().GetBool(ClickedKey(costume), false);
  tile.InitializeBox(costume, [this, &costume] { OnTileClick(costume); });
  tile.SetState();
}

void CostumeManager::OnTileClick(DataCostume& costume) {
  // An owned gift is marked in the save and on its tile before the badge is checked again.
  if (IsGift(costume) && costume.Level() == DataCostume::kOwned) {
    SaveFile().Set(ClickedKey(costume), true);
    TileOf(costume).IsClicked = true;
    CheckBadge();
  }
  popUpTomb->OpenCostumePopup(costume);
}

void CostumeManager::ShowWornTile(PartType part) {
  CostumeBox& tile = *currentCostumeBoxes.at(part);
  const auto worn = _currentCostumes.find(part);
  tile.SetActive(worn != _currentCostumes.end());
  if (worn == _currentCostumes.end()) return;
  DataCostume& costume = *worn->second;
  tile.Initialize(costume, [this, &costume] { popUpTomb->OpenCostumePopup(costume); });
}

CostumeBox& CostumeManager::TileOf(const DataCostume& costume) const {
  // A tile has the same index as its costume in the table, so the reference must point at the
  // table's own object. A copy would not be found, and at() would throw.
  const auto& all = DataCostume::GetAll();
  return *_costumeBoxes.at(std::find(all.begin(), all.end(), &costume) - all.begin());
}

void CostumeManager::OnEquip(const CostumeEquipEventMessage& message) {
  DataCostume* costume = DataCostume::Get(message.NameRef);
  if (!costume) return;

  // extract empties the part whatever the message says. The old costume is unequipped only if it
  // is a different one; when the same one is equipped again, it simply goes back in below.
  if (const auto old = _currentCostumes.extract(message.PartType); old && old.mapped() != costume) {
    old.mapped()->Unequip();
    TileOf(*old.mapped()).SetState();
  }
  if (message.IsEquip) _currentCostumes[message.PartType] = costume;
  ShowWornTile(message.PartType);
  TileOf(*costume).SetState();

  message.PartType == PartType::Fish ? SetFishSkin() : SetTomeSkin();
  Save();
  SetBonus();
}

void CostumeManager::OnEnhance(const EnhanceEventMessage& message) {
  for (DataCostume* costume : DataCostume::GetAll()) {
    // Level 0 unlocks nothing: the target has to reach at least level 1.
    if (message.Level > 0 && costume->unlock_target == message.NameRef) costume->Unlock();
    if (costume->name_ref == message.NameRef) TileOf(*costume).SetState();
  }
  CheckBadge();
}

void CostumeManager::CheckBadge() {
  for (CostumeBox* tile : _costumeBoxes) tile->SetInteractive();
  popUpTomb->CheckBadge(_costumeBoxes);
}

std::string CostumeManager::SkinOf(PartType part, const char* bareSkin) const {
  const auto worn = _currentCostumes.find(part);
  return worn == _currentCostumes.end() ? bareSkin : worn->second->skin_name;
}

void CostumeManager::SetTomeSkin() {
  tombVisual->SetSkin({SkinOf(PartType::Hat, "head/basic"), SkinOf(PartType::Clothes, "body/basic"),
                       SkinOf(PartType::Equipment, "hand/basic")});
  popUpTomb->SetTombSkin(tombVisual->CurrentSkin());
}

void CostumeManager::SetFishSkin() {
  _currentFishSkin = SkinOf(PartType::Fish, "nor");
  fishVisual->SetSkin(_currentFishSkin);
  popUpTomb->SetFishSkin(_currentFishSkin);
}

const DataCostumeSet* CostumeManager::WornSet() const {
  if (_currentCostumes.size() < DataCostumeSet::kPartCount) return nullptr;
  const std::string& set = _currentCostumes.begin()->second->set;
  const bool isOneSet = std::all_of(_currentCostumes.begin(), _currentCostumes.end(),
                                    [&](const auto& worn) { return worn.second->set == set; });
  return isOneSet ? DataCostumeSet::Get(set) : nullptr;
}

void CostumeManager::SetBonus() {
  // Each weight starts at 1 and bonuses are added, not multiplied: costumes of 0.5 and 0.25 for
  // one type give 1.75, and a set bonus of 0.5 raises that to 2.25. All five are sent each time,
  // so a bonus that was taken off falls back to 1. at() throws for a type that is not listed here.
  std::map<BonusType, float> weights = {{BonusType::BonusAutoTouchSpeed, 1},
                                        {BonusType::BonusFishPerTouch, 1},
                                        {BonusType::BonusSuperFeverDuration, 1},
                                        {BonusType::BonusFishPerSec, 1},
                                        {BonusType::BonusHeartPerBubble, 1}};
  for (const auto& [part, costume] : _currentCostumes) {
    weights.at(costume->costume_bonus_type) += costume->costume_bonus_multiple;
  }

  const DataCostumeSet* set = WornSet();
  if (set) {
    weights.at(set->set_bonus_type) += set->set_bonus_multiple;
    EventManager::TriggerEvent(
        ToastEventMessage{.ToastType = ToastType::Set, .DataCostumeSet = set});
  }
  popUpTomb->SetSetState(set != nullptr, set ? set->name_ref : "");

  for (const auto& [type, weight] : weights) {
    EventManager::TriggerEvent(BonusChangeEventMessage{.BonusType = type, .Weight = weight});
  }
}

}  // namespace game
