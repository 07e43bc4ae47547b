#pragma once

#include <vector>

#include "data/tables/data_config.h"
#include "engine/render/camera.h"
#include "game/field/entity_manager.h"
#include "game/field/tomb/combo_fever_manager.h"
#include "support/game_test.h"

namespace test {

// Keeps every message of one type that is published while it lives.
template <class Message>
class Heard : public engine::Object, public std::vector<Message> {
 public:
  Heard() { common::EventManager::StartListening(this, &Heard::Keep); }

 private:
  void Keep(const Message& message) { this->push_back(message); }
};

class Earnings : public Heard<common::CurrencyEarnEventMessage> {
 public:
  std::vector<common::Groups> Of(common::CurrencyType type) const {
    std::vector<common::Groups> amounts;
    for (const auto& message : *this) {
      if (message.Type == type) amounts.push_back(message.Amount);
    }
    return amounts;
  }
};

// Expected amounts are worked out from the design data, so that tuning it breaks no test.
class FieldTest : public GameTest {
 protected:
  using GameTest::GameTest;

  static float Config(const char* key) { return data::DataConfig::Get(key); }

  template <class Factor>
  static common::Groups Times(common::Groups value, Factor factor) {
    return common::ListedIntExpression::MulValue(value, factor);
  }

  static common::Groups Plus(common::Groups a, const common::Groups& b) {
    return common::ListedIntExpression::AddValue(a, b);
  }

  void TapField(engine::Vec2 world) {
    Tap(engine::Camera::ForLayer("Default")->WorldToScreen(world));
  }
  // Below where cats fly and above where fish lie.
  void TapTomb() { TapField({0, -2.4f}); }

  void StartFever() {
    Give(common::CurrencyType::Ticket, "1");
    Find<game::ComboFeverManager>().Super();
    ASSERT_TRUE(game::ComboFeverManager::IsSuperFever());
  }

  void SwitchTheme(int theme) { Find<game::EntityManager>().ChangeTheme(theme); }
};

}  // namespace test
