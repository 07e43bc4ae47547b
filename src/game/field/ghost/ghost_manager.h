#pragma once

#include <vector>

#include "common/big_number/listed_int.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "game/field/super_fever.h"
#include "game/field/upgrade_list.h"

namespace data {
class DataGhost;
class DataSpecialGhost;
}  // namespace data
namespace engine {
class Text;
}

namespace game {

class Ghost;
class GhostSpecial;
class HeartProduction;
class PopUpCom;
class PopUpGhost;
class SpawnCutScene;
class SpecialGhostView;

// The cat spirits on the field and their rows in the list: those of the theme shown, which are made
// anew at every switch, and the special ones, which stay.
class GhostManager : public engine::Component, public ISuperFever {
 public:
  HeartProduction* hearts = nullptr;
  SpawnCutScene* cutScene = nullptr;
  PopUpGhost* popUpGhost = nullptr;
  PopUpCom* popUpCom = nullptr;
  engine::Template<Ghost> ghostTemplate;
  // By the special row's id - 1.
  std::vector<engine::Template<GhostSpecial>> specialGhostTemplate;
  engine::Node* ghostContainer = nullptr;
  engine::Text* ghostCounterText = nullptr;

  void Initialize(const std::vector<data::DataGhost*>& dataGhosts,
                  const std::vector<data::DataSpecialGhost*>& dataSpecialGhosts);
  void SetTheme(int theme, const std::vector<data::DataGhost*>& dataGhosts,
                engine::CancellationToken ct);

  common::Groups HeartPerPop() const;
  common::Groups SuperHeartPerPop() const;
  common::ListedInt& GetHeartPerTimeForTheme(int theme);
  // Of both themes, and the special ones.
  int GetCollectedGhostCount() const {
    return _collectedNormalAll + static_cast<int>(_specialGhosts.size());
  }

  // From the purchase of a cat spirit until its dialog has closed.
  bool IsSpawning() const { return _arrivals > 0; }
  // Skips the rest of the flight, except the very first cat spirit's.
  void CancelSpawnProcess();

  void OnEnhance(const common::EnhanceEventMessage& message);
  void OnCurrencyChange(common::CurrencyType type);
  void OnBonusHeartPerBubbleChange(float weight);
  void SuperFeverOn() override;
  void SuperFeverOff() override;
  void UnlocKAll();

 private:
  Ghost& Place(const data::DataGhost& row, engine::Vec2 position);
  Ghost& Place(const data::DataSpecialGhost& row, engine::Vec2 position);
  void Start(Ghost& ghost);
  // Through the cut-scene and its dialog.
  template <class Row>
  engine::Task Spawn(Row* row);
  void OnWelcomed(const data::DataGhost& row);
  void OnWelcomed(const data::DataSpecialGhost& row);

  SpecialGhostView& SpecialView(const std::string& nameRef) const;
  void SetGhostCounter();
  void CheckBadge();

  std::vector<Ghost*> _ghosts;
  std::vector<GhostSpecial*> _specialGhosts;
  int _totalNormalTheme = 0;
  int _collectedNormalAll = 0;
  int _arrivals = 0;
  UpgradeList _ghostViews;
  // In the table's order.
  std::vector<SpecialGhostView*> _specialGhostViews;
};

}  // namespace game
