/*
 * Builds the desk, the board, the erasers and the small props from rounded boxes, tubes and turned
 * profiles. Each function fills a fresh `Model` and returns it by value, so the caller is free to
 * add props or bake shading before making a mesh of it. The desk and board are sized from
 * `kDeskTop` and `kBoardFace`, which the scene also uses for the scribbles and the eraser's
 * limits, so a change to either constant moves all of these together.
 */
#include "game/minigames/desk_erasing/desk_erasing_models.h"

#include "art/palette.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"

namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts {

using namespace engine;
using namespace art;

Model SchoolDesk(Paint wood, Paint steel) {
  Model desk;
  // The wood reaches .1 past the writing surface on every side: half sizes of 1.22 by 1.32 around
  // 1.12 by 1.22.
  const Vec2 top = kDeskTop + .1f;
  // Boxes are given by half sizes, so .07 of half height centred at -.07 puts the top exactly at y
  // = 0.
  desk.Add(RoundBox({top.x, .07f, top.y}, .03f), wood, At(0, -.07f, 0));
  // The edge band, a darker lip that frames the top.
  const Paint band{0x5B4BC4, .85f};
  // The band spans y from -.125 to -.025, so its upper edge stays below the writing surface.
  desk.Add(RoundBox({top.x + .025f, .05f, .03f}, .02f), band, At(0, -.075f, -top.y));
  desk.Add(RoundBox({top.x + .025f, .05f, .03f}, .02f), band, At(0, -.075f, top.y));
  desk.Add(RoundBox({.03f, .05f, top.y}, .02f), band, At(-top.x, -.075f, 0));
  desk.Add(RoundBox({.03f, .05f, top.y}, .02f), band, At(top.x, -.075f, 0));
  // The pencil groove behind the writing surface.
  desk.Add(RoundBox({top.x - .15f, .012f, .04f}, .01f), {0xB8783E, .3f}, At(0, .002f, top.y - .05f));
  // The shelf under the top, and the steel frame.
  desk.Add(RoundBox({top.x - .12f, .03f, top.y - .3f}, .02f), {0x4A3FAE, .6f}, At(0, -.42f, .15f));
  for (const float x : {-1.f, 1.f}) {
    for (const float z : {-1.f, 1.f}) {
      // The feet stand 1.75 below the top, which is the height at which the scene places the desk
      // above its floor.
      const Vec3 foot(x * (top.x - .14f), -1.75f, z * (top.y - .18f));
      desk.Add(Tube({foot + Vec3(0, 1.6f, 0), foot}, .045f), steel);
      desk.Add(Puck(.07f, .03f, .015f), paint::kRubber, At(foot));
    }
    // One rail runs front to back on each side just under the top, and the next one does the same
    // near the floor.
    desk.Add(Tube({{x * (top.x - .14f), -.16f, -top.y + .18f}, {x * (top.x - .14f), -.16f, top.y - .18f}}, .035f),
             steel);
    desk.Add(Tube({{x * (top.x - .14f), -1.35f, -top.y + .18f}, {x * (top.x - .14f), -1.35f, top.y - .18f}}, .03f),
             steel);
  }
  return desk;
}

Model Blackboard(Paint board, Paint frame) {
  Model model;
  const Vec2 face = kBoardFace + .04f;
  // Centred at .03 with a half depth of .03, the panel has its front exactly at z = 0, where the
  // chalk is laid.
  model.Add(RoundBox({face.x, face.y, .03f}, .01f), board, At(0, 0, .03f));
  const float bar = .09f;
  // Each bar is centred .6 of its half width outside the panel, so it overlaps the panel's edge by
  // .4 x .09 = .036 and leaves no gap.
  model.Add(RoundBox({face.x + bar, bar, .07f}, .03f), frame, At(0, face.y + bar * .6f, -.01f));
  model.Add(RoundBox({face.x + bar, bar, .07f}, .03f), frame, At(0, -face.y - bar * .6f, -.01f));
  model.Add(RoundBox({bar, face.y + bar, .07f}, .03f), frame, At(-face.x - bar * .6f, 0, -.01f));
  model.Add(RoundBox({bar, face.y + bar, .07f}, .03f), frame, At(face.x + bar * .6f, 0, -.01f));
  // The chalk tray, with a raised lip.
  model.Add(RoundBox({face.x + .05f, .025f, .16f}, .02f), frame, At(0, -face.y - .19f, -.17f));
  model.Add(RoundBox({face.x + .05f, .04f, .02f}, .015f), frame, At(0, -face.y - .15f, -.32f));
  // Brass corner caps.
  for (const float x : {-1.f, 1.f}) {
    for (const float y : {-1.f, 1.f}) {
      // Quarter turned to face the viewer, and set at -.085 to stand just proud of the frame,
      // whose front is at -.08.
      model.Add(Puck(.05f, .02f, .01f), paint::kGold,
                At(x * (face.x + bar * .6f), y * (face.y + bar * .6f), -.085f) * TurnX(90));
    }
  }
  return model;
}

// Skins 0 and 1 are tested for; any other number gives the heart.
Model DeskEraser(int skin) {
  Model eraser;
  if (skin == 0) {
    // A pink block in a blue paper sleeve.
    eraser.Add(RoundBox({.26f, .08f, .15f}, .04f), {0xFF8FB4, .35f}, At(0, .08f, 0));
    // The sleeve is .008 larger than the block in half height and half depth. Equal sizes would
    // put the two surfaces in the same plane and make them flicker.
    eraser.Add(RoundBox({.13f, .088f, .158f}, .012f), {0x2F7BFF, .7f}, At(.06f, .08f, 0));
    eraser.Add(RoundBox({.02f, .09f, .16f}, .006f), paint::kMilk, At(-.02f, .08f, 0));
    eraser.Add(RoundBox({.05f, .006f, .06f}, .004f), paint::kSunny, At(.08f, .168f, 0));
  } else if (skin == 1) {
    // A fat round puck with a yellow belt.
    eraser.Add(Puck(.2f, .085f, .05f, 32), {0x45E0B0, .4f}, At(0, .085f, 0) * Size(1.25f, 1, 1));
    // The belt takes the same stretch as the puck, so its slightly larger radius stays outside all
    // the way round.
    eraser.Add(Puck(.206f, .03f, .01f, 32), paint::kSunny, At(0, .085f, 0) * Size(1.25f, 1, 1));
    eraser.Add(Sphere(.035f), paint::kMilk, At(-.12f, .17f, .02f) * Size(1, .4f, 1));
    eraser.Add(Sphere(.035f), paint::kMilk, At(.12f, .17f, .02f) * Size(1, .4f, 1));
  } else {
    // A violet heart, stood on its face.
    std::vector<Vec2> heart;
    // Samples a closed heart curve at 48 points. At t = 0 it gives y = 13 - 5 - 2 - 1 = 5, the
    // notch, and halfway round y = -17, the tip; scaled by .0145 these are about .07 and -.25.
    for (int i = 0; i < 48; ++i) {
      const float t = kTau * static_cast<float>(i) / 48;
      // The odd power keeps the sine's sign, which draws the left half as well as the right.
      const float x = 16 * std::pow(std::sin(t), 3.f);
      const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
      heart.push_back(Vec2(x, y) * .0145f);
    }
    eraser.Add(Slab(heart, .08f, .035f), {0xA86BFF, .45f}, At(0, .08f, 0) * TurnX(90) * TurnZ(-90));
    eraser.Add(Sphere(.05f), {0xFFFFFF, .9f, 0, .2f}, At(-.03f, .16f, -.07f) * Size(1.4f, .3f, .9f));
  }
  return eraser;
}

Model BoardEraser() {
  Model eraser;
  eraser.Add(RoundBox({.3f, .035f, .13f}, .02f), {0x4B4A8C, .05f}, At(0, .035f, 0));
  // The wood starts at y = .065 and the felt ends at .07, so the two overlap slightly instead of
  // leaving a seam.
  eraser.Add(RoundBox({.31f, .045f, .14f}, .035f), paint::kWood, At(0, .11f, 0));
  eraser.Add(RoundBox({.3f, .008f, .02f}, .006f), {0xFFE7C4, .4f}, At(0, .07f, -.14f));
  eraser.Add(BentTube({{-.18f, .15f, 0}, {-.14f, .25f, 0}, {.14f, .25f, 0}, {.18f, .15f, 0}}, .05f, .035f),
             paint::kTangerine);
  return eraser;
}

Model Pencil(Paint body) {
  Model pencil;
  // The profile is radius against length, spun upright with six sides; the turn by -90 degrees
  // then takes its upper end to +x.
  pencil.Add(Spin({{0, -.38f}, {.035f, -.38f}, {.035f, .3f}, {0, .3f}}, 6), body, TurnZ(-90));
  pencil.Add(Spin({{.035f, .3f}, {.006f, .42f}, {0, .42f}}, 12), {0xF7CE9C, .3f}, TurnZ(-90));
  pencil.Add(Spin({{.008f, .4f}, {.001f, .44f}, {0, .44f}}, 8), paint::kInk, TurnZ(-90));
  pencil.Add(Puck(.038f, .03f, .008f, 12), paint::kChrome, At(-.39f, 0, 0) * TurnZ(90));
  pencil.Add(Puck(.034f, .035f, .015f, 12), paint::kCandyfloss, At(-.45f, 0, 0) * TurnZ(90));
  return pencil;
}

Model Book(Paint cover, Vec3 halfSize) {
  Model book;
  book.Add(RoundBox(halfSize, .02f), cover);
  // The pages are thinner than the cover but moved by .02 in x, so they show .01 beyond it at +x
  // and stay .03 inside at -x, the spine. In z they stick out by .005 at both ends.
  book.Add(RoundBox(halfSize - Vec3(.01f, .015f, -.005f), .01f), {0xFFF6EA, .3f}, At(.02f, 0, 0));
  book.Add(RoundBox({halfSize.x * .5f, .004f, halfSize.z * .25f}, .003f), paint::kMilk,
           At(.04f, halfSize.y, -halfSize.z * .2f));
  return book;
}

Model Apple() {
  Model apple;
  // The profile ends on the axis at .27, below the .3 shoulder, which forms the dimple that the
  // stalk rises from.
  apple.Add(Lathe({{0, 0}, {.12f, .02f}, {.19f, .12f}, {.18f, .25f}, {.1f, .3f}, {0, .27f}}, .04f, 24), paint::kCherry);
  apple.Add(Tube({{0, .26f, 0}, {.02f, .36f, .01f}}, .014f), {0x7A4A2A, .3f});
  apple.Add(Sphere(.06f), paint::kLeaf, At(.07f, .34f, 0) * TurnZ(-30) * Size(1, .25f, .55f));
  return apple;
}

Model Chalk(Paint colour) {
  Model chalk;
  chalk.Add(Puck(.03f, .11f, .01f, 10), colour, TurnZ(90));
  return chalk;
}

}  // namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts
