/*
 * Builds the scratch card's scene and wires it for its deal. BuildScratchCard lays down the
 * backdrop, sunburst, card and title, then gives the game play its items and its nine cells, and
 * last adds the manager that starts the deal. Cells are built with an empty picture under the mud,
 * and the deal fills the picture in. Parts are added from back to front, so the order of the calls
 * is also the order of the layers.
 */
#include "game/meta/scratch_card/scratch_card_scene.h"

#include <fmt/core.h>

#include "art/ui/dialog.h"
#include "engine/core/random.h"
#include "engine/render/sketch.h"
#include "engine/ui/text.h"
#include "game/meta/scratch_card/scratch_card_art.h"
#include "game/screens/canvas_order.h"

namespace Scratcher_Meta {

using namespace engine;
using namespace art;

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr float kCell = 220;
constexpr float kGap = 20;
// Fits inside the well, 220 - 24 = 196 across, with 12 to spare on each side. The items' sprites
// and the image that shows them both use it, so pictures are not rescaled.
constexpr float kPicture = 172;
/// The title and the card fit above the banner on the squattest screen, 1240 units high.
constexpr Vec2 kCardSize{860, 1000};
// The card spans y from -570 to 430 about this point, so the title at 500 sits 70 above its top
// edge.
constexpr Vec2 kCardCentre{0, -70};
constexpr Vec2 kTitlePosition{0, 500};
constexpr Vec2 kGlossSize{760, 420};  ///< Over the top of the card's face.

ui::SpritePtr BackdropSprite() {
  return ui::MakeSprite({108, 192}, [](Sketch& sketch) {
    sketch.Box({0, 0}, sketch.Size()).Fill(Ink::Vertical(0, 192, Rgb(0xB583FF), Rgb(0xFF8FC4)));
    // A fixed seed gives the same bubbles each time.
    Rng rng(3);
    for (int i = 0; i < 22; ++i) {
      sketch.Circle({rng.Range(0, 108), rng.Range(0, 192)}, rng.Range(2, 6)).Fill(Rgb(0xFFFFFF, rng.Range(.15f, .35f)));
    }
  });
}

/// The sheen of a glossy card: strong along its top edge, gone by the middle, and brighter to the upper left.
ui::SpritePtr GlossSprite(Vec2 size) {
  return ui::MakeSprite(size, [size](Sketch& sketch) {
    sketch.Box({0, 0}, size, 44).Fill(Ink::Vertical(0, size.y, Rgb(0xFFFFFF, .55f), Rgb(0xFFFFFF, 0)));
    sketch.Ellipse({size.x * .22f, size.y * .12f}, {size.x * .16f, size.y * .05f}).Fill(Rgb(0xFFFFFF, .5f));
  });
}

// Cells run row by row from the upper left, with y pointing up: index 0 gives (-240, 230) and
// index 5 gives (240, -10). The 1s taken off here centre a grid of three by three, so they must
// change along with kColumns or kRows.
Vec2 CellPosition(int index) {
  const Vec2 step(kCell + kGap);
  const Vec2 grid(static_cast<float>(index % kColumns) - 1, 1 - static_cast<float>(index / kColumns));
  return grid * step + Vec2(0, -10);
}

void AddCell(Scratcher_GamePlay& gamePlay, Object& card, int index) {
  Object& root = AddCandy(card, fmt::format("Cell{}", index + 1), candy::kCream,
                          {.anchor = ui::kCenter, .position = CellPosition(index), .size = Vec2(kCell)}, 40);
  auto& cell = root.Add<Scratcher_CellBehaviour>();
  ui::AddImage(root, "Well", CellWellSprite(Vec2(kCell - 24)), {.anchor = ui::kCenter});
  cell._rewardImage = ui::AddImage(root, "Item", nullptr, {.anchor = ui::kCenter, .size = Vec2(kPicture)});
  // The mud is made for 228 units and its sprite is 1.16 times that, about 264, while cells stand
  // 240 apart, so neighbouring sprites overlap. The index serves as the seed, giving each cell its
  // own heap.
  Object& face =
      ui::AddImage(root, "DirtyFace", DirtyFaceSprite(Vec2(kCell + 8), index), {.anchor = ui::kCenter}).GetObject();
  cell._dirtyFace = face;
  gamePlay._scratchableCells.push_back(cell);
}

Object& AddCard(Object& canvas) {
  Object& card =
      AddCandy(canvas, "Card", candy::kGold, {.anchor = ui::kCenter, .position = kCardCentre, .size = kCardSize}, 70);
  Object& face = AddCandy(card, "Face", candy::kCream,
                          {.anchor = ui::kCenter, .position = {0, -10}, .size = kCardSize - Vec2(60, 80)}, 50);
  ui::AddImage(face, "Gloss", GlossSprite(kGlossSize), {.anchor = ui::kTop, .position = {0, -22}});
  ui::AddText(card, "Heading", "Scratch to win", Headline(70, candy::kViolet.lip),
              {.anchor = ui::kTop, .position = {0, -96}});
  ui::AddText(card, "Hint", "Find three alike", BodyText(46),
              {.anchor = ui::kBottom, .position = {0, 66}, .size = {700, 70}});
  // The cells are children of the card, so they pop in along with it.
  AddUnscaledAnimator(card).AddStartState("Appear", Clip(.5f).Scale(card, PopIn(.1f, .45f)));
  return card;
}

}  // namespace

Scratcher_Manager& BuildScratchCard(Object& sceneRoot) {
  Object& root = sceneRoot.AddChild("ScratchCard");
  Object& canvas = AddScreen(root, "Card", UI::canvas_order::kMetaGame).SetActive(true);
  ui::AddImage(canvas, "Backdrop", BackdropSprite(), ui::kFill);
  // Raised by half the banner's height, which centres the content in the space above the banner.
  // The backdrop stays on the canvas itself and still fills the whole screen.
  Object& content = ui::AddRect(canvas, "Content", {.anchor = ui::kCenter, .position = {0, kBannerHeight / 2}});
  AddSunburst(content, kCardCentre + Vec2(0, 120), 1500);
  Object& card = AddCard(content);
  Pulse(*AddRibbon(content, "Title", {.position = kTitlePosition}, "Match 3!").GetObject().Parent(), .03f, 1.4f);
  auto& gamePlay = root.Add<Scratcher_GamePlay>();
  gamePlay._scriptableItems = MakeCardItems(kPicture);
  for (int i = 0; i < kColumns * kRows; ++i) AddCell(gamePlay, card, i);
  auto& manager = root.Add<Scratcher_Manager>();
  // Must be set before the manager starts, because its OnStart deals through this reference.
  manager._gamePlay = gamePlay;
  return manager;
}

}  // namespace Scratcher_Meta
