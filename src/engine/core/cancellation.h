#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class CancellationSource;

// Tells whether its source has been cancelled, or has gone, since the token was taken. A default
// token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancelled() const { return _cell && (_cell->isGone || _cell->generation != _generation); }

  // A fresh token of the same source.
  CancellationToken Renewed() const { return _cell ? CancellationToken(_cell) : *this; }

 private:
  friend class CancellationSource;

  struct Cell {
    std::uint32_t generation = 0;
    bool isGone = false;
  };

  explicit CancellationToken(std::shared_ptr<const Cell> cell)
      : _cell(std::move(cell)), _generation(_cell->generation) {}

  std::shared_ptr<const Cell> _cell;
  std::uint32_t _generation = 0;
};

// Cancel() cancels the tokens handed out so far; the source is then as good as new.
class CancellationSource {
 public:
  CancellationSource() = default;
  ~CancellationSource() { Close(); }
  CancellationSource(const CancellationSource&) = delete;
  CancellationSource& operator=(const CancellationSource&) = delete;

  CancellationToken Token() const { return CancellationToken(_cell); }
  void Cancel() { ++_cell->generation; }

  // Cancels every token, also those still to be taken.
  void Close() { _cell->isGone = true; }

 private:
  std::shared_ptr<CancellationToken::Cell> _cell = std::make_shared<CancellationToken::Cell>();
};

}  // namespace engine
