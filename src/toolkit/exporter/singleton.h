#pragma once

namespace toolkit {

// Gives T one instance for the whole process, made on first use. More may be made by hand.
template <typename T>
class Singleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};

}  // namespace toolkit
