/*
 * Plays two skin clips in a loop on a rig and checks when the track touches the rig's skins. The
 * clips fill seconds 0 to 1 and 1 to 2.
 */
#include "game/field/camera/change_skin_track.h"

#include <gmock/gmock.h>

#include "engine/animation/rig.h"
#include "engine/animation/sequencer.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;
using ChangeSkinTrackTest = test::EngineTest;

TEST_F(ChangeSkinTrackTest, ChangesAKnownSkinOnceEachTimeItsClipPlays) {
  Node& node = Scene().AddChild("Tomb");
  auto& rig = node.Add<Rig>(&LoadRig("tomb"));
  auto& sequencer = node.Add<Sequencer>();
  auto& track = sequencer.AddTrack<ChangeSkinTrack>();
  track.binding = rig;
  track.AddClip<ChangeSkinClip>(0, 1).behaviourTemplate.skinName = "head/chef";
  track.AddClip<ChangeSkinClip>(1, 1).behaviourTemplate.skinName = "missing";
  sequencer.loop = true;
  sequencer.Play();

  Frames();
  EXPECT_THAT(rig.Skins(), testing::ElementsAre("head/chef"));
  // Undoes the clip's work while it still plays. The skin must stay "default", both for the rest
  // of this clip and through the one whose skin is missing.
  rig.SetSkin("default");
  Seconds(1.5f);
  EXPECT_THAT(rig.Skins(), testing::ElementsAre("default"));
  // About 2.5 seconds in, the loop has wrapped and the first clip plays anew.
  Seconds(1);
  EXPECT_THAT(rig.Skins(), testing::ElementsAre("head/chef"));
}

}  // namespace
}  // namespace game
