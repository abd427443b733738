/*
 * Assembles the parts shared by the scenes: a canvas created on demand, with the touch surface and
 * the tool box placed under it. Both go through `CanvasOf`, so the order in which a scene asks for
 * them does not matter.
 */
#include "game/core/mini_game_scene.h"

#include "game/core/toolbox/tool_box_scene.h"
#include "game/screens/canvas_order.h"
#include "game/screens/offers/offer_scene.h"

using namespace engine;
using namespace GameMechBehaviours::RewardedObject;

namespace GameMechBehaviours::MiniGames {

Object& CanvasOf(MiniGameManager& game) {
  if (!game._canvas) game._canvas = game.GetObject().AddChild("Canvas").Add<ui::Canvas>(UI::canvas_order::kMiniGame);
  return game._canvas->GetObject();
}

Object& AddTouchSurface(MiniGameManager& game) {
  Object& surface = ui::AddRect(CanvasOf(game), "TouchSurface");
  surface.Add<ui::TouchArea>();
  // Index 0 puts the surface behind its siblings, even those added earlier.
  surface.SetSiblingIndex(0);
  return surface;
}

ToolSetHandler& AddToolBox(MiniGameManager& game, int price, const std::array<ui::SpritePtr, kToolCount>& icons) {
  // On the game's own canvas, so that whatever hides that hides the tray too.
  Object& box = ui::AddRect(CanvasOf(game), "ToolBox");
  auto& handler = box.Add<ToolSetHandler>();
  handler._miniGameManager = game;
  game._toolBox = handler;
  handler._coinObjectPrice = price;
  for (int tool = 0; tool < kToolCount; ++tool) handler._rewardedObjects[tool].Icon = icons[tool];
  // Built after the price and icons are set on the handler that it is given.
  handler._toolSetUi = BuildToolSetUi(box, handler);
  game._rewardedPopups = UI::Popups::AddOfferPopups(game.GetObject(), icons[kVideoTool]);
  return handler;
}

}  // namespace GameMechBehaviours::MiniGames
