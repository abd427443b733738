#include "art/effects/coat_lumps.h"

#include "art/shapes/primitives.h"
#include "engine/paint/paintable.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace art {
namespace {

using namespace engine;

class CoatLumpsTest : public testing_support::EngineTest {};

// The lumps lie in another space than their coat, turned and moved, as in the games: each shows only where the coat
// under it is thick, and goes once that is wiped.
TEST_F(CoatLumpsTest, ALumpShowsWhereItsCoatIsThickAndGoesWhenItIsWiped) {
  Object& stage = Scene::Root().AddChild("Stage", {1, 2, 3}).SetLocalEulerAngles({0, 30, 0});
  Object& plane = stage.AddChild("Coat", {2, 0, 0}).SetLocalEulerAngles({90, 0, 0});
  auto& coat = plane.Add<Paintable>();
  coat.MapPlanar({64, 64}, {4, 4}, .3f);
  coat.Fill([](Vec3 p) { return p.y > 0 ? 1.f : 0.f; });
  const auto onCoat = [&](Vec3 local) { return stage.ToLocal(plane.ToWorld(local)); };
  CoatLumps& lumps = AddCoatLumps(stage, coat, {{onCoat({0, 1, 0}), .1f}, {onCoat({0, -1, 0}), .1f}}, Sphere(1));
  const auto sizes = [&] {
    return std::pair(lumps._renderer->_instances[0].scale.x, lumps._renderer->_instances[1].scale.x);
  };
  EXPECT_EQ(sizes(), std::pair(.1f, 0.f));
  RunSeconds(.5);
  EXPECT_EQ(sizes(), std::pair(.1f, 0.f));
  coat.Fill(0);
  RunSeconds(.5);
  EXPECT_EQ(sizes(), std::pair(0.f, 0.f));
}

}  // namespace
}  // namespace art
