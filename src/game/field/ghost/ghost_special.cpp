#include "game/field/ghost/ghost_special.h"

#include "common/event_manager.h"
#include "data/tables/data_special_ghost.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/field/ghost/ghost_entity_visual.h"
#include "game/field/skill/skill_base.h"

namespace game {

using namespace common;
using namespace engine;

namespace {

constexpr float kDancingUseSeconds = 0.5f;

}  // namespace

void GhostSpecial::StartProcess() {
  Ghost::StartProcess();
  RunSkillTimer();
}

Task GhostSpecial::RunSkillTimer() {
  while (true) {
    _intervalTime = Time::Now() + _row->skill_cooltime;
    co_await WaitUntil([this] { return _intervalTime < Time::Now(); });
    OnSpecial();
  }
}

Task GhostSpecial::OnSpecial() {
  SetState(GhostState::SpecialOn);
  StopMoving();
  EventManager::TriggerEvent(UseSkillEventMessage{});
  const auto isDance = [this] { return State() == GhostState::DanceOn; };

  if (isDance()) {
    log::Info("댄스 중 스킬 발동되어 바로 획득");
    EarnInOneSum(_row->skill_multiplier);
    co_await Delay(kDancingUseSeconds);
  } else {
    _ghostVisual->OnSpecial();
    const Task use = skill->SkillProcess({.pivot = skillPivot,
                                          .type = _row->skill_bonus_type,
                                          .n = _row->skill_projectile_count,
                                          .weight = _row->skill_projectile_weight,
                                          .isDance = isDance,
                                          .pop = [this] { return _ghostVisual->IsPop(); }});
    co_await WaitUntil([&] { return use.IsDone() || isDance(); });
    if (const int unlaunched = skill->Remain(); unlaunched > 0) {
      // Paid now, so they must not be launched should the dance end soon.
      skill->SetRemain(0);
      EarnInOneSum(_row->skill_projectile_weight * static_cast<float>(unlaunched));
      log::Info("스킬 중 댄스 발동되어 미발동 투사체 추가 획득");
    }
  }
  SetState(GhostState::SpecialOff);
}

void GhostSpecial::EarnInOneSum(float weight) const {
  EventManager::TriggerEvent(
      CurrencyEarnForSkillEventMessage{.SkillType = _row->skill_bonus_type,
                                       .Weight = weight,
                                       .TargetPosition = GetNode().WorldPosition()});
}

}  // namespace game
