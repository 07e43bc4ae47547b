/*
 * Checks a bus that passes messages to component methods, chosen by message type. Each listener
 * adds its letter to one shared string, so the string shows who was called and in what order. The
 * static calls find the bus that the fixture puts in the scene, which therefore has to exist
 * before anything subscribes.
 */
#include "common/event_manager.h"

#include "support/engine_test.h"

namespace common {
namespace {

using namespace engine;

struct Ping : IEventMessage {};
struct Pong : IEventMessage {};

struct Listener : Component {
  void OnPing(const Ping&) { action(); }
  std::function<void()> action;
};

class EventManagerTest : public test::EngineTest {
 protected:
  Listener& Listen(char letter) {
    auto& listener = Scene().AddChild("Listener").Add<Listener>();
    // Read anew at each delivery, so a test can replace it after subscribing.
    listener.action = [this, letter] { heard += letter; };
    EventManager::StartListening(&listener, &Listener::OnPing);
    return listener;
  }

  std::string Publish() {
    heard.clear();
    EventManager::TriggerEvent(Ping{});
    return heard;
  }

  EventManager& bus = Scene().AddChild("Bus").Add<EventManager>();
  std::string heard;
};

TEST_F(EventManagerTest, DeliversByTypeInOrderAndOnceToEachHandler) {
  EXPECT_EQ(Publish(), "");
  Listener& a = Listen('a');
  Listen('b');
  // The same method of the same object again is ignored, so the result is not "aba".
  EventManager::StartListening(&a, &Listener::OnPing);
  EXPECT_EQ(Publish(), "ab");
  EventManager::TriggerEvent(Pong{});
  // Nothing cleared the string since the last Publish, so an unchanged "ab" means that no Ping
  // listener was called.
  EXPECT_EQ(heard, "ab");
  EventManager::StopListening(&a, &Listener::OnPing);
  EXPECT_EQ(Publish(), "b");
}

TEST_F(EventManagerTest, AThrowStopsTheDeliveryAndReachesThePublisher) {
  Listen('a').action = [] { throw std::runtime_error("ouch"); };
  Listen('b');
  EXPECT_THROW(Publish(), std::runtime_error);
  EXPECT_EQ(heard, "");
}

TEST_F(EventManagerTest, ChangesDuringADeliveryCountFromTheNextButTheDeadHearNothing) {
  Listener& a = Listen('a');
  Listen('b');
  Listener& c = Listen('c');
  // Changes the listeners from inside a delivery: it removes itself, destroys one that is still
  // waiting and adds another. The b must not be skipped by the removal, and d has to wait for the
  // next message.
  a.action = [&] {
    heard += 'a';
    EventManager::StopListening(&a, &Listener::OnPing);
    c.GetNode().Destroy();
    Listen('d');
  };
  EXPECT_EQ(Publish(), "ab");
  Frames();
  EXPECT_EQ(Publish(), "bd");
}

TEST_F(EventManagerTest, WithoutABusASubscriptionIsLoggedAndALaterBusOutlivesItsScene) {
  bus.GetNode().Destroy();
  Listen('a');
  EXPECT_TRUE(TakeError("EventManager"));
  // The failed subscription is lost, not kept for a later bus, and publishing without a bus does
  // nothing.
  EXPECT_EQ(Publish(), "");

  const Node& later = Scene().AddChild("Bus").Add<EventManager>().GetNode();
  Listen('b');
  EXPECT_EQ(Publish(), "b");
  // The bus has moved itself under the persistent node, outside the scene it was added to.
  EXPECT_EQ(later.Parent(), &Stage::Current().Persistent());
}

}  // namespace
}  // namespace common
