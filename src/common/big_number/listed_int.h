#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/big_number/listed_int_expression.h"

namespace common {

// An amount of any size that keeps its display text up to date and reports its changes.
class ListedInt {
 public:
  // Zero.
  ListedInt();
  explicit ListedInt(Groups value);
  // Keeps `ListedInt({0})` from being read as a null text.
  explicit ListedInt(std::initializer_list<int> value);
  // Parses display text such as "1.5a".
  explicit ListedInt(std::string_view text);
  ListedInt(const ListedInt&) = default;
  ListedInt& operator=(const ListedInt&) = default;
  virtual ~ListedInt() = default;

  const Groups& BaseValue() const { return _baseValue; }
  const std::string& FormattedValue() const { return _formattedValue; }
  // The unit index: 0 below a thousand, 1 for "a", 2 for "b" and so on.
  int N() const { return static_cast<int>(_baseValue.size()) - 1; }

  // The callback runs at once, and again after every change.
  void SetUpdate(std::function<void()> onUpdate);

  void Add(const Groups& amount);
  // Adds the other number's base value, without any weight.
  void Add(const ListedInt& other);
  // Requires CanSub(amount).
  void Sub(const Groups& amount);
  bool CanSub(const Groups& amount) const;
  void Mul(float factor);
  void Clear();
  // Replaces the value silently: the text is stale until the next Update.
  ListedInt& ChangeValue(Groups value);

  // Refreshes the text and runs the callback.
  virtual void Update();

 protected:
  // The text to show for the present value.
  virtual std::string ValueToText() const;

 private:
  Groups _baseValue;
  std::string _formattedValue;
  std::function<void()> _onUpdate;
};

}  // namespace common
