#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/big_number/listed_int_expression.h"
#include "common/event_messages.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace audio {
class AudioObject;
}

namespace engine {
class Image;
}

namespace game {

class FlyingCollecting;
class HUDText;
class TaskManager;
class ToastMessage;

// Turns bus messages into flying pieces, floating texts and toasts, and hides the bars during an
// arrival. Flying bells, fish and hearts are upcoming (CurrencyManager) until they land.
class UIManager : public engine::Component {
 public:
  static constexpr std::string_view FishColorCode = "#3B9FBF";
  static constexpr std::string_view HeartColorCode = "#EF647A";
  static constexpr std::string_view UncommonColorCode = "#665C5C";
  static constexpr std::string_view CommonColorCode = "#5FA15C";
  static constexpr std::string_view RareColorCode = "#3891B6";
  static constexpr std::string_view EpicColorCode = "#975BA8";
  static constexpr std::string_view UniqueColorCode = "#cba81c";

  engine::Node* topCenterBox = nullptr;
  engine::Image* dimmed = nullptr;
  engine::Node* topBar = nullptr;
  engine::Node* bottomBar = nullptr;
  TaskManager* taskManager = nullptr;
  ToastMessage* toastMessage = nullptr;
  float bounceScaler = 1;
  float bounceDuration = 1;

  engine::Node* hudTextContainer = nullptr;
  engine::Template<HUDText> hudTemplate;
  // In world units.
  float moveDistance = 10;
  float moveDuration = 1;

  audio::AudioObject* dropSfx = nullptr;
  engine::Template<FlyingCollecting> flyingCollectingFish;
  engine::Template<FlyingCollecting> flyingCollectingHeart;
  engine::Template<FlyingCollecting> flyingCollectingBell;
  engine::Template<FlyingCollecting> flyingCollectingTicket;
  engine::Template<FlyingCollecting> flyingCollectingCostume;
  // The parent of every flying piece.
  engine::Node* bellContainer = nullptr;

  void Initialize();
  // A toast that must not be missed: it stays long, and the others wait for it.
  engine::Task ShowWarning(std::string text);

  // A code that is not "#rrggbb" is logged and gives white.
  static engine::Color HexColor(std::string_view code);
  static engine::Color FishColor() { return HexColor(FishColorCode); }
  static engine::Color HeartColor() { return HexColor(HeartColorCode); }
  // For fish and hearts only.
  static engine::Color GetColor(common::CurrencyType type);
  static engine::Color GetColor(common::GradeType type);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  // What each piece of a drop does as it lands; null for one that is only for show.
  using Credits = std::vector<std::function<void()>>;

  void OnDropMessage(const common::DropsEventMessage& message);
  void OnDropListMessage(const common::DropsListEventMessage& message);
  void ShowToastMessage(const common::ToastEventMessage& message);
  void ShowUI(const common::ShowUIEventMessage& message);
  void HideUI(const common::HideUIEventMessage& message);
  void HandleHudTextEvent(const common::HudTextEventMessage& message);
  void HandleFishDrainEvent(const common::CurrencyEarnEventMessage& message);

  void DropBells(int total, engine::Vec2 start);
  void DropTicket(int total, engine::Vec2 start);
  void DropCostume(engine::Vec2 start, const std::string& iconAddress);
  void DropFish(const common::Groups& total, engine::Vec2 start);
  void DropHeart(const common::Groups& total, engine::Vec2 start);
  void Scatter(const engine::Template<FlyingCollecting>& kind, engine::Vec2 start, float distance,
               const Credits& credits);
  Credits Owe(common::CurrencyType type, const std::vector<common::Groups>& shares);

  std::function<void()> ToastAction(const common::ToastEventMessage& message) const;
  engine::Task Toast(engine::CancellationToken token);
  void SetHidden(bool isHidden);

  engine::Tween _bounceTween;
  std::deque<std::function<void()>> _delayToast;
  engine::CancellationSource _replay;
  bool _isHide = false;
  bool _isWarning = false;
};

}  // namespace game
