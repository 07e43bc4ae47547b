#pragma once

#include <array>

#include "common/event_messages.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "game/field/income.h"
#include "game/field/themes.h"

namespace data {
class DataGhost;
}

namespace game {

class Ghost;
class HeartBubble;

// Where hearts come from. Every bubble pays what all cat spirits of both themes are worth together,
// and the theme that is not shown earns its own worth once a period, without bubbles.
class HeartProduction : public engine::Component {
 public:
  engine::Node* heartBubbleContainer = nullptr;
  engine::Template<HeartBubble> heartBubbleTemplate;

  void Initialize(const std::vector<data::DataGhost*>& dataGhosts);

  const Income& HeartPerBubble() const { return _heartPerBubble; }
  common::ListedInt& GetHeartPerTimeForTheme(int theme) {
    return _heartPerTimeForTheme.at(theme - 1);
  }
  void OnBonusHeartPerBubbleChange(float weight) { _heartPerBubble.SetBonus(weight); }

  // Seconds from a pop to the next bubble, and seconds that a bubble takes to fill.
  float GetBubbleInterval() const;
  float GetBubbleDelay() const;

  // Blows one bubble after another for as long as the cat spirit is there.
  engine::Task HeartBubbleProcess(engine::Ref<Ghost> ghost);
  // The income of the theme that is not shown.
  engine::Task GetHeartPerTime(int theme, engine::CancellationToken ct);

 private:
  void OnHeartPerPopIncrease(const common::HeartPerPopIncreaseEventMessage& message);
  HeartBubble& Blow(Ghost& ghost);

  float _bubbleInterval = 1;
  float _bubbleDelay = 1;
  float _superBubbleInterval = 1;
  float _superBubbleDelay = 1;
  Income _heartPerBubble;
  std::array<common::ListedInt, kPlayableThemes.size()> _heartPerTimeForTheme;
  bool _isFirst = true;
};

}  // namespace game
