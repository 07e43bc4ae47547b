/*
 * Defines the widget names and row ids that the intro refers to, as compile-time constants.
 * TutorialObject matches names by exact text, so a widget's nameRef has to equal its constant
 * character for character. A constant that no object has registered makes TutorialObject::Get
 * throw, while Find returns null. Being inline, the constants can be included by several source
 * files without duplicate definitions.
 */
#pragma once

// The names of the TutorialObjects.
namespace game::widget {

inline constexpr char kTomb[] = "Tomb";
inline constexpr char kTopBox[] = "TopBox";
inline constexpr char kComboGauge[] = "ComboGauge";
inline constexpr char kQuestBox[] = "QuestBox";
inline constexpr char kBottomBox[] = "BottomBox";
inline constexpr char kTombButton[] = "TombButton";
inline constexpr char kTombUpgrade[] = "TombUpgrade";
inline constexpr char kGhostButton[] = "GhostButton";
inline constexpr char kGhostUpgrade[] = "GhostUpgrade";
inline constexpr char kQuickButton[] = "QuickButton";
inline constexpr char kDecoButton[] = "DecoButton";
inline constexpr char kAchievementButton[] = "AchievementButton";
inline constexpr char kAchievementReward[] = "AchievementReward";
inline constexpr char kCostumeBox[] = "CostumeBox";
inline constexpr char kCostumeEquip[] = "CostumeEquip";
inline constexpr char kBoosterButton[] = "BoosterButton";
inline constexpr char kBoosterBuy[] = "BoosterBuy";
inline constexpr char kMapButton[] = "MapButton";
inline constexpr char kShopButton[] = "ShopButton";
inline constexpr char kSpecialButton[] = "SpecialButton";

}  // namespace game::widget

// The design rows that the intro has the player buy, claim and wear.
namespace game::taught {

inline constexpr char kGhost[] = "ghost_1";
inline constexpr char kDeco[] = "deco_1";
// Ghosts and decos are identified by text, achievements and costumes by number.
inline constexpr int kAchievement = 1;
inline constexpr int kCostume = 1;

}  // namespace game::taught
