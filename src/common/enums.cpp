/*
 * Turns enum values into names by their position in a table, with NameIn doing the lookup. Each
 * table must follow the order of its enum, so a member added to the enum needs its name at the
 * same place. A value outside the table gives "?".
 */
#include "common/enums.h"

namespace common {

std::string_view Name(CurrencyType type) {
  static constexpr std::string_view kNames[] = {"Fish",  "Heart",        "Bell",    "Achievement",
                                                "Theme", "SpecialGhost", "Costume", "Ticket"};
  // Fish is 1, so the offset maps it to index 0.
  return NameIn(kNames, type, 1);
}

std::string_view Name(EntityType type) {
  static constexpr std::string_view kNames[] = {
      "None",        "Tomb",     "Deco",         "Ghost",   "SpecialGhost",
      "Achievement", "GraveRat", "DeliveryMeow", "Costume", "Theme"};
  return NameIn(kNames, type);
}

std::string_view Name(ConditionType type) {
  static constexpr std::string_view kNames[] = {
      "TouchTomb", "TouchHeart",        "EnhanceTomb",     "EnhanceDeco", "EnhanceGhost",
      "OnCombo",   "OnSuper",           "ReceiveDelivery", "SpendFish",   "SpendHeart",
      "SpendBell", "CollectCostumeSet", "CollectGhost",    "CollectDeco", "CollectSpecialGhost",
      "UseSkill",  "RemoveGraveRat",    "EarnFish",        "EarnHeart",   "EarnBell"};
  return NameIn(kNames, type, 1);
}

}  // namespace common
