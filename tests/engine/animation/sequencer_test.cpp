/*
 * Runs three clips on one track and records their story as text, a letter when a clip shows and a
 * stop when it pauses. The order of the characters then proves the order of the calls.
 */
#include "engine/animation/sequencer.h"

#include "support/engine_test.h"

namespace engine {
namespace {

// Writes its letter at its first frame and a stop when it pauses.
struct LetterClip : SequenceClip {
  struct Behaviour : ClipBehaviour {
    explicit Behaviour(const LetterClip& clip) : clip(clip) {}
    void ProcessFrame(const ClipFrame&, Object*) override {
      // Frames repeat while a clip runs, so the letter is added only if it isn't last already.
      if (!clip.story->ends_with(clip.letter)) *clip.story += clip.letter;
    }
    void OnBehaviourPause() override { *clip.story += '.'; }
    const LetterClip& clip;
  };

  std::unique_ptr<ClipBehaviour> CreateBehaviour() const override {
    return std::make_unique<Behaviour>(*this);
  }

  std::string* story = nullptr;
  char letter = 0;
};

using SequencerTest = test::EngineTest;

TEST_F(SequencerTest, ClipsPlayInTurnHoweverShortAndPauseWhenStopped) {
  std::string story;
  auto& sequencer = Scene().AddChild("Sequence").Add<Sequencer>();
  auto& track = sequencer.AddTrack<SequenceTrack>();
  // Clip b is shorter than a frame and must still get one.
  for (const auto& [letter, start, duration] :
       {std::tuple{'a', 0.0f, 0.2f}, {'b', 0.305f, 0.001f}, {'c', 0.5f, 0.5f}}) {
    auto& clip = track.AddClip<LetterClip>(start, duration);
    clip.story = &story;
    clip.letter = letter;
  }
  sequencer.Play();
  Seconds(2);
  EXPECT_EQ(story, "a.b.c.");
  EXPECT_FALSE(sequencer.IsPlaying());

  story.clear();
  sequencer.loop = true;
  sequencer.Play();
  // A lap lasts 1 second, so this stops a tenth into the second one, inside a, which must still
  // pause.
  Seconds(1.1f);
  sequencer.SetActive(false);
  EXPECT_EQ(story, "a.b.c.a.");
}

}  // namespace
}  // namespace engine
