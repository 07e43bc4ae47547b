#include "engine/render/camera.h"
#include "game/field/camera/camera_manager.h"
#include "game/field/ghost/ghost_special.h"
#include "game/field/skill/skill_pixel.h"
#include "game/field/visitors/ghost_delivery.h"
#include "game/field/visitors/grave_rat.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/popups/pop_up_delivery.h"
#include "support/field_test.h"

namespace game {
namespace {

using namespace engine;
using namespace testing;

// How far the pictures reach from the middle of each visitor, wings and glow included.
constexpr float kCatReach = 1.2f;
constexpr float kRatReach = 1.0f;
// Further across than anything flies in a frame.
constexpr float kJump = 0.5f;
// An arrival is seen after its first frame of flight.
constexpr float kFrameOfFlight = 0.2f;
constexpr float kFrameSeconds = 1 / 30.0f;

struct Shape {
  Vec2 size;
  // Half the width of what the field's camera shows, in world units.
  float edge;
};

// Where a visitor is put from one place to another rather than moved, watched at every frame.
class Jumps : public Component {
 public:
  explicit Jumps(const Node& visitor) : _visitor(visitor), _last(visitor.WorldPosition()) {}

  std::size_t Count() const { return _nearerEnds.size(); }
  // How far beyond the edge the nearer end of each jump lay.
  std::vector<float> Beyond(float edge) const {
    std::vector<float> distances;
    for (const float x : _nearerEnds) distances.push_back(x - edge);
    return distances;
  }

 protected:
  void LateUpdate() override {
    const Vec2 now = _visitor.WorldPosition();
    if (std::abs(now.x - _last.x) > kJump) {
      _nearerEnds.push_back(std::min(std::abs(now.x), std::abs(_last.x)));
    }
    _last = now;
  }

 private:
  const Node& _visitor;
  Vec2 _last;
  std::vector<float> _nearerEnds;
};

class ViewEdgeTest : public test::FieldTest, public WithParamInterface<Shape> {
 protected:
  ViewEdgeTest() : FieldTest(Device{.screenSize = GetParam().size}) {
    host.frameSeconds = kFrameSeconds;
  }

  static float Edge() { return GetParam().edge; }
};

TEST_P(ViewEdgeTest, TheBordersAreThoseOfTheView) {
  Start();
  const Rect view = Camera::ForLayer("Default")->View();
  EXPECT_NEAR(view.Size().x / 2, Edge(), 0.01f);
  EXPECT_FLOAT_EQ(CameraManager::Instance()->BorderX(), view.Size().x / 2);
  EXPECT_FLOAT_EQ(CameraManager::Instance()->BorderY(), view.Size().y / 2);
}

// Each comes in and goes out the same distance beyond the edge as on a 9:16 screen, where the cat
// does so at 5, the rat at 5.3 and, knocked out, lands at 6.
TEST_P(ViewEdgeTest, VisitorsComeAndGoJustOutOfSight) {
  StartWith();
  Frames(2);
  auto& cat = Find<GhostDelivery>();
  auto& rat = Find<GraveRat>();
  Node& watchers = Stage::Current().Scene().AddChild("Watchers");
  const auto& catJumps = watchers.Add<Jumps>(cat.GetNode());
  const auto& ratJumps = watchers.Add<Jumps>(rat.GetNode());

  GameManager::Instance()->StartDelivery();
  GameManager::Instance()->StartGraveRat();
  ASSERT_TRUE(RunUntil([&] { return cat.DeliveryState() == GhostDeliveryState::CanTouch; }));
  Tap(cat.GetNode());
  Press(*Find<PopUpDelivery>().button);
  ASSERT_TRUE(RunUntil([&] { return catJumps.Count() == 2; }));

  // Left alone the rat runs away; the next one is beaten.
  ASSERT_TRUE(RunUntil([&] { return ratJumps.Count() == 2; }, 30));
  GameManager::Instance()->StartGraveRat();
  ASSERT_TRUE(RunUntil([&] { return std::abs(rat.GetNode().WorldPosition().x) < Edge() - 1; }));
  while (rat.State() == GraveRatState::CanTouch) Tap(rat.GetNode());
  ASSERT_TRUE(RunUntil([&] { return ratJumps.Count() == 4; }));

  const auto near = [](float distance) { return FloatNear(distance, kFrameOfFlight); };
  EXPECT_THAT(catJumps.Beyond(Edge()), ElementsAre(near(1.4f), near(1.4f)));
  EXPECT_THAT(ratJumps.Beyond(Edge()), ElementsAre(near(1.7f), near(1.7f), near(1.7f), near(2.4f)));
  EXPECT_THAT(catJumps.Beyond(Edge()), Each(Gt(kCatReach)));
  EXPECT_THAT(ratJumps.Beyond(Edge()), Each(Gt(kRatReach)));
}

TEST_P(ViewEdgeTest, PixelsTurnRoundAtTheEdge) {
  StartWith({{"s_ghost_2", 1}, {"ghost_1", 1}, {"deco_1", 1}});
  auto& special = Find<GhostSpecial>();
  const Node& container = *special.skill->projectileContainer;
  float radius = 0;
  float farthest = 0;
  for (int use = 0; use < 3; ++use) {
    special.SkillOn();
    for (int frame = 0; frame < 5 / kFrameSeconds; ++frame) {
      Frames();
      for (const auto& child : container.Children()) {
        const auto* pixel = child->Get<ProjectilePixel>();
        if (!pixel || !child->IsActiveInScene()) continue;
        radius = pixel->radius;
        farthest = std::max(farthest, std::abs(child->WorldPosition().x));
      }
    }
  }
  // Less than a frame's flight beyond the line where it turns.
  EXPECT_THAT(farthest, AllOf(Gt(Edge() - radius - 0.2f), Lt(Edge() - radius + 0.1f)));
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewEdgeTest,
                         Values(Shape{{900, 1200}, 4.5f}, Shape{{800, 1200}, 4},
                                Shape{{720, 1280}, 3.6f}, Shape{{1080, 2340}, 3.6f},
                                Shape{{720, 1680}, 3.6f}));

}  // namespace
}  // namespace game
