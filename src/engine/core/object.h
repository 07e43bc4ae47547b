#pragma once

#include "engine/core/cancellation.h"

namespace engine {

// Whatever can go away while a Ref, a task or a tween still points at it.
class Object {
 public:
  virtual ~Object() = default;

  // Cancelled when the object is destroyed or returned to the pool.
  CancellationToken DestroyToken() const { return _life.Token(); }

 protected:
  CancellationSource _life;
};

// A pointer that turns null when its object is destroyed or returned to the pool.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& object) : Ref(&object) {}
  Ref(T* object) : _object(object), _life(object ? object->DestroyToken() : CancellationToken{}) {}

  T* Get() const { return _life.IsCancelled() ? nullptr : _object; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* _object = nullptr;
  CancellationToken _life;
};

}  // namespace engine
