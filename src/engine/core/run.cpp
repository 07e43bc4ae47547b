#include "engine/core/run.h"

#include <stdexcept>

namespace engine {

Run::Run() {
  if (_current) throw std::logic_error("a run is already in progress");
  _current = this;
}

Run::~Run() {
  while (!_creationOrder.empty()) {
    // Moved out first, because a destructor may ask for another value and so grow the table.
    const std::shared_ptr<void> value = std::move(_values[_creationOrder.back()]);
    _creationOrder.pop_back();
  }
  _current = nullptr;
}

std::size_t Run::NextIndex() {
  static std::size_t count = 0;
  return count++;
}

void Run::Adopt(std::size_t index, std::shared_ptr<void> value) {
  if (index >= _values.size()) _values.resize(index + 1);
  _values[index] = std::move(value);
  _creationOrder.push_back(index);
}

}  // namespace engine
