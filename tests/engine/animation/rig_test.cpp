/*
 * Plays a small puppet through the rig and its animator and looks at the parts that would be
 * drawn. The rig turns bones, skins and the current animation into placed sprites and reports
 * events, while the animator chooses the animation by state, trigger and speed. The fixture writes
 * the puppet file first and then spawns from a pool, so a test can also see what a reused rig
 * remembers.
 */
#include "engine/animation/rig.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "support/asset_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Small enough to follow by hand: the ear hangs on the body, and the face has two pictures, of
// which skin a replaces only one. The fault table at the end edits this text by searching it, so
// rewording an entry can break that test.
constexpr std::string_view kPuppet = R"({
  "bones": [{"name": "body", "at": [0, 40]}, {"name": "ear", "parent": "body", "at": [0, -10]}],
  "slots": [{"name": "ear", "bone": "ear", "at": [0, -20], "scale": [-1, 1]},
            {"name": "face", "bone": "body", "show": "calm"}],
  "skins": {
    "default": {"ear": "Tomb[ear_left]", "face": {"calm": "Tomb[face_calm]", "blink": "Tomb[face_blink]"}},
    "a": {"ear": "Tomb[tail]", "face": {"calm": "Tomb[face_joy]"}},
    "b": {"ear": "Tomb[foot]"}
  },
  "start": "idle",
  "animations": {
    "idle": {"length": 1, "loop": true, "events": [[0, "first"], [1, "last"]]},
    "lean": {"length": 1,
             "bones": {"body": {"rotate": [[0, 90]], "move": [[0, 0, 0, "linear"], [1, 100, 0]]}},
             "slots": {"face": {"show": [[0.25, "blink"], [0.75, ""]]}}},
    "touch": {"length": 0.2, "next": "idle", "bones": {"ear": {"move": [[0, 30, 0]]}}},
    "dance": {"length": 1, "loop": true, "speed": "Speed", "on": {"Off": "idle"}, "events": [[0.5, "beat"]]}
  }
})";

class RigTest : public test::AssetTest {
 protected:
  RigTest() {
    WriteAsset("rigs/puppet.json", kPuppet);
    rig = &Spawn();
    animator = rig->GetNode().Get<Animator>();
    rig->onEvent = [this](std::string_view name) { events.emplace_back(name); };
  }

  Rig& Spawn() { return puppets.Spawn(Scene()); }

  static std::vector<Rig::Part> Parts(const Rig& of) {
    std::vector<Rig::Part> parts;
    of.ForEachPart([&](const Rig::Part& part) { parts.push_back(part); });
    return parts;
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> addresses;
    for (const Rig::Part& part : Parts(*rig)) addresses.push_back(part.sprite->address);
    return addresses;
  }

  // The rig is loaded inside the lambda, so the file must be written before the first Spawn.
  Template<Rig> puppets = [](Node& node) {
    node.Add<Rig>(&LoadRig("puppet"));
    node.Add<Animator>();
  };
  Rig* rig;
  Animator* animator;
  std::vector<std::string> events;
};

TEST_F(RigTest, PartsFollowTheirBonesWithYUpAndTheLastPoseHolds) {
  // The slot's scale of -1 mirrors x, so 5 lands at -5. In the file y runs down: the body's 40
  // puts its joint at -40, and the ear 60 above that is at 20.
  EXPECT_EQ(Parts(*rig)[0].placement * Vec2(5, 0), Vec2(-5, 20));
  rig->Play("lean");
  Seconds(0.5f);
  // Sixty pixels above the body's joint, turned a quarter clockwise and moved by half of 100.
  EXPECT_NEAR(Parts(*rig)[0].placement.origin.x, 110, 0.01);
  EXPECT_NEAR(Parts(*rig)[0].placement.origin.y, -40, 0.01);
  EXPECT_THAT(Shown(), ElementsAre("Tomb[ear_left]", "Tomb[face_blink]"));
  Seconds(2);
  EXPECT_NEAR(Parts(*rig)[0].placement.origin.x, 160, 0.01);
  // The empty name at 0.75 hides the face, and that lasts after the animation's end.
  EXPECT_THAT(Shown(), ElementsAre("Tomb[ear_left]"));
}

TEST_F(RigTest, SkinsCombineOverTheDefault) {
  EXPECT_THAT(Shown(), ElementsAre("Tomb[ear_left]", "Tomb[face_calm]"));
  // Later skins win: the foot of b covers the tail of a, while the face comes from a, as b has
  // none. The unknown name is logged and skipped.
  rig->SetSkins({"a", "missing", "b"});
  EXPECT_TRUE(TakeError("missing"));
  EXPECT_THAT(Shown(), ElementsAre("Tomb[foot]", "Tomb[face_joy]"));
  rig->Play("lean");
  Seconds(0.5f);
  // Skin a has no blink, so that picture falls back to the default skin.
  EXPECT_THAT(Shown(), ElementsAre("Tomb[foot]", "Tomb[face_blink]"));
}

TEST_F(RigTest, ANewAnimationShowsAtOnceAndThenFadesIn) {
  Frames();
  rig->Play("touch");
  // The ear's target is 30, and at least half of it must show before another frame runs.
  EXPECT_GE(Parts(*rig)[0].placement.origin.x, 15);
  EXPECT_LT(Parts(*rig)[0].placement.origin.x, 30);
  Seconds(0.1f);
  EXPECT_EQ(Parts(*rig)[0].placement.origin.x, 30);
}

TEST_F(RigTest, EventsFireOnceALapUndrawnAndMayStartAnotherAnimation) {
  // Starts the lap at 0, since a spawned rig begins at a point of its own. In 2.5 seconds two full
  // laps give both events, and the third has given only its first.
  rig->Play("idle");
  Seconds(2.5f);
  EXPECT_THAT(events, ElementsAre("first", "last", "first", "last", "first"));
  // Changes the animation from inside its own event, so the rig must cope with that while it is
  // still reporting.
  rig->onEvent = [this](std::string_view) { rig->Play("lean"); };
  Seconds(1);
  EXPECT_EQ(rig->CurrentAnimation(), "lean");
}

TEST_F(RigTest, ACrowdIsNotInStep) {
  std::set<std::uint64_t> frames;
  for (int i = 0; i < 10; ++i)
    Spawn().onEvent = [&](std::string_view) { frames.insert(Time::Frame()); };
  Seconds(1);
  EXPECT_GT(frames.size(), 5u);
}

TEST_F(RigTest, StatesFollowNextTriggersAndSpeed) {
  animator->Play("touch");
  // The touch state doesn't take this trigger, so it stays pending until dance, which does.
  animator->SetTrigger("Off");
  Seconds(0.3f);
  EXPECT_TRUE(animator->IsIn("idle"));
  animator->Play("dance");
  Frames();
  EXPECT_TRUE(animator->IsIn("idle")) << "the trigger waits for a state that takes it";

  events.clear();
  // At double speed the one-second lap runs twice in a second, giving two beats.
  animator->SetFloat("Speed", 2);
  animator->Play("dance");
  Seconds(1);
  EXPECT_THAT(events, ElementsAre("beat", "beat"));

  animator->Play("nonsense");
  EXPECT_TRUE(TakeError("nonsense"));
  EXPECT_TRUE(animator->IsIn("dance"));
}

TEST_F(RigTest, ItComesBackFromThePoolAtItsStartWithoutTriggers) {
  animator->Play("lean");
  // If this trigger survived the pool, dance would drop to idle at once below.
  animator->SetTrigger("Off");
  Despawn(*rig);
  Frames();
  // The test means something only if the pool returns the same rig.
  ASSERT_EQ(&Spawn(), rig);
  EXPECT_TRUE(animator->IsIn("idle"));
  animator->Play("dance");
  Frames(2);
  EXPECT_TRUE(animator->IsIn("dance"));
}

TEST_F(RigTest, ABrokenFileIsNamed) {
  const std::pair<std::string_view, std::string_view> faults[] = {
      {"}", ""},
      {"Tomb[tail]", "Tomb[nothing]"},
      {R"("parent": "body")", R"("parent": "ear")"},
      {R"("next": "idle")", R"("next": "nap")"},
      {R"("length": 1)", R"("length": 0)"},
      {"linear", "wobbly"},
      {"[0.75,", "[0.1,"},
      {"[0, 30, 0]", "[0, 30]"}};
  // Each pair replaces the first match in the good file, so one fault is tested at a time: among
  // them a bone that is its own parent, a length of 0 and keys out of order.
  for (const auto& [good, bad] : faults) {
    WriteAsset("rigs/broken.json",
               std::string(kPuppet).replace(kPuppet.find(good), good.size(), bad));
    EXPECT_THAT([] { LoadRig("broken"); }, test::FailsNaming("rigs/broken.json")) << bad;
  }
}

}  // namespace
}  // namespace engine
