/*
 * Writes small effect files, plays them and checks where their first particle is, whether the
 * system is alive and how often it reports a stop. The tests go through Play, which hooks up the
 * stop counter before it starts the system.
 */
#include "engine/particles/particle_system.h"

#include "support/asset_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public test::AssetTest {
 protected:
  ParticleSystem& Play(std::string_view effectFields, std::string_view emitterFields) {
    // The count of children gives each effect its own file name. The child is added before
    // LoadEffect runs, so even a file that fails to load uses up its number.
    const std::string name = std::to_string(Scene().Children().size());
    // Doubled braces come out of fmt as single ones. Neither field text may be empty, or the JSON
    // gets a stray comma.
    WriteAsset("effects/" + name + ".json",
               fmt::format(R"({{{}, "emitters": [{{"sprites": ["Fx[mote]"], {}}}]}})", effectFields,
                           emitterFields));
    auto& system = Scene().AddChild(name).Add<ParticleSystem>(LoadEffect(name));
    system.onStopped = [this] { ++stops; };
    system.Play();
    return system;
  }

  int stops = 0;
};

TEST_F(ParticleSystemTest, AParticleFliesAsItsEmitterSays) {
  // A hundred pixels make one unit, and angles turn clockwise from straight up. The offset's y
  // points down, so a radius of 0.5 less 0.2 leaves 0.3. With drag 0.5 the speed halves each
  // second, which makes the first second's path 0.5 / ln 2, about 0.72.
  const std::pair<std::string_view, Vec2> afterOneSecond[] = {
      {R"("angle": 90, "speed": 100)", {1, 0}},
      {R"("angle": 0, "radius": 50, "offset": [10, 20])", {0.1f, 0.3f}},
      {R"("gravity": 200)", {0, -1}},
      {R"("angle": 0, "speed": 100, "drag": 0.5)", {0, 0.5f / std::log(2.0f)}}};
  for (const auto& [fields, expected] : afterOneSecond) {
    ParticleSystem& system =
        Play(R"("duration": 0)", R"("burst": 1, "life": 2, )" + std::string(fields));
    system.GetNode().scale = Vec2{3};
    Seconds(1);
    EXPECT_LT(glm::distance(system.FirstParticlePosition().value(), expected), 1e-3) << fields;
  }
}

TEST_F(ParticleSystemTest, OnlyFollowersMoveWithTheNode) {
  ParticleSystem& stayer = Play(R"("duration": 0)", R"("burst": 1)");
  ParticleSystem& follower = Play(R"("duration": 0)", R"("burst": 1, "follow": true)");
  Frames();
  stayer.GetNode().position = follower.GetNode().position = {2, 3};
  EXPECT_EQ(stayer.FirstParticlePosition(), Vec2(0, 0));
  EXPECT_EQ(follower.FirstParticlePosition(), Vec2(2, 3));
}

TEST_F(ParticleSystemTest, ReportsOnceWhenItsLastParticleIsGone) {
  ParticleSystem& system = Play(R"("duration": 1)", R"("rate": 4, "life": 9)");
  // Replaces the file's life of 9. The last particle leaves at about 1 s and is gone at about 1.5
  // s, between the looks at 1.4 and 1.6 s.
  system.SetStartLifetime(0.5f);
  Seconds(1.4f);
  EXPECT_TRUE(system.IsAlive());
  Seconds(0.2f);
  EXPECT_EQ(stops, 1);
  Seconds(1);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(system.FirstParticlePosition());
}

TEST_F(ParticleSystemTest, ALoopRunsUntilStoppedAndHidingClearsItSilently) {
  ParticleSystem& system = Play(R"("duration": 0.1, "loop": true)", R"("rate": 10)");
  Seconds(5);
  system.Stop();
  Seconds(0.5f);
  EXPECT_TRUE(system.FirstParticlePosition());
  // Had the particles stayed and died out by themselves, onStopped would have raised stops to 1.
  system.SetActive(false);
  system.SetActive(true);
  Seconds(2);
  EXPECT_FALSE(system.IsAlive());
  EXPECT_EQ(stops, 0);
}

TEST_F(ParticleSystemTest, ABrokenFileIsNamed) {
  for (const char* fields :
       {R"("colors": ["red"])", R"("life": [1])", R"("sizeOverLife": [])", ","}) {
    EXPECT_THAT([&] { Play(R"("duration": 1)", fields); }, test::FailsNaming("effects/")) << fields;
  }
}

}  // namespace
}  // namespace engine
