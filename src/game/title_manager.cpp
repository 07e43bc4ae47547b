/*
 * Waits out the title, starts loading the game scene and then updates the gauge and percentage
 * once a frame until the stage stops loading.
 */
#include "game/title_manager.h"

#include "engine/core/format.h"
#include "engine/scene/stage.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTitleSeconds = 1;

}  // namespace

Task TitleManager::LoadGame() {
  co_await Delay(kTitleSeconds);
  Stage& stage = Stage::Current();
  stage.LoadScene(kGameScene);
  while (stage.IsLoading()) {
    // Progress is measured against kBuiltProgress, so reaching that value already shows 100%; the
    // clamp holds it there.
    const float fill = Clamp01(stage.LoadProgress() / Stage::kBuiltProgress);
    gaugeImage->fillAmount = fill;
    text->SetText(Format("{0: 0.0}%", fill * 100));
    co_await NextFrame();
  }
}

}  // namespace game
