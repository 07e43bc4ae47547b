/*
 * Holds the finished flags of both kinds of tutorial in memory and mirrors them to the save. The
 * constructor loads them, repairing gaps and reporting contradictions; each Finish sets a flag and
 * writes it out. The intro is stored twice, as flags and as the number of the current tutorial, so
 * that the number can stand in for lost flags.
 */
#include "game/progress/tutorial/tutorial_progress.h"

#include "engine/app.h"
#include "engine/storage/key_value_store.h"

namespace game {
namespace {

constexpr std::string_view kCurrentKey = "CurrentIntroTutorial";
constexpr std::string_view kEventKey = "EventTutorial";

// One flag for each of the `count` kinds, whatever the save holds. A flag that is lost counts as
// set if it is among the first `knownFinished`.
std::map<int, bool> LoadFlags(std::string_view key, int count, int knownFinished = 0) {
  std::map<int, bool> saved = engine::SaveFile().GetFlags(key);
  std::map<int, bool> flags;
  for (int kind = 0; kind < count; ++kind) {
    // try_emplace keeps a saved flag and adds only a missing one. With no flags saved and
    // knownFinished at 3, kinds 0, 1 and 2 load as finished and the rest as open.
    flags[kind] = saved.try_emplace(kind, kind < knownFinished).first->second;
  }
  // The loop has filled every gap in `saved`, so a larger size means kinds outside the range. With
  // a count of 10, saved kinds 0, 1 and 12 grow to 11 entries against 10 flags.
  if (saved.size() != flags.size()) engine::SaveFile().ReportBadValue(key);
  return flags;
}

// The limit is the count itself, not the last kind, because Finish stores 10 once Booster is done.
int SavedCurrent() { return engine::SaveFile().GetInt(kCurrentKey, 0, 0, kIntroTutorialCount); }

bool IsSet(const std::map<int, bool>& flags, int kind) {
  const auto found = flags.find(kind);
  return found != flags.end() && found->second;
}

}  // namespace

TutorialProgress::TutorialProgress()
    : _introTutorials(LoadFlags(kIntroKey, kIntroTutorialCount, SavedCurrent())),
      _eventTutorials(LoadFlags(kEventKey, kEventTutorialCount)) {
  if (IsFinished(TutorialType::Booster)) return;
  // Where the two keys disagree, the flags hold.
  const int current = static_cast<int>(Current());
  // The flags' own answer serves as the default, so a missing key compares equal and is not
  // reported.
  if (engine::SaveFile().GetInt(kCurrentKey, current) != current) {
    engine::SaveFile().ReportBadValue(kCurrentKey);
  }
}

bool TutorialProgress::IsFinished(TutorialType type) const {
  return IsSet(_introTutorials, static_cast<int>(type));
}

bool TutorialProgress::IsFinished(EventTutorialType type) const {
  return IsSet(_eventTutorials, static_cast<int>(type));
}

void TutorialProgress::Finish(TutorialType type) {
  _introTutorials[static_cast<int>(type)] = true;
  // The flag is already set in the map, so Current() gives the following tutorial here. Writing
  // both keys in one step keeps the save from holding one without the other.
  engine::SaveFile().Atomically([this] {
    engine::SaveFile().Set(kCurrentKey, static_cast<int>(Current()));
    engine::SaveFile().Set(kIntroKey, _introTutorials);
  });
}

void TutorialProgress::Finish(EventTutorialType type) {
  _eventTutorials[static_cast<int>(type)] = true;
  engine::SaveFile().Set(kEventKey, _eventTutorials);
}

TutorialType TutorialProgress::Current() const {
  // With kinds 0, 1 and 3 set this returns 2, the first gap. A finished Booster starts the search
  // at 10, which has no flag, so the loop ends there at once.
  int kind = IsFinished(TutorialType::Booster) ? kIntroTutorialCount : 0;
  while (IsSet(_introTutorials, kind)) ++kind;
  return static_cast<TutorialType>(kind);
}

}  // namespace game
