/*
 * Gives the skills their shared count of projectiles and the payment for a pop; its own
 * SkillProcess launches nothing.
 */
#include "game/field/skill/skill_base.h"

#include "audio/audio_object.h"
#include "common/event_manager.h"
#include "engine/core/log.h"

namespace game {

using namespace common;
using namespace engine;

Task SkillBase::SkillProcess(SkillUse /*use*/) {
  log::Warning("BaseSkillProcess!");
  co_await Delay(0.2f);
}

bool SkillBase::TakeProjectile(const SkillUse& use) {
  if (_remain < 1 || use.isDance()) return false;
  --_remain;
  return true;
}

PopAction SkillBase::PayOnPop(const SkillUse& use, audio::AudioObject& sound) {
  // Type and weight are copied, since a projectile may pop after the use has ended. The sound is
  // held by reference and must outlive the projectile.
  return [type = use.type, weight = use.weight, &sound](Vec2 position) {
    sound.Play();
    EventManager::TriggerEvent(CurrencyEarnForSkillEventMessage{
        .SkillType = type, .Weight = weight, .TargetPosition = position});
  };
}

}  // namespace game
