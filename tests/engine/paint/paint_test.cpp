/*
 * Checks painting and wiping of a mask laid over a surface, either a flat floor or a tube with a
 * uv seam. A painter on a movable tool changes the coat's mask as frames run, and the tests
 * compare the mask with distances worked out in the world, or recount it texel by texel. A texel
 * counts as coated from 128 up. The coat has to be mapped and filled before the tool is switched
 * on.
 */
#include "engine/core/random.h"
#include "engine/paint/counters.h"
#include "engine/paint/painter.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

/// A tube of radius 1 about y. Its uv island fills the middle of the mask, with the seam at +x.
MeshData Tube() {
  constexpr uint32_t kSides = 96;
  MeshData mesh;
  // One more pair than there are sides: the last repeats the first position with the uv of the far
  // end, which makes the seam.
  for (uint32_t side = 0; side <= kSides; ++side) {
    const float share = static_cast<float>(side) / kSides;
    const Vec2 rim = Polar(share * kTau);
    for (const float v : {0.f, 1.f}) {
      // The uvs run from .125 to .875, so in a mask of 256 the island takes texels 32 to 223 and
      // leaves a border round it.
      mesh.vertices.push_back({.position = {rim.x, 2 * v - 1, rim.y}, .uv = .125f + .75f * Vec2(share, v)});
    }
    if (side == kSides) break;
    // Corners 0 and 1 are this side's pair, 2 and 3 the next one's; the last pair therefore starts
    // no quad.
    for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(2 * side + corner);
  }
  return mesh;
}

class PaintTest : public testing_support::EngineTest {
 protected:
  PaintTest() { _painter._targets = {_coat}; }

  void MapFloor() {
    _coat.MapPlanar({250, 250}, {4, 4}, .1f);
    _coat.Fill(1.f);
  }
  void MapTube() {
    _coat.MapByUv({256, 256}, Tube());
    _coat.Fill(1.f);
  }
  // The tool is moved before it is switched on, so a stroke starts at the point. It stays on
  // afterwards, so the next call continues the stroke from there.
  void PaintAt(Vec3 point, int frames = 1) {
    _tool.SetPosition(point).SetActive(true);
    RunFrames(frames);
  }
  float LevelOver(Vec3 point) const { return _coat.LevelAt(_coat.WorldToUv(point)); }

  template <class Visit>
  void ForEachTexel(Visit visit) const {
    for (int i = 0; i < std::ssize(_coat.Mask()); ++i) {
      const IVec2 texel(i % _coat.Size().x, i / _coat.Size().x);
      if (_coat.IsOnSurface(texel)) visit(texel, i);
    }
  }

  /// `distanceOf` gives a place's distance from the painter's way.
  void ExpectBareExactlyAlong(const std::function<float(Vec3)>& distanceOf) {
    int wrong = 0;
    ForEachTexel([&](IVec2 texel, int i) {
      // The distance past the edge, as a share of the radius: at radius .25 a place .3 away gives
      // .2 and must still be coated. Within 5% of the edge either answer passes, because the edge
      // is a ramp.
      const float beyond = distanceOf(_coat.TexelToWorld(texel)) / _painter._radius - 1;
      wrong += std::abs(beyond) > .05f && (beyond > 0) != (_coat.Mask()[i] >= 128);
    });
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(_coat.ChangedTexels(), 0);
  }

  // Declared in this order because the coat is added to the object and the painter to the tool.
  // The tool starts inactive, so nothing is painted while a test sets up.
  Object& _object = Scene::Root().AddChild("Surface");
  Paintable& _coat = _object.Add<Paintable>();
  Object& _tool = Scene::Root().AddInactiveChild("Tool");
  Painter& _painter = _tool.Add<Painter>();
};

TEST_F(PaintTest, CountersAndChangedBoxesMatchAFullRecountAfterRandomStrokes) {
  auto& dirt = _object.Add<ChangeCounter>();
  auto& changed = _object.Add<ChangeCounter>();
  auto& bare = _object.Add<ColorCounter>();
  dirt._surfaces = changed._surfaces = bare._surfaces = {_coat};
  changed._reference = ChangeCounter::Reference::Untouched;
  EXPECT_FALSE(dirt.IsMeasured());

  Rng rng(7);
  for (const bool isPlanar : {true, false}) {
    isPlanar ? MapFloor() : MapTube();
    _coat.Fill([](Vec3 p) { return .5f + std::sin(5 * p.x + 3 * p.y); });
    _coat.Restrict([](Vec3 p) { return p.y < .8f; });
    // Taken after the pattern and the restriction, as the state that the Untouched counter
    // compares with.
    const std::vector<uint8_t> untouched(_coat.Mask().begin(), _coat.Mask().end());
    for (int stroke = 0; stroke < 60; ++stroke) {
      const std::vector<uint8_t> before(_coat.Mask().begin(), _coat.Mask().end());
      // Empties the box of changes, so that the one taken after painting covers this stroke alone.
      _coat.TakeChanges();
      _painter._mode = rng.Chance(.5f) ? Painter::Mode::Coat : Painter::Mode::Erase;
      _painter._strength = rng.Chance(.5f) ? kInfinity : 20;
      _painter._reach = rng.Chance(.5f) ? Vec3(0) : rng.InSphere() * .5f;
      _painter._radius = rng.Chance(.3f) ? 1 : .25f;  // wide enough that its tiles are painted side by side
      PaintAt(rng.InSphere() * 1.5f);

      const Paintable::TexelBox box = _coat.TakeChanges();
      int total = 0, coated = 0, flipped = 0, crossed = 0, unreported = 0;
      ForEachTexel([&](IVec2 texel, int i) {
        const bool isCoated = _coat.Mask()[i] >= 128;
        ++total;
        coated += isCoated;
        flipped += isCoated != (untouched[i] >= 128);
        crossed += isCoated != (before[i] >= 128);
        // Clamping into the box moves a texel only if it lies outside; a changed texel that moves
        // was missed by the box. The end is exclusive, hence the - 1.
        unreported += _coat.Mask()[i] != before[i] && glm::min(glm::max(texel, box.min), box.end - 1) != texel;
      });
      // Bare means that the whole mask is exactly 0, which is stricter than the 128 used for
      // counting.
      const bool holdsNone = std::ranges::count(_coat.Mask(), 0) == std::ssize(_coat.Mask());
      ASSERT_EQ(std::tuple(dirt.Total(), dirt.Count(), changed.Count(), bare.Count(), _painter.LastChange(), unreported,
                           _coat.IsBare()),
                std::tuple(total, coated, flipped, total - coated, crossed, 0, holdsNone));
    }
    EXPECT_GT(changed.Count(), 0);
  }
}

TEST_F(PaintTest, ACoatIsBareOnceItsLastTraceIsWiped) {
  MapFloor();
  EXPECT_FALSE(_coat.IsBare());
  _coat.Fill(0);
  EXPECT_TRUE(_coat.IsBare());
  _painter._mode = Painter::Mode::Coat;
  PaintAt({0, 0, 0});
  EXPECT_FALSE(_coat.IsBare());
  _painter._mode = Painter::Mode::Erase;
  _painter._radius = .2f;
  // This wipes x from -.05 to .35 only, so the left part of the dab at the origin remains.
  PaintAt({.15f, 0, 0});
  EXPECT_FALSE(_coat.IsBare()) << "a rim is left";
  _painter._radius = 1;
  PaintAt({0, 0, 0});
  EXPECT_TRUE(_coat.IsBare());
}

TEST_F(PaintTest, AFastStrokeLeavesNoGapAndHasItsRadiusInTheWorld) {
  MapFloor();
  // The scale is uneven, so a radius measured in the object's own space would come out as an
  // ellipse.
  _object.SetLocalScale({2, .5f, 1});
  PaintAt({-3, 0, 0});
  PaintAt({3, 0, 0});
  // The painter jumps 6 units in one frame, so the distance is taken to the whole segment, not to
  // its two ends.
  ExpectBareExactlyAlong([](Vec3 p) { return glm::distance(p, Vec3(std::clamp(p.x, -3.f, 3.f), 0, 0)); });
  EXPECT_GT(LevelOver({0, .23f, 0}), .05f);  // the edge is a ramp
  EXPECT_LT(LevelOver({0, .27f, 0}), .95f);
}

TEST_F(PaintTest, AFastSqueegeeWipesItsWholeWidth) {
  MapFloor();
  _painter._radius = .05f;
  // The reach extends the painter to both sides, so one move up sweeps the square from -1 to 1.
  _painter._reach = kRight;
  PaintAt({0, -1, 0});
  PaintAt({0, 1, 0});
  ExpectBareExactlyAlong([](Vec3 p) { return glm::distance(p, glm::clamp(p, -1.f, 1.f)); });
}

TEST_F(PaintTest, AStillPainterCleansARingRoundASpinningObject) {
  MapTube();
  _painter._radius = .1f;
  for (int frame = 0; frame <= 4; ++frame) {
    PaintAt(kRight);
    // Each turn is 90 degrees in one frame. The path must follow the arc: a straight chord passes
    // .29 below the surface at its middle, beyond the radius of .1.
    _object.Rotate(kUp, 90);
  }
  ExpectBareExactlyAlong([](Vec3 p) { return std::abs(p.y); });
}

TEST_F(PaintTest, PaintCrossesASeamAndItsPaddingFollows) {
  MapTube();
  // .75 * 256 = 192 texels each way.
  EXPECT_EQ(_coat.SurfaceTexels(), 192 * 192);
  // Just beside the seam, so the dab lands on both far ends of the mask.
  PaintAt(Normalize(Vec3(1, 0, .1f)));
  ExpectBareExactlyAlong([&](Vec3 p) { return glm::distance(p, _tool.Position()); });
  for (int y = 32; y < 224; ++y) {
    const auto row = _coat.Mask().subspan(y * 256);
    // Columns 32 and 223 are the island's edges; three texels outside, the padding must hold the
    // same value, so that filtering at the seam blends in nothing foreign.
    ASSERT_EQ(row[29], row[32]);
    ASSERT_EQ(row[226], row[223]);
  }
}

TEST_F(PaintTest, NothingIsPaintedOutOfReachWhileTimeStandsOrBetweenStrokes) {
  MapFloor();
  PaintAt({0, 0, -.4f});
  Time::SetScale(0);
  PaintAt({1, 1, 0});
  Time::SetScale(1);
  // At scale 0 the surface has no extent and its transform cannot be inverted, so the painter must
  // leave it alone.
  _object.SetLocalScale(0);
  PaintAt({0, 0, 0});
  EXPECT_EQ(_coat.ChangedTexels(), 0);

  _object.SetLocalScale(1);
  for (const float x : {-1.f, 1.f}) {
    // Switching the tool off ends the stroke; otherwise the jump from -1 to 1 would wipe the
    // origin, which is checked below.
    _tool.SetActive(false);
    PaintAt({x, 0, -.3f});
  }
  EXPECT_EQ(LevelOver({1, .15f, 0}), 0);
  EXPECT_EQ(LevelOver({0, 0, 0}), 1);
}

TEST_F(PaintTest, AWeakPainterWorksAtItsStrength) {
  MapFloor();
  _painter._strength = .2f;  // less than one step of the mask a frame
  PaintAt({0, 0, 0}, 120);
  // Over 120 frames, 2 s, the loss is 2 * .2 = .4. One frame takes .0033, less than the 1/255 a
  // byte can hold, so the remainder must be carried over.
  EXPECT_NEAR(LevelOver({0, 0, 0}), .6f, .01f);
}

}  // namespace
}  // namespace engine
