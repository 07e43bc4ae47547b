/*
 * Follows nodes and components through the story their probes write, from create, enable and start
 * over update and late to disable and destroy. The tests disturb that order between frames or from
 * inside callbacks, then compare the story, so a call too many or out of turn shows up. TakeStory
 * clears away what the setup wrote.
 */
#include "engine/scene/stage.h"

#include "support/probe_test.h"

namespace engine {
namespace {

using test::Probe;
using StageTest = test::ProbeTest;

TEST_F(StageTest, ASceneIsBuiltOverFramesAndThenReplacesTheOldOne) {
  Stage& stage = Stage::Current();
  // Disabled, so its end is told as a destroy with no disable before it.
  AddProbe(Scene(), "old").SetEnabled(false);
  const Ref<Probe> kept = AddProbe(Scene(), "kept");
  kept->SetActive(false);
  stage.KeepAcrossScenes(kept->GetNode());
  stage.DefineScene("Next", [this] {
    return SceneSteps{[this](Node& root) { AddProbe(AddProbe(root, "a").GetNode(), "child"); },
                      [this](Node& root) { AddProbe(root, "hidden").SetActive(false); }};
  });
  TakeStory();

  stage.LoadScene("Next");
  // Each of the first two frames runs one step, and the third makes the switch. Until then the new
  // probes hear nothing, not even create.
  Frames();
  EXPECT_FLOAT_EQ(stage.LoadProgress(), Stage::kBuiltProgress / 2);
  Frames();
  EXPECT_EQ(TakeStory(), "");
  Frames();
  EXPECT_EQ(TakeStory(),
            "old.destroy child.create a.create child.enable a.enable hidden.create child.start "
            "a.start child.update a.update child.late a.late ");
  EXPECT_FALSE(stage.IsLoading());
  EXPECT_TRUE(kept);
}

TEST_F(StageTest, ShowingAgainNeitherRestartsNorDoublesAComponent) {
  Node& parent = Scene().AddChild("Parent");
  AddProbe(parent, "a");
  Frames();
  TakeStory();
  parent.SetActive(false);
  parent.SetActive(true);
  Frames();
  EXPECT_EQ(TakeStory(), "a.disable a.enable a.update a.late ");
}

TEST_F(StageTest, OneThatComesUpMidFrameStartsBeforeAnyUpdate) {
  Probe& sleeper = AddProbe(Scene(), "b");
  sleeper.SetActive(false);
  AddProbe(Scene(), "a").onCall = [&](auto call) {
    if (call == "update") sleeper.SetActive(true);
  };
  TakeStory();
  Frames();
  // b comes before a, so its turn to update has passed when a wakes it. It starts at once and
  // joins in at late.
  EXPECT_EQ(TakeStory(), "a.start a.update b.enable b.start b.late a.late ");
}

TEST_F(StageTest, DestructionIsAtOnceAndOnceEvenFromItsOwnCallbacks) {
  Probe& probe = AddProbe(Scene(), "a");
  const Ref<Probe> child = AddProbe(probe.GetNode(), "b");
  const Ref<Node> node = probe.GetNode();
  Frames();
  TakeStory();
  // Destroy is called again from within the callbacks it sets off, yet each of them is told once,
  // the child's before its parent's.
  probe.onCall = [&](auto) { probe.GetNode().Destroy(); };
  Frames(2);
  EXPECT_EQ(TakeStory(), "a.update b.disable b.destroy a.disable a.destroy ");
  EXPECT_FALSE(node || child);
  EXPECT_TRUE(Scene().Children().empty());
}

TEST_F(StageTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  AddProbe(Scene(), "a").onCall = [](auto call) {
    if (call == "update") throw std::runtime_error("ouch");
  };
  AddProbe(Scene(), "b");
  Frames();
  EXPECT_TRUE(TakeError("ouch"));
  EXPECT_TRUE(story.ends_with("a.update b.update a.late b.late "));
}

TEST_F(StageTest, WorldPositionsGoThroughAnchorsTurnsAndScales) {
  Node& panel = Scene().AddChild("Panel", {10, 0});
  panel.size = {4, 2};
  panel.rotation = 90;
  panel.scale = Vec2{2};
  Node& corner = panel.AddChild("Corner", {1, 0});
  corner.anchorMin = corner.anchorMax = {1, 1};
  // Half the panel's size plus the position gives (3, 1), doubled (6, 2), turned by 90 degrees
  // (-2, 6), and moved by 10 in x (8, 6).
  EXPECT_LT(glm::distance(corner.WorldPosition(), Vec2(8, 6)), 1e-5);
  corner.SetWorldPosition({-3, 7});
  EXPECT_LT(glm::distance(corner.WorldPosition(), Vec2(-3, 7)), 1e-5);
}

TEST_F(StageTest, WhatJoinsADyingNodeGoesWithIt) {
  Probe& dying = AddProbe(Scene(), "dying");
  Node& node = dying.GetNode();
  dying.onCall = [&](auto call) {
    if (call == "destroy") AddProbe(node, "added");
  };
  Node& moved = AddProbe(Scene(), "moved").GetNode();
  AddProbe(Scene(), "killer").onCall = [&, isDone = false](auto call) mutable {
    // exchange lets the killing happen once, in the first late call. "added" joins during the
    // destruction and "moved" after it, and neither may be heard in the next frame.
    if (call != "late" || std::exchange(isDone, true)) return;
    node.Destroy();
    moved.SetParent(node);
  };
  Frames();
  TakeStory();
  Frames();
  EXPECT_EQ(TakeStory(), "killer.update killer.late ");
}

}  // namespace
}  // namespace engine
