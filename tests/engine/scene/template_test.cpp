/*
 * Spawns and despawns pooled objects and checks which object comes back and in what state. A
 * despawned object waits for the next frame before Spawn may hand it out again, set back to what
 * the template built.
 */
#include "engine/scene/template.h"

#include "support/probe_test.h"

namespace engine {
namespace {

using test::Probe;

class TemplateTest : public test::ProbeTest {
 protected:
  Template<Probe> probes = [this](Node& node) {
    node.scale = Vec2{2};
    node.Add<Probe>(story, "a");
  };
};

TEST_F(TemplateTest, ASpareComesBackResetFromTheNextFrameOn) {
  Probe& first = probes.Spawn(Scene());
  const Ref<Probe> ref = first;
  first.GetNode().scale = Vec2{0};
  Despawn(first);
  // Despawning a spare again does nothing: the story has one disable and one reset.
  Despawn(first);
  EXPECT_EQ(TakeStory(), "a.create a.enable a.disable a.reset ");
  EXPECT_NE(&probes.Spawn(Scene()), &first);

  Frames();
  EXPECT_EQ(&probes.Spawn(Scene(), Vec2{1, 2}), &first);
  EXPECT_NE(&probes.Spawn(Scene()), &first);
  EXPECT_TRUE(first.IsLive());
  EXPECT_EQ(first.GetNode().scale, Vec2{2});
  EXPECT_EQ(first.GetNode().position, Vec2(1, 2));
  EXPECT_FALSE(ref) << "a Ref is to one use of the object";
}

TEST_F(TemplateTest, ThePoolNeverHandsOutADestroyedObject) {
  Probe& spare = probes.Spawn(Scene());
  Despawn(spare);
  spare.GetNode().Destroy();

  Node& parent = Scene().AddChild("Parent");
  Probe& returnsItself = probes.Spawn(parent);
  // Destroying the parent calls back into Despawn while the object is dying, and it must not join
  // the spares then.
  returnsItself.onCall = [&](auto) { Despawn(returnsItself); };
  parent.Destroy();

  Frames();
  EXPECT_TRUE(probes.Spawn(Scene()).IsLive());
}

}  // namespace
}  // namespace engine
