#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "common/event_messages.h"
#include "engine/scene/component.h"

namespace common {

// The bus. Delivery is synchronous and in the order of subscription; what a handler throws reaches
// the publisher. A subscription ends with its listener at the latest.
class EventManager : public engine::Component {
 public:
  // Finds the scene's bus on first use and keeps it across scenes; null, with an error, if there is
  // none.
  static EventManager* Instance();

  // A handler is never added twice.
  template <std::derived_from<IEventMessage> T, class Listener>
  static void StartListening(std::type_identity_t<Listener>* listener,
                             void (Listener::*method)(const T&)) {
    EventManager* bus = Instance();
    if (!bus) return;
    const auto deliver = [listener, method](const IEventMessage& message) {
      (listener->*method)(static_cast<const T&>(message));
    };
    bus->Add(typeid(T), {listener, method, deliver}, Matching(listener, method));
  }

  template <std::derived_from<IEventMessage> T, class Listener>
  static void StopListening(std::type_identity_t<Listener>* listener,
                            void (Listener::*method)(const T&)) {
    if (EventManager* bus = Cached()) bus->Drop(typeid(T), Matching(listener, method));
  }

  // Dropped if nobody has subscribed to anything yet.
  template <std::derived_from<IEventMessage> T>
  static void TriggerEvent(const T& message) {
    if (EventManager* bus = Cached()) bus->Deliver(typeid(T), message);
  }

 private:
  struct Handler {
    engine::Ref<engine::Object> listener;
    std::any method;
    std::function<void(const IEventMessage&)> deliver;
  };
  using Chain = std::vector<Handler>;
  using Match = std::function<bool(const Handler&)>;

  template <class Method>
  static Match Matching(const engine::Object* listener, Method method) {
    return [=](const Handler& handler) {
      const auto* held = std::any_cast<Method>(&handler.method);
      return handler.listener.Get() == listener && held && *held == method;
    };
  }

  static EventManager* Cached();
  void Add(std::type_index type, Handler handler, const Match& isSame);
  void Drop(std::type_index type, const Match& isSame);
  void Deliver(std::type_index type, const IEventMessage& message);
  Chain LiveHandlers(std::type_index type) const;

  // A chain is replaced, never changed, so a delivery keeps the one it began with.
  std::unordered_map<std::type_index, std::shared_ptr<const Chain>> _listeners;
};

}  // namespace common
