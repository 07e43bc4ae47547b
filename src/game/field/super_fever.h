#pragma once

namespace game {

// Whatever behaves differently during the super fever.
class ISuperFever {
 public:
  virtual ~ISuperFever() = default;

  virtual void SuperFeverOn() = 0;
  virtual void SuperFeverOff() = 0;
};

}  // namespace game
