/*
 * Walks the shipped rig and effect folders and loads each entry by its bare name, where an
 * exception counts as a failure. Each loaded rig is then searched, slot by slot, for pictures that
 * no skin can supply.
 */
#include <set>

#include "engine/animation/rig_data.h"
#include "engine/particles/effect.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ShippedMotionTest : public test::EngineTest {
 protected:
  std::vector<std::string> NamesIn(std::string_view folder) const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(host.device.assetFolder / folder)) {
      names.push_back(file.path().stem());
    }
    return names;
  }
};

// Loading resolves every sprite, bone, slot and state; what a slot is told to show is left to
// check.
void ExpectSomethingToShow(const RigData& rig) {
  for (std::size_t slot = 0; slot < rig.slots.size(); ++slot) {
    // Starts with the slot's own picture and gathers the key values of all animations, so each
    // name is looked up once per slot. An animation's slots run parallel to the rig's, which lets
    // one index serve both.
    std::set<std::string> shows{rig.slots[slot].show};
    for (const auto& [name, animation] : rig.animations) {
      for (const auto& key : animation.slots[slot].show.keys) shows.insert(key.value);
    }
    shows.erase("");
    for (const std::string& show : shows) {
      // One skin with the picture is enough. contains comes first because at throws for a slot the
      // skin lacks.
      const bool isDrawn = std::ranges::any_of(rig.skins, [&](const auto& skin) {
        return skin.second.contains(slot) && skin.second.at(slot).Find(show);
      });
      EXPECT_TRUE(isDrawn) << rig.name << " has no '" << show << "' for " << rig.slots[slot].name;
    }
  }
}

TEST_F(ShippedMotionTest, EveryRigAndEffectResolvesAllItNames) {
  for (const std::string& name : NamesIn("rigs"))
    EXPECT_NO_THROW(ExpectSomethingToShow(LoadRig(name)));
  for (const std::string& name : NamesIn("effects")) EXPECT_NO_THROW(LoadEffect(name));
}

}  // namespace
}  // namespace engine
