/*
 * Supplies what sets the tomb apart from other upgrade rows: it starts at level 1, has no unlock
 * target, and announces its gain as fish per tap.
 */
#include "data/tables/data_tomb.h"

#include "common/event_manager.h"
#include "common/event_messages.h"
#include "data/database/data_error.h"

namespace data {
namespace {

constexpr int kFirstLevel = 1;

}  // namespace

DataTomb::DataTomb() : UpgradeRow(common::EntityType::Tomb, common::CurrencyType::Fish) {}

void DataTomb::OnLoad(const std::vector<DataTomb*>& rows) {
  if (rows.empty()) throw DataError("Design data, table Tomb: 뤼삭 데이터가 없습니다.");
}

DataTomb* DataTomb::Get() { return GetAll().empty() ? nullptr : GetAll().front(); }

void DataTomb::Initialize() {
  // The level has to be loaded first, because DeriveValues works from it.
  LoadProgress(kFirstLevel, kMaxSavedLevel);
  DeriveValues();
}

const std::string& DataTomb::UnlockTarget() const {
  // Static, because the caller gets a reference.
  static const std::string kNone;
  return kNone;
}

void DataTomb::PublishGain(const common::Groups& amount) const {
  common::EventManager::TriggerEvent(common::FishPerTapIncreaseEventMessage{.Amount = amount});
}

}  // namespace data
