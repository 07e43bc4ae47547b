/*
 * Writes ready-made progress straight into the game's save keys. The two larger saves first mark
 * the intro tutorials, then pass literal tables to small setters that choose the stored form: a
 * map of flags, an int or a big-number list. Keys that aren't named stay as they were, so further
 * edits can be laid over a save, the later one winning.
 */
#include "playtest/saves.h"

#include <fmt/core.h>

#include <numeric>

#include "common/big_number/listed_int_expression.h"

namespace playtest::saves {
namespace {

using engine::KeyValueStore;

// Writes the false flags too, not just the true ones: a count of 2 gives true for kinds 0 and 1,
// false for the rest, and 2 as the current tutorial.
void FinishFirstTutorials(KeyValueStore& save, int count) {
  std::map<int, bool> flags;
  for (int kind = 0; kind < game::kIntroTutorialCount; ++kind) flags[kind] = kind < count;
  save.Set("IntroTutorial", flags);
  save.Set("CurrentIntroTutorial", count);
}

void SetNumbers(KeyValueStore& save, const std::map<std::string, int>& numbers) {
  for (const auto& [key, number] : numbers) save.Set(key, number);
}

// Amounts are stored as lists, not ints, so they need a setter of their own that converts the
// text.
void SetAmounts(KeyValueStore& save, const std::map<std::string, std::string>& amounts) {
  for (const auto& [key, text] : amounts) {
    save.Set(key, common::ListedIntExpression::StringToList(text));
  }
}

// The first rows of a table, with the two counters that go with them.
void SetLevels(KeyValueStore& save, std::string_view row, std::string_view counter,
               const std::vector<int>& levels) {
  // Row keys count from 1 and the vector from 0, so levels[0] goes to ghost_1.
  for (std::size_t i = 0; i < levels.size(); ++i)
    save.Set(fmt::format("{}_{}", row, i + 1), levels[i]);
  // Both counters are derived from the list, so they can't drift from the rows: Middle's six ghost
  // levels give CollectGhost 6 and EnhanceGhost 1517.
  save.Set(fmt::format("Collect{}", counter), static_cast<int>(levels.size()));
  save.Set(fmt::format("Enhance{}", counter), std::accumulate(levels.begin(), levels.end(), 0));
}

// Puts the second theme's first value on row 11, after ten rows at the maximum. Six more values,
// as in Finished, make 16 rows.
std::vector<int> FullThemeThen(int maxLevel, std::initializer_list<int> secondTheme) {
  constexpr std::size_t kRowsOfATheme = 10;
  std::vector<int> levels(kRowsOfATheme, maxLevel);
  levels.insert(levels.end(), secondTheme);
  return levels;
}

}  // namespace

// The enum's value serves as the count, so `next` itself stays unfinished and becomes the current
// tutorial.
void SkipIntroUpTo(KeyValueStore& save, game::TutorialType next) {
  FinishFirstTutorials(save, static_cast<int>(next));
}

void Middle(KeyValueStore& save) {
  FinishFirstTutorials(save, game::kIntroTutorialCount);
  SetLevels(save, "ghost", "Ghost", {400, 350, 290, 220, 160, 97});
  SetLevels(save, "deco", "Deco", {220, 200, 160, 110, 70, 20});
  // The tomb's level stands under two keys, and no helper derives one from the other as SetLevels
  // does: change both together.
  SetNumbers(save, {{"tomb", 260},
                    {"EnhanceTomb", 260},
                    {"CurrentQuestID", 27},
                    {"TouchTomb", 3500},
                    {"TouchHeart", 120},
                    {"OnCombo", 35},
                    {"OnSuper", 1},
                    {"ReceiveDelivery", 9},
                    {"RemoveGraveRat", 7},
                    {"achievement_tap", 1},
                    {"costume_1", 1}});
  SetAmounts(save, {{"Fish", "50f"},
                    {"Heart", "2f"},
                    {"Bell", "420"},
                    {"SpendFish", "8f"},
                    {"SpendHeart", "900e"},
                    {"SpendBell", "30"}});
}

void Finished(KeyValueStore& save) {
  FinishFirstTutorials(save, game::kIntroTutorialCount);
  SetLevels(save, "ghost", "Ghost", FullThemeThen(1001, {900, 800, 700, 560, 420, 280}));
  SetLevels(save, "deco", "Deco", FullThemeThen(501, {480, 420, 350, 280, 200, 110}));
  SetNumbers(save, {{"tomb", 950},
                    {"EnhanceTomb", 950},
                    {"CurrentQuestID", 79},
                    {"Theme2State", 2},
                    {"TouchTomb", 60'000},
                    {"TouchHeart", 2500},
                    {"OnCombo", 600},
                    {"OnSuper", 40},
                    {"ReceiveDelivery", 90},
                    {"RemoveGraveRat", 70},
                    {"UseSkill", 1500},
                    {"s_ghost_1", 1},
                    {"s_ghost_2", 1},
                    {"CollectSpecialGhost", 2},
                    {"achievement_tap", 1},
                    {"costume_1", 1}});
  SetAmounts(save, {{"Fish", "999.99s"},
                    {"Heart", "999.99s"},
                    {"Bell", "5a"},
                    {"Ticket", "3"},
                    {"SpendFish", "40s"},
                    {"SpendHeart", "12s"},
                    {"SpendBell", "1.2a"}});
}

}  // namespace playtest::saves
