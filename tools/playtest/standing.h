#pragma once

#include <string>

// How far the player of the running game has come.
namespace playtest::standing {

// Every level of the tomb, the cat spirits and the decorations.
int Levels();
// Cat spirits, decorations, costumes and special cat spirits owned, and rows finished.
int Milestones();
bool HasSpirit();
bool IsMapOpen();
bool IsThemeRewardTaken();

// Each as "done/all".
std::string Quests();
std::string Grades();
std::string Costumes();
std::string SpecialSpirits();
// The share of all its levels.
float ThemePercent(int theme);
// Each achievement with grades left, and how many.
std::string GradesLeft();

}  // namespace playtest::standing
