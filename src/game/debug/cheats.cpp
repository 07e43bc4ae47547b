/*
 * Holds the cheats that both debug menus share, in two kinds. Some act on the running game at
 * once, through a currency message, a GameManager call or a change of language. The others only
 * write save entries for the next start to find, with those that belong together grouped in one
 * Atomically call.
 */
#include "game/debug/cheats.h"

#include <map>

#include "common/event_manager.h"
#include "data/localization/localization_text.h"
#include "engine/app.h"
#include "engine/core/format.h"
#include "engine/storage/key_value_store.h"
#include "game/currency/purse.h"
#include "game/game_manager.h"
#include "game/progress/map/pop_up_map.h"
#include "game/progress/tutorial/tutorial_progress.h"

namespace game {

using namespace common;
using namespace data;
using namespace engine;

namespace {

constexpr int kRowsInFirstTheme = 10;
constexpr int kMaxDecoLevel = 501;
constexpr int kMaxGhostLevel = 1001;

void Clear(CurrencyType type) {
  EventManager::TriggerEvent(CurrencyClearEventMessage{.Type = type});
}

void SetLanguage(Language language) {
  Localization::SetCurrentLanguage(language);
  // After the switch, so that the texts are refreshed in the new language.
  LocalizationText::RefreshAll();
}

}  // namespace

void Cheats::ClearFish() { Clear(CurrencyType::Fish); }

void Cheats::ClearHeart() { Clear(CurrencyType::Heart); }

void Cheats::ClearBell() { Clear(CurrencyType::Bell); }

void Cheats::ClearTicket() { Clear(CurrencyType::Ticket); }

void Cheats::UnlockTheme2() { GameManager::Instance()->UnlockTheme2(); }

void Cheats::UnlockCurrentThemeDecoAll() { GameManager::Instance()->Unlock(EntityType::Deco); }

void Cheats::UnlockCurrentThemeGhostAll() { GameManager::Instance()->Unlock(EntityType::Ghost); }

void Cheats::ActiveAllQuest() { GameManager::Instance()->ActiveAllQuest(); }

void Cheats::StartDelivery() { GameManager::Instance()->StartDelivery(); }

void Cheats::StartGraveRat() { GameManager::Instance()->StartGraveRat(); }

void Cheats::SetKorean() { SetLanguage(Language::Korean); }

void Cheats::SetEnglish() { SetLanguage(Language::English); }

void Cheats::Earn(CurrencyType type, std::string_view amount) {
  // The qualifier matters: a plain Earn would find this class's own member, which takes a text.
  // The amount is parsed before the call, so a bad text throws with no message sent.
  game::Earn(type, ListedIntExpression::StringToList(amount));
}

void Cheats::SaveIntroAsFinished() {
  std::map<int, bool> finished;
  for (int type = 0; type < kIntroTutorialCount; ++type) finished[type] = true;
  SaveFile().Set(TutorialProgress::kIntroKey, finished);
}

void Cheats::ClearSaveAtNextStart(bool thenLevelPreset) {
  SaveFile().Atomically([&] {
    SaveFile().Set(save_key::kDataClear, true);
    // Written even when false, so that a plain reset overrides an earlier request for the preset.
    SaveFile().Set(save_key::kPresetAfterClear, thenLevelPreset);
  });
}

void Cheats::SaveLevelPreset() {
  SaveFile().Atomically([] {
    SaveFile().Set(PopUpMap::kStateKey, PopUpMap::kVisited);
    for (int row = 1; row <= kRowsInFirstTheme; ++row) {
      const bool isLast = row == kRowsInFirstTheme;
      SaveFile().Set(Format("deco_{0}", row), kMaxDecoLevel);
      // Rows 1 to 9 get 1001 and row 10 gets 1000, which is the one level-up left to do.
      SaveFile().Set(Format("ghost_{0}", row), isLast ? kMaxGhostLevel - 1 : kMaxGhostLevel);
    }
    // Inside the same batch, so the preset is saved together with the finished intro.
    SaveIntroAsFinished();
  });
}

}  // namespace game
