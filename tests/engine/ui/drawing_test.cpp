/*
 * Checks what the interface hands over for drawing: how many vertices and draw calls, and how
 * often a sprite's sketch is run. Tests place images and text on a canvas, collect a batch with
 * Draw, and count.
 */
#include "engine/core/screen.h"
#include "engine/ui/atlas.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using namespace engine;
using namespace engine::ui;
using UiDrawing = testing_support::UiTest;

TEST_F(UiDrawing, SpritesTextAndColoursShareADrawCallAndWhatIsHiddenCostsNothing) {
  Object& canvas = AddCanvas();
  int drawings = 0;
  const SpritePtr sprite = MakeSprite({100, 100}, [&](Sketch&) { ++drawings; });
  Image& image = AddImage(canvas, "Icon", sprite, {.position = {5000, 0}});
  // Off the screen, the image yields no vertices and its sketch is not even run.
  EXPECT_TRUE(Draw().Vertices().empty());
  EXPECT_EQ(drawings, 0);

  image.GetObject().SetLocalPosition({0, 0, 0});
  AddColor(canvas, "Bar", kBlack, {.size = {100, 10}});
  AddText(canvas, "Label", "Level 1", {.outline = .1f});
  Draw();
  EXPECT_EQ(Draw().Runs().size(), 1u);
  // Drawn twice but sketched once, so the second pass reuses the stored picture.
  EXPECT_EQ(drawings, 1);
  Screen::FitToWindow({1080, 1920});
  Draw();
  EXPECT_EQ(drawings, 2);

  AddColor(canvas, "Curtain", kBlack);
  // The opaque curtain leaves only its own two triangles.
  EXPECT_EQ(Draw().Vertices().size(), 6u);
  EXPECT_TRUE(System::VisibleTexts().empty());
}

TEST_F(UiDrawing, SlicesShrinkToTileASmallRectangleExactly) {
  // Two corners of 50 need 100 in height and have only 40.
  AddImage(AddCanvas(), "Box", RoundedBox(50), {.size = {300, 40}});
  const QuadBatch batch = Draw();
  const auto vertices = batch.Vertices();
  float covered = 0;
  for (size_t i = 0; i < vertices.size(); i += 3) {
    const Vec2 corner = vertices[i].position;
    // Adds twice each triangle's area; gaps would lower the total and overlaps raise it.
    covered +=
        std::abs(glm::determinant(glm::mat2(vertices[i + 1].position - corner, vertices[i + 2].position - corner)));
  }
  EXPECT_NEAR(covered / 2, 300 * 40, 1);
}

TEST_F(UiDrawing, TheAtlasStaysSmallAsSpritesAndTextSizesComeAndGo) {
  Object& canvas = AddCanvas();
  AddText(canvas, "Lasting", "Coins", {});
  int mostPages = 0;
  for (int level = 0; level < 150; ++level) {
    Object& screen = AddRect(canvas, "Level");
    // Sizes vary from level to level: level 10 gives 570 by 230, level 11 gives 207 by 283.
    AddImage(screen, "Art", MakeSprite(Vec2(200 + level * 37 % 400, 100 + level * 53 % 400), [](Sketch&) {}));
    AddText(screen, "Title", "COMPLETED", {.size = 80.f + level, .outline = .1f});
    Draw();
    mostPages = std::max(mostPages, AtlasRegion::PageCount());
    screen.Destroy();
    RunFrames();
  }
  EXPECT_LE(mostPages, 2);
}

}  // namespace
