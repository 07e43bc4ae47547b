#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Holds what would otherwise be static, so that one process can start the game, end it and start it
// again. There is one run at a time, on the main thread.
class Run {
 public:
  Run();
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

 private:
  template <class T>
  friend T& RunLocal();

  static std::size_t NextIndex();
  void Adopt(std::size_t index, std::shared_ptr<void> value);

  static inline Run* _current = nullptr;
  std::vector<std::shared_ptr<void>> _values;
  std::vector<std::size_t> _creationOrder;
};

// The run's one T, made on first use. They end with the run, the youngest first.
template <class T>
T& RunLocal() {
  static const std::size_t index = Run::NextIndex();
  Run& run = *Run::_current;
  if (index >= run._values.size() || !run._values[index]) run.Adopt(index, std::make_shared<T>());
  return *static_cast<T*>(run._values[index].get());
}

}  // namespace engine
