#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "common/enums.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace data {
class DataCostumeSet;
}

// Everything that travels on the bus. An Amount that is a list holds a big number's groups, and
// positions are in the world.
namespace common {

struct IEventMessage {};

struct CurrencyEarnEventMessage : IEventMessage {
  CurrencyType Type{};
  std::vector<int> Amount;
};

struct CurrencySpendEventMessage : IEventMessage {
  CurrencyType Type{};
  std::vector<int> Amount;
};

struct CurrencyClearEventMessage : IEventMessage {
  CurrencyType Type{};
};

// The new amount is already saved and shown.
struct CurrencyChangeEventMessage : IEventMessage {
  CurrencyType Type{};
};

// A design row was levelled up, unlocked, bought or cleared; Level is its new level or state.
struct EnhanceEventMessage : IEventMessage {
  EntityType Type{};
  int ID = 0;
  std::string NameRef;
  int Level = 0;
};

struct CostumeEquipEventMessage : IEventMessage {
  common::PartType PartType{};
  std::string NameRef;
  std::string SkinName;
  bool IsEquip = false;
};

struct BonusChangeEventMessage : IEventMessage {
  common::BonusType BonusType{};
  float Weight = 0;
};

struct UseSkillEventMessage : IEventMessage {};

// A skill collects Weight times the income of its kind.
struct CurrencyEarnForSkillEventMessage : IEventMessage {
  common::SkillType SkillType{};
  float Weight = 0;
  engine::Vec2 TargetPosition{0};
};

struct GraveRatDieEventMessage : IEventMessage {};

struct ReceiveDeliveryEventMessage : IEventMessage {};

struct FishPerTapIncreaseEventMessage : IEventMessage {
  std::vector<int> Amount;
};

struct FishPerSecIncreaseEventMessage : IEventMessage {
  std::vector<int> Amount;
};

struct HeartPerPopIncreaseEventMessage : IEventMessage {
  int Theme = 0;
  std::vector<int> Amount;
};

struct TombTapEventMessage : IEventMessage {
  int TapAmount = 0;
};

struct HeartTapEventMessage : IEventMessage {};

// A combo of Amount golden fish, or the super fever turning on or off.
struct ComboFeverEventMessage : IEventMessage {
  ComboFeverType Type{};
  int Amount = 0;
  bool IsOn = false;
};

struct HudTextEventMessage : IEventMessage {
  common::IconType IconType{};
  std::string Text;
  engine::Color Color;
  engine::Vec2 Position{0};
};

// A number of pieces; IconAddress is the picture of a costume piece.
struct DropsEventMessage : IEventMessage {
  common::CurrencyType CurrencyType{};
  engine::Vec2 StartPos{0};
  int Amount = 0;
  std::string IconAddress;
};

// A big amount of fish or hearts, as flying pieces.
struct DropsListEventMessage : IEventMessage {
  common::CurrencyType CurrencyType{};
  engine::Vec2 StartPos{0};
  std::vector<int> Amount;
};

// Opens or closes the pop-up of exactly that class.
struct PopUpEventMessage : IEventMessage {
  std::type_index Type = typeid(void);
  bool IsOpen = false;
};

// Text for a plain toast, Name and IconAddress for an unlock, DataCostumeSet for a set.
struct ToastEventMessage : IEventMessage {
  common::ToastType ToastType{};
  std::string IconAddress;
  std::string Name;
  const data::DataCostumeSet* DataCostumeSet = nullptr;
  std::string Text;
};

struct HideUIEventMessage : IEventMessage {};

struct ShowUIEventMessage : IEventMessage {};

}  // namespace common
