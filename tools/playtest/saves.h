#pragma once

#include "engine/storage/key_value_store.h"
#include "game/progress/tutorial/tutorial_type.h"

// Prepared saves, to be written over an empty one with Session::EditSave. None of them has finished
// an event tutorial.
namespace playtest::saves {

// Only marks the intro tutorials before `next` as finished.
void SkipIntroUpTo(engine::KeyValueStore& save, game::TutorialType next);

// A few days in: six cat spirits, rewards to claim, and money for a good many levels, among them
// the few that open the map.
void Middle(engine::KeyValueStore& save);

// The first theme is complete and its reward waits; the second is under way. Every quest is done.
void Finished(engine::KeyValueStore& save);

}  // namespace playtest::saves
