/*
 * Fills the panel from one of two kinds of record, then lets Greet store the callback, open the
 * panel and spawn an effect. An ordinary spirit shows an amount, while a special one hides it and
 * has its skill described. Close sends the event that shows the UI, runs the stored callback and
 * stops the camera following.
 */
#include "game/ui/popups/pop_up_com.h"

#include <utility>

#include "common/event_manager.h"
#include "data/localization/localization_text.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_special_ghost.h"
#include "game/field/camera/camera_manager.h"
#include "game/game_manager.h"
#include "game/ui/amount_text.h"
#include "game/ui/hud/ui_manager.h"
#include "game/ui/rows/offer.h"

namespace game {

using namespace common;
using namespace engine;

namespace {

constexpr Vec2 kEffectPosition{0, -1};

}  // namespace

void PopUpCom::Open(const data::DataGhost& dataGhost, std::function<void()> onClose) {
  amountText->SetActive(true);
  amountText->color = UIManager::HeartColor();
  amountText->SetText(GainText(IconType::Heart, dataGhost.value_base));
  descText->SetTextRefresh("text_desc_heart_per_pop");
  Greet(dataGhost.name_ref, std::move(onClose));
}

void PopUpCom::Open(const data::DataSpecialGhost& dataGhost, std::function<void()> onClose) {
  amountText->SetActive(false);
  DescribeSkill(*descText, dataGhost);
  Greet(dataGhost.name_ref, std::move(onClose));
}

void PopUpCom::Close() {
  // A repeated Close stops here, so it cannot send the event or release the camera again.
  if (!IsOpen()) return;
  PopUp::Close();
  EventManager::TriggerEvent(ShowUIEventMessage{});
  // The member is emptied before the call, so a callback that opens this panel again keeps the new
  // callback it stores.
  if (const auto onClose = std::exchange(_onClose, nullptr)) onClose();
  CameraManager::Instance()->Unfollow();
}

void PopUpCom::Greet(const std::string& nameRef, std::function<void()> onClose) {
  _onClose = std::move(onClose);
  data::Localization::Set(*nameText, "text_compensation_get", {{.text = nameRef, .isKey = true}});
  Open();
  touchVfx.Spawn(GameManager::Instance()->ParticleContainer(), kEffectPosition);
}

}  // namespace game
