// Real pictures, drawn offscreen. A camera looks straight down at a white floor, and the sun throws shadows along +x
// as far as their casters are high.
#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/paint/paintable.h"
#include "engine/paint/painter.h"
#include "engine/render/camera.h"
#include "engine/render/deformers.h"
#include "engine/render/gl/idle_copies.h"
#include "engine/render/gl/surface_pass.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using Pixel = Bitmap::Pixel;

constexpr Color kRed = Rgb(0xFF0000);
constexpr Pixel kRedPixel{255, 0, 0, 255};
// Unlit, so neither sun nor shadow changes it and a test can compare with kRedPixel exactly.
const Material kFlatRed{.shading = Shading::Unlit, .color = kRed};

/// Faces up.
MeshData Square(float half) {
  MeshData square{.indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    square.vertices.push_back({Vec3(corner.x, 0, corner.y) * half, kUp, corner * .5f + .5f});
  }
  return square;
}

// Launches an offscreen window with a camera, a sun and a floor for each test. Tests then add
// objects and look at single pixels, whole screenshots or the counts of the last frame. Looking at
// a pixel draws the scene, so changes show without running frames.
class DrawingTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    _options.display = Display::Offscreen;
    _options.windowSize = {180, 320};
    Launch();
    _camera = AddCamera();
    Lighting::Current().sun = Scene::Root().AddChild("Sun").LookAt({1, -1, 0}).Add<Light>();
    _floor = Scene::Root().AddChild("Floor").Add<MeshRenderer>(MakeMesh(Square(4)), Material{Shading::Matte});
  }

  void TearDown() override {
    // Makes any error logged while drawing fail the test, even when its pictures look right.
    EXPECT_EQ(TakeLogged(LogType::Error), std::vector<std::string>());
    EngineTest::TearDown();
  }

  static Camera& AddCamera() {
    // Turned to look straight down, which puts world x to the right and world z upwards in the
    // picture.
    Camera& camera = Scene::Root().AddChild("Camera", {0, 10, 0}).SetEulerAngles({90, 0, 0}).Add<Camera>();
    camera._isOrthographic = true;
    return camera;
  }

  MeshRenderer& AddTile(Vec3 position, Material material = {}) {
    return Scene::Root().AddChild("Tile", position).Add<MeshRenderer>(_tile, std::move(material));
  }

  Pixel At(float x, float z) const {
    const Bitmap picture = Graphics::Screenshot();
    // The camera is orthographic and vertical, so height does not shift a point: a tile at any
    // height is found at its own x and z.
    const Vec2 place = _camera->WorldToViewport({x, 0, z});
    // Viewport y grows upwards while the bitmap's rows count from the top, hence the flip.
    return picture.At(static_cast<int>(place.x * picture.size.x), static_cast<int>((1 - place.y) * picture.size.y));
  }
  // Compares with a corner of the floor that the tests keep free of shadows. The margin of 20
  // keeps small differences in shade from counting.
  bool IsShaded(float x, float z) const { return At(x, z).r < At(-2.5f, -3.5f).r - 20; }

  static FrameStats Draw(int frames = 1) {
    // Only the last frame's counts are returned; the earlier ones let one-time work, such as
    // drawing the shadows, pass first.
    for (int i = 0; i < frames; ++i) Graphics::DrawFrame();
    return Graphics::LastFrame();
  }

  MeshPtr _tile = MakeMesh(Square(.4f));
  Ref<Camera> _camera;
  Ref<MeshRenderer> _floor;
};

TEST_F(DrawingTest, ShadowsFollowTheirCastersAndCostNothingAtRest) {
  MeshRenderer& mover = AddTile({-1, 1, 0});
  MeshRenderer& neighbour = AddTile({-1, 1, 1});
  const FrameStats first = Draw();
  const FrameStats resting = Draw(10);
  // The floor and both tiles, two triangles each, go into the shadows once and are then left alone
  // while nothing moves.
  EXPECT_EQ(first.triangles - resting.triangles, 6);
  // The sun falls at 45 degrees, so a tile 1 high at x = -1 throws its shadow to x = 0.
  EXPECT_TRUE(IsShaded(0, 0));
  EXPECT_FALSE(IsShaded(0, 2));

  mover.GetObject().SetPosition({-1, 1, 2});
  EXPECT_FALSE(IsShaded(0, 0));
  EXPECT_TRUE(IsShaded(0, 2));
  mover.GetObject().SetPosition({-1, 1, -2});
  EXPECT_EQ(Draw().triangles, resting.triangles + 2) << "only the mover is drawn again";
  EXPECT_FALSE(IsShaded(0, 2));
  EXPECT_TRUE(IsShaded(0, -2));
  EXPECT_TRUE(IsShaded(0, 1)) << "it passed over this one";

  neighbour.GetObject().SetLayer(kUiLayer);
  EXPECT_FALSE(IsShaded(0, 1));
  // A flatter sun moves shadows by 2 for a height of 1: from the mover at -1 to x = 1, no longer
  // to 0.
  Lighting::Current().sun->GetObject().LookAt({2, -1, 0});
  EXPECT_FALSE(IsShaded(0, -2));
  EXPECT_TRUE(IsShaded(1, -2));
}

TEST_F(DrawingTest, EveryCoatCoversWholeAndLeavesNothingBehind) {
  const Bitmap bare = Graphics::Screenshot();
  Paintable& coat = Scene::Root().AddChild("Coat").SetEulerAngles({90, 0, 0}).Add<Paintable>();
  coat.MapPlanar({64, 64}, {8, 8}, 1);
  _floor->_coats = {coat};
  using enum CoatLook::Kind;
  for (const CoatLook::Kind kind : {Mud, Dust, Foam, Gel, Stain}) {
    SCOPED_TRACE(static_cast<int>(kind));
    coat._look = {kind, kRed, kRed};
    coat.Fill(1);
    const Bitmap coated = Graphics::Screenshot();
    // Skips a quarter of the rows at the top and at the bottom, so that only rows well within the
    // floor are judged.
    const auto middle = std::span(coated.pixels).subspan(coated.pixels.size() / 4, coated.pixels.size() / 2);
    EXPECT_EQ(std::ranges::count_if(middle, [](Pixel pixel) { return pixel.g > 170; }), 0);
    coat.Fill(0);
    // Exact equality with the bare floor: an empty coat may not leave even a rounding difference.
    EXPECT_TRUE(Graphics::Screenshot().pixels == bare.pixels);
  }
}

// Meshes are drawn without a coat where it says that the coat cannot show, so a coat must change no pixel there.
TEST_F(DrawingTest, ACoatShowsOnlyWhereItSaysItMay) {
  _floor->_material.shading = Shading::Lit;
  const Bitmap bare = Graphics::Screenshot();
  struct Case {
    const char* name;
    Vec2 size;
    float height;  // of the slab's middle over the floor, in depths
    bool isSpot;
    bool shows;
  };
  const Case cases[] = {
      {"a spot in the middle", {8, 8}, 0, true, true},
      {"a rectangle short of the floor", {3, 4}, 0, false, true},
      {"a slab just clear of the floor", {8, 8}, 1.1f, false, true},
      {"a slab well clear of the floor", {8, 8}, 1.3f, false, false},
  };
  using enum CoatLook::Kind;
  for (const auto& [name, size, height, isSpot, shows] : cases) {
    Paintable& coat = Scene::Root().AddChild("Coat", {0, height, 0}).SetEulerAngles({90, 0, 0}).Add<Paintable>();
    coat.MapPlanar({64, 64}, size, 1);
    // The spot fills only a disc of radius .6 in a coat 8 wide, so MayShowWithin must look at what
    // is painted and not just at the coat's extent.
    coat.Fill([isSpot](Vec3 p) { return !isSpot || glm::length(Vec2(p)) < .6f ? 1.f : 0.f; });
    _floor->_coats = {coat};
    const Mat4 worldToCoat = glm::inverse(coat.GetObject().WorldMatrix());
    for (const CoatLook::Kind kind : {Mud, Dust, Foam, Gel, Stain}) {
      SCOPED_TRACE(fmt::format("{}, kind {}", name, static_cast<int>(kind)));
      coat._look = {kind, kRed, kRed};
      const Bitmap coated = Graphics::Screenshot();
      int changed = 0, unforeseen = 0;
      for (int y = 0; y < coated.size.y; ++y) {
        for (int x = 0; x < coated.size.x; ++x) {
          if (coated.At(x, y) == bare.At(x, y)) continue;
          ++changed;
          // Takes the middle of the pixel, and turns the row round because the viewport counts
          // from the bottom.
          const Vec2 place = (Vec2(x, coated.size.y - 1 - y) + .5f) / Vec2(coated.size);
          // Any depth would do, as the view is orthographic and straight down; the product then
          // drops the point onto the floor at y = 0.
          const Vec3 point = _camera->ViewportToWorld({place, 5}) * Vec3(1, 0, 1);
          // The orthographic size is half the height of the view, so dividing it by the number of
          // rows gives half a pixel's height in the world.
          const Vec3 halfPixel(_camera->_orthographicSize / static_cast<float>(coated.size.y));
          // Counts only changed pixels that MayShowWithin ruled out. It may promise too much,
          // which costs a needless draw, but never too little. The box is moved into the coat's
          // own space, where that method works.
          unforeseen += !coat.MayShowWithin(Bounds{point - halfPixel, point + halfPixel}.Transformed(worldToCoat));
        }
      }
      EXPECT_EQ(changed > 0, shows);
      EXPECT_EQ(unforeseen, 0) << "of " << changed << " pixels that changed";
    }
    if (isSpot) {
      EXPECT_TRUE(coat.MayShowWithin({Vec3(-.1f), Vec3(.1f)}));
      EXPECT_FALSE(coat.MayShowWithin({Vec3(1.5f, 1.5f, -.1f), Vec3(1.7f, 1.7f, .1f)}));
    }
    coat.GetObject().Destroy();
    // The destroyed coat has to be gone before the next case, which compares with the same bare
    // picture.
    RunFrames();
  }
}

TEST_F(DrawingTest, ACoatGoesWhereItIsWiped) {
  const Pixel bare = At(1, 2);
  Paintable& coat = _floor->GetObject().Add<Paintable>();
  coat.MapByUv({64, 64}, _floor->_mesh->Data());
  coat.Fill(1);
  _floor->_coats = {coat};
  EXPECT_NE(At(1, 2), bare);
  Painter& cloth = Scene::Root().AddChild("Cloth", {1, 0, 2}).Add<Painter>();
  cloth._targets = {coat};
  cloth._radius = 1;
  RunFrames(2);
  EXPECT_EQ(At(1, 2), bare);
  // This point and the next mirror the wiped one along z and along x, so a texture axis that runs
  // the wrong way would show here.
  EXPECT_NE(At(1, -2), bare);
  EXPECT_NE(At(-1, 2), bare);
  coat.Destroy();
  RunFrames();
  EXPECT_EQ(At(-1, 2), bare);
}

TEST_F(DrawingTest, CopiesShareACallAndSurviveOddScales) {
  const FrameStats empty = Draw(5);
  AddTile({-2, .01f, 0}, kFlatRed);
  AddTile({-1, .01f, 0}, kFlatRed)._material.color = Rgb(0x0000FF);
  // Copies are placed relative to the tile and replace its own picture, so (0, 1) is red and (0,
  // 0) is not. The copy of size zero and the one far outside the view are not drawn.
  AddTile({0, .01f, 0}, kFlatRed)._instances = {{.position = {0, 0, 1}}, {.scale = Vec3(0)}, {.position = {50, 0, 0}}};
  const FrameStats shared = Draw(5);
  EXPECT_EQ(shared.drawCalls, empty.drawCalls + 1);
  // Two triangles for each of the first two tiles and two for the only visible copy make 6.
  EXPECT_EQ(shared.triangles, empty.triangles + 6);
  EXPECT_EQ(At(-1, 0), Pixel(0, 0, 255, 255));
  EXPECT_EQ(At(0, 1), kRedPixel);
  EXPECT_NE(At(0, 0), kRedPixel);

  Object& lit = AddTile({1, .01f, 2}, {.color = kRed}).GetObject();
  const Pixel plain = At(1, 2);
  // The first scale mirrors the tile, which turns the winding of its triangles round; the second
  // flattens it along its normal, so its matrix has no inverse. Neither may change the pixel, as
  // the tile is symmetric and already flat.
  for (const Vec3& scale : {Vec3(-1, 1, 1), Vec3(1, 0, 1)}) {
    lit.SetLocalScale(scale);
    EXPECT_EQ(At(1, 2), plain);
  }
}

TEST_F(DrawingTest, BlendShapesAndDeformersBendOnlyTheirOwnPicture) {
  _tile->Edit([](MeshData& data) { data.blendShapes = {{.positions = std::vector(4, Vec3(0, 0, 2))}}; });
  // Weights run to 100, so 50 applies half of the offset of 2 and the tile shows at z = 1. Its
  // shadow must bend along with it. The other tiles share the mesh but not the weight.
  AddTile({-1, 1, 0}, kFlatRed).SetBlendWeight(0, 50);
  WaveDeformer& wave = AddTile({1, 1, 0}, kFlatRed).GetObject().Add<WaveDeformer>();
  // So long a wave shifts the small tile almost as a whole. It lands 2 away from its place, which
  // matches .02 * 100, and along z because of the lift.
  wave._waveLength = 100;
  wave._steepness = .02f;
  wave._offset = .25f;
  wave._lift = kForward;
  EXPECT_EQ(At(-1, 1), kRedPixel);
  EXPECT_TRUE(IsShaded(0, 1));
  EXPECT_EQ(At(1, -2), kRedPixel);
  // A wave without length must leave the mesh in place rather than divide by zero.
  wave._waveLength = 0;
  EXPECT_EQ(At(1, 0), kRedPixel);
}

TEST_F(DrawingTest, OverlaysDrawOnTopAndParticlesHideBehindSolids) {
  const int alone = Draw(5).drawCalls;
  Camera& overlay = AddCamera();
  overlay._cullingMask = MaskOf(kUiLayer);
  EXPECT_EQ(Draw().drawCalls, alone - 1) << "a camera that clears the screen hides, and spares, the floor before it";
  overlay._clearMode = ClearMode::Depth;
  EXPECT_EQ(Draw().drawCalls, alone);
  // Lies below the floor and still shows, because the overlay clears the depth before it draws.
  AddTile({0, -1, 0}, kFlatRed).GetObject().SetLayer(kUiLayer);
  EXPECT_EQ(At(0, 0), kRedPixel);

  // The hidden dot has to come first: both share one place in the picture, and the visible one
  // stays there.
  for (const float height : {-1.f, 1.f}) {
    Particles& particles = Scene::Root().AddChild("Dot", {0, height, 2}).Add<Particles>();
    particles._size = 1;
    particles._colors = {kRed};
    particles.Emit(1);
    EXPECT_EQ(At(0, 2) == kRedPixel, height > 0);
  }
}

TEST_F(DrawingTest, CopiesLetGoOfWhileIdleAreMadeAgainWhenNextDrawn) {
  MeshData heavy = Square(.4f);
  // The added vertices are used by no triangle. They only make the mesh heavy and leave its
  // picture alone.
  heavy.vertices.resize(gl::IdleCopies::kBytes / sizeof(Vertex) + 1, heavy.vertices[0]);  // over the bound alone
  Bitmap picture({8192, gl::IdleCopies::kBytes / 8192 / sizeof(Pixel) + 1});              // so is this
  std::ranges::fill(picture.pixels, kRedPixel);
  const Material textured{.shading = Shading::Unlit,
                          .texture = std::make_shared<Texture>(picture, TextureOptions{.hasMipmaps = false})};
  Object& tile = Scene::Root().AddChild("Heavy", {1, .01f, 1}).Add<MeshRenderer>(MakeMesh(heavy), textured).GetObject();
  EXPECT_EQ(At(1, 1), kRedPixel);
  tile.SetActive(false);
  // Drawing without the tile is what makes its copies idle and lets them go. The red pixel
  // afterwards proves that both mesh and texture were made again.
  Draw(2);
  tile.SetActive(true);
  EXPECT_EQ(At(1, 1), kRedPixel);
}

TEST_F(DrawingTest, ProgramsLetGoOfAreMadeAgainAndDrawTheSame) {
  std::vector<Object*> tiles;
  for (const Shading shading : {Shading::Lit, Shading::Matte, Shading::Fabric, Shading::Foam, Shading::Unlit}) {
    for (const Blending blending : {Blending::Opaque, Blending::Transparent}) {
      for (const bool isDoubleSided : {false, true}) {
        // Four to a row, 1 apart, with tiles .8 wide: number 7 goes to x = 1.5 and z = -1. Since
        // none overlap, the order of drawing the transparent ones does not matter.
        const Vec3 place(std::ssize(tiles) % 4 - 1.5f, .01f, std::ssize(tiles) / 4 - 2.f);
        const Material material{shading, blending, kRed.WithAlpha(.8f), {}, Vec2(1), Vec2(0), 0, isDoubleSided};
        tiles.push_back(&AddTile(place, material).GetObject());
      }
    }
  }
  // Guards the test's own premise: the five shadings, two blendings and two kinds of sides give 20
  // tiles, which must exceed the programs kept, or none would be let go.
  ASSERT_GT(tiles.size(), gl::SurfacePass::kKeptPrograms);
  const Bitmap before = Graphics::Screenshot();
  for (size_t i = 0; i < tiles.size() / 2; ++i) tiles[i]->SetActive(false);
  Draw(2);
  for (Object* tile : tiles) tile->SetActive(true);
  EXPECT_EQ(Graphics::Screenshot().pixels, before.pixels);
}

TEST_F(DrawingTest, TexturesAreUprightAndRenderTexturesKeepTheirAlpha) {
  Bitmap halves({1, 2});
  halves.At(0, 0) = kRedPixel;
  const auto texture = std::make_shared<Texture>(halves, TextureOptions{.isSmooth = false});
  _floor->_material = {Shading::Unlit, Blending::Transparent, kWhite.WithAlpha(.5f), texture};
  _camera->_clearMode = ClearMode::Color;
  // White with no alpha has to clear to nothing at all; if its white leaked in, the empty half
  // would not read as zero.
  _camera->_backgroundColor = kWhite.WithAlpha(0);
  _camera->_target = std::make_shared<RenderTexture>(IVec2(20));
  _camera->Render();
  const Pixel top = _camera->_target->Read().At(10, 5);
  EXPECT_NEAR(top.a, 128, 1);
  // Red equals alpha, which shows that the target holds colours already multiplied by their alpha.
  EXPECT_EQ(top, Pixel(top.a, 0, 0, top.a));
  EXPECT_EQ(_camera->_target->Read().At(10, 15), Pixel(0));

  // Starts one row down in a texture of two rows, so only the red first row of the bitmap lands
  // and the rest falls outside. Both halves are red afterwards.
  texture->Update({0, 1}, halves);
  Draw();
  EXPECT_EQ(_camera->_target->Read().At(10, 15), top);

  _camera->_backgroundColor = kBlack;  // covers the texture, so it may be smoothed rather than multisampled
  texture->Update({0, 1}, Bitmap({1, 1}));
  _camera->Render();
  EXPECT_EQ(_camera->_target->Read().At(10, 5), Pixel(top.r, 0, 0, 255));
  EXPECT_EQ(_camera->_target->Read().At(10, 15), Pixel(0, 0, 0, 255));
}

TEST_F(DrawingTest, ResolutionKeepsItsShareOfTheScreen) {
  AddTile({1, 1, 2}, kFlatRed);
  // Half of the window's 180 by 320. The share is what counts, so doubling the window doubles the
  // resolution, while screenshots keep the window's full size.
  Graphics::SetResolution({90, 160});
  Screen::FitToWindow({360, 640});
  EXPECT_EQ(Graphics::Resolution(), IVec2(180, 320));
  EXPECT_EQ(Graphics::Screenshot().size, IVec2(360, 640));
  EXPECT_EQ(At(1, 2), kRedPixel);
  // Sizes below one pixel are raised to 1, and drawing must still work with that.
  Graphics::SetResolution({-5, 0});
  EXPECT_EQ(Graphics::Resolution(), IVec2(1));
  Draw();
}

}  // namespace

TEST_F(DrawingTest, ATreeThatNeverRunsIsDrawnAloneAsIfActive) {
  Object& studio = Scene::Root().AddInactiveChild("Studio");
  studio.AddChild("Shown", {1, 0, 0}).Add<MeshRenderer>(_tile, kFlatRed);
  studio.AddInactiveChild("Hidden", {-1, 0, 0}).Add<MeshRenderer>(_tile, kFlatRed);
  studio.AddChild("Disabled", {0, 0, 1}).Add<MeshRenderer>(_tile, kFlatRed).SetEnabled(false);
  _camera->_clearMode = ClearMode::Color;
  // With a clear background, an alpha of 0 tells that nothing was drawn at a pixel.
  _camera->_backgroundColor = kWhite.WithAlpha(0);
  _camera->_target = std::make_shared<RenderTexture>(IVec2(90, 160));

  // Takes the root's inactive state as no obstacle but respects the switches below it, and must
  // not activate the tree to do so, as the last check shows.
  _camera->RenderTree(studio);
  const Bitmap picture = _camera->_target->Read();
  const auto pixelAt = [&](float x, float z) {
    const Vec2 place = _camera->WorldToViewport({x, 0, z});
    return picture.At(static_cast<int>(place.x * 90), static_cast<int>((1 - place.y) * 160));
  };
  EXPECT_EQ(pixelAt(1, 0), kRedPixel);
  EXPECT_EQ(pixelAt(-1, 0).a, 0) << "a branch switched off stays out";
  EXPECT_EQ(pixelAt(0, 1).a, 0) << "so does a disabled renderer";
  EXPECT_EQ(pixelAt(-2.5f, -3.5f).a, 0) << "the running floor is not part of the tree";
  EXPECT_FALSE(studio.IsActiveInHierarchy());
}
