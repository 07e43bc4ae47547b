#pragma once

#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/text/typewriter.h"
#include "game/currency/currency_manager.h"
#include "game/ui/buttons/fever_button.h"
#include "game/ui/hud/heart_bubble.h"
#include "game/ui/hud/tomb_gauge.h"
#include "game/ui/hud/ui_manager.h"

namespace scenes {

// What the rest of the game scene wires itself to.
struct Hud {
  game::UIManager* uiManager = nullptr;
  game::CurrencyManager* currencyManager = nullptr;
  game::TombGauge* tombGauge = nullptr;
  game::FeverButton* feverButton = nullptr;
  engine::Text* fishPerSecText = nullptr;
  engine::Text* ghostCounterText = nullptr;
  engine::Text* comboText = nullptr;
  engine::Typewriter* comboReveal = nullptr;

  game::DefaultButton* settingButton = nullptr;
  game::DefaultButton* achievementButton = nullptr;
  game::DefaultButton* mapButton = nullptr;
  game::DefaultButton* shopButton = nullptr;
  game::DefaultButton* tombButton = nullptr;
  game::DefaultButton* ghostButton = nullptr;
  game::DefaultButton* decoButton = nullptr;

  // The counters.
  engine::Node* topBox = nullptr;
  // The bar with the three list buttons.
  engine::Node* bottomBox = nullptr;
  // A point on the safe area's right edge, for the quest box.
  engine::Node* questSlot = nullptr;
  // 258 by 116, at the right of the bar.
  engine::Node* quickSlot = nullptr;

  engine::Template<game::HeartBubble> heartBubbleTemplate;
};

// Leaves the UIManager's `dimmed` and `taskManager` to the caller.
Hud BuildHud(engine::Node& canvas, engine::Node& fieldCanvas);

}  // namespace scenes
