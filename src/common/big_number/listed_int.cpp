/*
 * Keeps a base value in groups beside its cached text. Adding, subtracting, multiplying and
 * clearing change the groups first and then call the virtual Update, which rebuilds the text
 * before it runs the callback, so the callback reads the new state. An override of Update or
 * ValueToText therefore takes part in each of these changes.
 */
#include "common/big_number/listed_int.h"

#include <utility>

namespace common {

ListedInt::ListedInt() : ListedInt(Groups{0}) {}

// The base value is declared before the text, so it is filled when the text is built from it.
ListedInt::ListedInt(Groups value)
    : _baseValue(std::move(value)),
      _formattedValue(ListedIntExpression::ListToString(_baseValue)) {}

ListedInt::ListedInt(std::initializer_list<int> value) : ListedInt(Groups(value)) {}

ListedInt::ListedInt(std::string_view text) : ListedInt(ListedIntExpression::StringToList(text)) {}

void ListedInt::SetUpdate(std::function<void()> onUpdate) {
  _onUpdate = std::move(onUpdate);
  Update();
}

void ListedInt::Add(const Groups& amount) {
  ListedIntExpression::AddValue(_baseValue, amount);
  Update();
}

void ListedInt::Add(const ListedInt& other) { Add(other._baseValue); }

void ListedInt::Sub(const Groups& amount) {
  ListedIntExpression::SubValue(_baseValue, amount);
  Update();
}

bool ListedInt::CanSub(const Groups& amount) const {
  return ListedIntExpression::CanSubValue(_baseValue, amount);
}

void ListedInt::Mul(float factor) {
  ListedIntExpression::MulValue(_baseValue, factor);
  Update();
}

void ListedInt::Clear() { ChangeValue({0}).Update(); }

ListedInt& ListedInt::ChangeValue(Groups value) {
  _baseValue = std::move(value);
  return *this;
}

void ListedInt::Update() {
  _formattedValue = ValueToText();
  if (_onUpdate) _onUpdate();
}

std::string ListedInt::ValueToText() const { return ListedIntExpression::ListToString(_baseValue); }

}  // namespace common
