/*
 * Checks two kinds of singleton component, which are looked up or made on first use, and how they
 * behave around the end of a run.
 */
#include "common/singleton.h"

#include "support/engine_test.h"

namespace fixtures {
// In a named namespace, because the nodes made for them bear the full type name.
struct Mayor : common::Singleton<Mayor> {};
struct Moon : common::MonoSingleton<Moon> {};
}  // namespace fixtures

namespace common {
namespace {

using namespace engine;
using namespace fixtures;
using SingletonTest = test::EngineTest;

TEST_F(SingletonTest, FindsTheScenesOwnOrElseMakesOne) {
  Mayor& placed = Scene().AddChild("Hall").Add<Mayor>();
  EXPECT_EQ(Mayor::Instance(), &placed);
  placed.GetNode().Destroy();

  // Asked for in the same frame as the destruction, so a dying instance must not be found.
  Mayor* made = Mayor::Instance();
  EXPECT_EQ(made->GetNode().name, "fixtures::Mayor");
  EXPECT_EQ(Mayor::Instance(), made);
  EXPECT_EQ(Moon::Instance()->GetNode().name, "fixtures::Moon (Singleton)");
  EXPECT_EQ(Moon::Instance()->GetNode().Parent(), &Stage::Current().Persistent());
}

TEST_F(SingletonTest, IsGoneAfterQuitAndBackInTheNextRun) {
  ASSERT_TRUE(Mayor::Instance() && Moon::Instance());
  // The hook runs during the quit itself, when asking must already give null and not create a new
  // node.
  app->AddQuitHook([] { EXPECT_FALSE(Mayor::Instance() || Moon::Instance()); });
  Quit();
  EXPECT_TRUE(WasLogged("'fixtures::Moon' already destroyed"));
  StartRun();
  EXPECT_TRUE(Mayor::Instance() && Moon::Instance());
}

}  // namespace
}  // namespace common
