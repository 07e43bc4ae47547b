/*
 * Keeps one bus per run and passes messages to the handlers subscribed to their type. Instance
 * searches the scene once and stores the result, which Cached then returns without a search.
 * Subscribing and unsubscribing build a new chain from the live handlers and swap it in, while
 * delivery walks the chain it found.
 */
#include "common/event_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/scene/stage.h"

namespace common {

using namespace engine;

EventManager* EventManager::Cached() { return RunLocal<Ref<EventManager>>().Get(); }

EventManager* EventManager::Instance() {
  if (EventManager* bus = Cached()) return bus;
  EventManager* bus = Stage::Current().Find<EventManager>();
  if (!bus) {
    log::Error("The scene needs one active object with the EventManager component.");
    return nullptr;
  }
  RunLocal<Ref<EventManager>>() = bus;
  Stage::Current().KeepAcrossScenes(bus->GetNode());
  return bus;
}

void EventManager::Add(std::type_index type, Handler handler, const Match& isSame) {
  Chain chain = LiveHandlers(type);
  if (std::any_of(chain.begin(), chain.end(), isSame)) return;
  chain.push_back(std::move(handler));
  _listeners[type] = std::make_shared<const Chain>(std::move(chain));
}

void EventManager::Drop(std::type_index type, const Match& isSame) {
  Chain chain = LiveHandlers(type);
  std::erase_if(chain, isSame);
  _listeners[type] = std::make_shared<const Chain>(std::move(chain));
}

void EventManager::Deliver(std::type_index type, const IEventMessage& message) {
  const auto entry = _listeners.find(type);
  if (entry == _listeners.end()) return;
  // Shares ownership of the chain, so a handler may subscribe or unsubscribe during the loop
  // without invalidating it.
  const std::shared_ptr<const Chain> chain = entry->second;
  for (const Handler& handler : *chain) {
    // Checked at each step, since an earlier handler may have destroyed this listener.
    if (handler.listener) handler.deliver(message);
  }
}

EventManager::Chain EventManager::LiveHandlers(std::type_index type) const {
  const auto entry = _listeners.find(type);
  Chain chain = entry == _listeners.end() ? Chain{} : *entry->second;
  std::erase_if(chain, [](const Handler& handler) { return !handler.listener; });
  return chain;
}

}  // namespace common
