#pragma once

#include <string_view>

// The values are stored in the design data and in saves: never renumber them.
namespace common {

enum class CurrencyType {
  Fish = 1,
  Heart,
  Bell,
  Achievement,
  Theme,
  SpecialGhost,
  Costume,
  Ticket
};

enum class EntityType {
  None,
  Tomb,
  Deco,
  Ghost,
  SpecialGhost,
  Achievement,
  GraveRat,
  DeliveryMeow,
  Costume,
  Theme,
};

enum class ConditionType {
  TouchTomb = 1,
  TouchHeart,
  EnhanceTomb,
  EnhanceDeco,
  EnhanceGhost,
  OnCombo,
  OnSuper,
  ReceiveDelivery,
  SpendFish,
  SpendHeart,
  SpendBell,
  CollectCostumeSet,
  CollectGhost,
  CollectDeco,
  CollectSpecialGhost,
  UseSkill,
  RemoveGraveRat,
  EarnFish,
  EarnHeart,
  EarnBell,
};

enum class PartType { Hat = 1, Clothes, Equipment, Fish };

enum class GradeType { Uncommon = 1, Common, Rare, Epic, Unique };

enum class BonusType {
  BonusAutoTouchSpeed = 1,
  BonusFishPerTouch,
  BonusSuperFeverDuration,
  BonusFishPerSec,
  BonusHeartPerBubble,
};

enum class SkillType { SkillFishPerTouch = 1, SkillFishPerSec, SkillHeartPerBubble };

// The index of an inline sprite, as in "<sprite=1>".
enum class IconType { Heart, Fish, Bell, Achievement, GoldenFish, Ticket };

enum class ToastType { Text, GhostUnlock, DecoUnlock, Set };

enum class ComboFeverType { None, Combo, Super };

// The member's name, which for currencies and conditions is also the save key.
std::string_view Name(CurrencyType type);
std::string_view Name(EntityType type);
std::string_view Name(ConditionType type);

// For a table of names in the order of an enum whose first member is `first`.
template <class Enum, std::size_t N>
constexpr std::string_view NameIn(const std::string_view (&names)[N], Enum value, int first = 0) {
  const auto index = static_cast<std::size_t>(static_cast<int>(value) - first);
  return index < N ? names[index] : "?";
}

}  // namespace common
