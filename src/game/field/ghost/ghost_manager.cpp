#include "game/field/ghost/ghost_manager.h"

#include "common/event_manager.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_special_ghost.h"
#include "data/tables/data_theme.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "game/field/ghost/ghost_movement.h"
#include "game/field/ghost/ghost_special.h"
#include "game/field/ghost/heart_production.h"
#include "game/field/ghost/spawn_cut_scene.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/popups/pop_up_com.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "game/ui/rows/special_ghost_view.h"

namespace game {

using namespace common;
using namespace data;
using namespace engine;

void GhostManager::Initialize(const std::vector<DataGhost*>& dataGhosts,
                              const std::vector<DataSpecialGhost*>& dataSpecialGhosts) {
  popUpCom->Initialize();
  popUpGhost->Initialize();
  hearts->Initialize(dataGhosts);

  for (DataSpecialGhost* row : dataSpecialGhosts) {
    if (row->Level() > 0) Start(Place(*row, GhostMovement::GetRandomPosition()));
    _specialGhostViews.emplace_back(&popUpGhost->SpawnSpecial())->Initialize(*row);
  }
  _collectedNormalAll = DataGhost::GetCollectCount();

  log::Info("총 일반 퀴몽의 수 : {0}, 수집한 퀴몽의 수 : {1}", dataGhosts.size(),
            _collectedNormalAll);
  log::Info("총 스페셜 퀴몽의 수 : {0}, 수집한 스페셜 퀴몽의 수 : {1}", dataSpecialGhosts.size(),
            _specialGhosts.size());
}

void GhostManager::SetTheme(int theme, const std::vector<DataGhost*>& dataGhosts,
                            CancellationToken ct) {
  _ghostViews.Clear();
  for (Ghost* ghost : _ghosts) ghost->GetNode().Destroy();
  _ghosts.clear();

  _totalNormalTheme = static_cast<int>(dataGhosts.size());
  for (DataGhost* row : dataGhosts) {
    if (row->Level() > 0) Start(Place(*row, GhostMovement::GetRandomPosition()));
    _ghostViews.Add(popUpGhost->SpawnNormal(), CurrencyType::Fish, *row);
  }
  SetGhostCounter();
  CheckBadge();

  log::Info("현재 테마의 일반 퀴몽의 수 : {0}, 현재 테마의 수집한 퀴몽의 수 : {1}",
            _totalNormalTheme, _ghosts.size());
  hearts->GetHeartPerTime(OtherTheme(theme), std::move(ct));
}

Groups GhostManager::HeartPerPop() const {
  return hearts->HeartPerBubble().Normal().WeightedValue();
}

Groups GhostManager::SuperHeartPerPop() const {
  return hearts->HeartPerBubble().Super().WeightedValue();
}

ListedInt& GhostManager::GetHeartPerTimeForTheme(int theme) {
  return hearts->GetHeartPerTimeForTheme(theme);
}

Ghost& GhostManager::Place(const DataGhost& row, Vec2 position) {
  Ghost& ghost = *_ghosts.emplace_back(&ghostTemplate.Instantiate(*ghostContainer, position));
  ghost.Initialize(row.thema, row.skin_name);
  return ghost;
}

Ghost& GhostManager::Place(const DataSpecialGhost& row, Vec2 position) {
  GhostSpecial& ghost = specialGhostTemplate.at(row.id - 1).Instantiate(*ghostContainer, position);
  _specialGhosts.push_back(&ghost);
  ghost.Initialize(row);
  return ghost;
}

void GhostManager::Start(Ghost& ghost) {
  ghost.StartProcess();
  hearts->HeartBubbleProcess(ghost);
}

template <class Row>
Task GhostManager::Spawn(Row* row) {
  constexpr bool kIsSpecial = std::is_same_v<Row, DataSpecialGhost>;
  ++_arrivals;
  if (popUpGhost->IsOpen()) popUpGhost->Close();
  const auto waypoints = GhostMovement::GetRandomSpawnWaypoints();
  co_await cutScene->SpawnStartProcess(kIsSpecial, waypoints);

  const Ref<Ghost> ghost = Place(*row, waypoints.back());
  if (!kIsSpecial) ++_collectedNormalAll;
  SetGhostCounter();
  co_await cutScene->Present(ghost.Get(), kIsSpecial);

  // Two that arrive together are greeted one after the other.
  co_await WaitUntil([this] { return !popUpCom->IsOpen(); });
  popUpCom->Open(*row, [this, row, ghost] {
    --_arrivals;
    if (ghost) cutScene->Release(*ghost);
    OnWelcomed(*row);
  });
  if (ghost) Start(*ghost);
}

// A decoration that this cat unlocked kept quiet, so that its toast would not be lost in the
// cut-scene.
void GhostManager::OnWelcomed(const DataGhost& row) {
  const DataDeco* deco = DataDeco::GetUnlockForThis(row.name_ref);
  if (!deco || deco->unlock_level != 1) return;
  EventManager::TriggerEvent(ToastEventMessage{.ToastType = ToastType::DecoUnlock,
                                               .IconAddress = deco->icon_address,
                                               .Name = deco->name_ref});
}

void GhostManager::OnWelcomed(const DataSpecialGhost& /*row*/) {
  TutorialManager::Instance()->CheckEventTutorials(EventTutorialType::SpecialGhost);
}

void GhostManager::CancelSpawnProcess() {
  if (_collectedNormalAll > 0) cutScene->Skip();
}

void GhostManager::OnEnhance(const EnhanceEventMessage& message) {
  if (message.Type == EntityType::Ghost && message.Level == 1)
    Spawn(DataGhost::Get(message.NameRef));
  if (message.Type == EntityType::SpecialGhost && message.Level == DataSpecialGhost::kOwned) {
    Spawn(DataSpecialGhost::Get(message.NameRef));
    SpecialView(message.NameRef).Unlock();
    SpecialView(message.NameRef).SetState();
  }
  if (message.Type == EntityType::Theme && message.Level == DataTheme::kCleared) {
    SpecialView(kThemeReward).Unlock();
  }
  _ghostViews.OnEnhance(message);
  CheckBadge();
}

void GhostManager::OnCurrencyChange(CurrencyType type) {
  if (type == CurrencyType::Bell) {
    for (SpecialGhostView* view : _specialGhostViews) view->SetInteractive();
  }
  if (type == CurrencyType::Fish) _ghostViews.OnCurrencyChange();
  CheckBadge();
}

void GhostManager::OnBonusHeartPerBubbleChange(float weight) {
  hearts->OnBonusHeartPerBubbleChange(weight);
}

void GhostManager::SuperFeverOn() {
  for (Ghost* ghost : _ghosts) ghost->OnDance();
  for (Ghost* ghost : _specialGhosts) ghost->OnDance();
}

void GhostManager::SuperFeverOff() {
  for (Ghost* ghost : _ghosts) ghost->OffDance();
  for (Ghost* ghost : _specialGhosts) ghost->OffDance();
}

void GhostManager::UnlocKAll() {
  _ghostViews.UnlockAll();
  CheckBadge();
}

SpecialGhostView& GhostManager::SpecialView(const std::string& nameRef) const {
  const auto& rows = DataSpecialGhost::GetAll();
  return *_specialGhostViews.at(
      std::find(rows.begin(), rows.end(), DataSpecialGhost::Get(nameRef)) - rows.begin());
}

void GhostManager::SetGhostCounter() {
  ghostCounterText->SetText(std::to_string(_ghosts.size() + _specialGhosts.size()));
  popUpGhost->SetCounter(fmt::format("{}/{}", _ghosts.size(), _totalNormalTheme),
                         fmt::format("{}/{}", _specialGhosts.size(), _specialGhostViews.size()));
}

void GhostManager::CheckBadge() {
  popUpGhost->CheckBadge(_ghostViews.UnlockedViews(), _specialGhostViews);
}

}  // namespace game
