/*
 * Carries pointers to six pop-ups from the code that builds them on the canvas to the code that
 * wires them up, such as BuildGoals, which takes the box and the booster.
 */
#pragma once

#include "game/ui/popups/pop_up_booster.h"
#include "game/ui/popups/pop_up_box.h"
#include "game/ui/popups/pop_up_com.h"
#include "game/ui/popups/pop_up_delivery.h"
#include "game/ui/popups/pop_up_offline.h"
#include "game/ui/popups/pop_up_setting.h"
#include "scenes/ui/hud.h"

namespace scenes {

struct Dialogs {
  game::PopUpBooster* booster = nullptr;
  game::PopUpCom* com = nullptr;
  game::PopUpDelivery* delivery = nullptr;
  game::PopUpOffline* offline = nullptr;
  game::PopUpSetting* setting = nullptr;
  game::PopUpBox* box = nullptr;
};

Dialogs BuildDialogs(engine::Node& canvas, const Hud& hud);

}  // namespace scenes
