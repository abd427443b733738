/*
 * Builds the shop under one root object: the manager, the two rooms, and a canvas of buttons with
 * its controller. AddEntry makes the widgets of one room and stores them in the controller's
 * fields for that room, so both rooms share the same layout code. Connect then links the
 * controller's requests to the manager, and the manager's events back to the HUD and the
 * controller. Level events decide when the entries are offered. References are filled in first,
 * then both components are initialized, and events are joined last.
 */
#include "game/meta/shop/shop_scene.h"

#include "art/ui/dialog.h"
#include "art/ui/tool_icon.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/meta/shop/shop_meta_buttons_controller.h"
#include "game/meta/shop/shop_meta_minigame.h"
#include "game/meta/shop/shop_models.h"
#include "game/screens/canvas_order.h"
#include "game/screens/hud/game_panel_ui.h"
#include "game/screens/hud/hud_layout.h"
#include "game/screens/ui_manager.h"

namespace ShopMeta {

using namespace engine;
using namespace art;
using Controller = ShopMetaButtonsController;

namespace {

/// Over the HUD, whose buttons the back button takes the place of.
constexpr int kButtonsCanvasOrder = UI::canvas_order::kHud + 10;
// Measured from the top right corner, so a negative value lies inside the screen.
constexpr float kEntryColumn = -96;
constexpr float kEntrySize = 132;
/// A hint sits beside its entry and this much lower, under the level's title.
constexpr float kHintDrop = 160;

/// An object whose animator shows and hides its child "Body" by the triggers of `shows` and "Close" or "Disable".
Object& AddAnimatedSlot(Object& parent, std::string name, const ui::Place& place, bool isEntry, bool heaven) {
  // The slot carries the animator and the body is what gets scaled, so the slot itself can stay
  // active while nothing is visible.
  Object& slot = ui::AddRect(parent, std::move(name), place);
  Object& body = ui::AddRect(slot, "Body");
  Animator& animator = AddUnscaledAnimator(slot).AddStartState("Hidden", Clip().Scale(body, {{0, 0}}));
  const Clip show = Clip(.5f).Scale(body, PopIn(0, .45f));
  // Swells to 1.15 during the first tenth of a second, then shrinks to nothing by .3.
  const Clip hide = Clip(.3f).Scale(body, {{0, 1}, {.1f, 1.15f}, {.3f, 0, Ease::InBack}});
  if (isEntry) {
    // An entry knows the first-time trigger of its own room only. The other slots answer to
    // "Enable" and "Disable" instead, so a trigger has to match the kind of slot it is sent to.
    animator
        .AddTriggeredState(
            heaven ? "FirstTimeHeaven" : "FirstTimeHell",
            Clip(1.2f).Scale(body, PopIn(0, .7f)).Rotation(body, {{0, {0, 0, -30}}, {.7f, Vec3(0), Ease::OutElastic}}))
        .AddTriggeredState("Open", show)
        .AddTriggeredState("Close", hide);
  } else {
    animator.AddTriggeredState("Enable", show).AddTriggeredState("Disable", hide);
  }
  // Content must go under the body to be scaled with it; callers that need the animated slot take
  // the body's parent.
  return body;
}

// Builds three slots for one room: the entry at height `y`, its hint and the back button. For `y`
// = -400 the hint's place is x = -96 - 230 = -326 and y = -400 - 160 = -560.
void AddEntry(Controller& controller, Object& canvas, bool heaven, float y) {
  const RoomStyle style = heaven ? HeavenStyle() : HellStyle();
  const Candy& candy = heaven ? candy::kGold : candy::kRed;
  const std::string room = heaven ? "Heaven" : "Hell";
  Object& body =
      AddAnimatedSlot(canvas, room + "Entry", {ui::kTopRight, {kEntryColumn, y}, Vec2(kEntrySize)}, true, heaven);
  // The round button and the label below it are two separate buttons in the same body, so they
  // appear and vanish together, and the controller receives both.
  ui::Button& button = AddBareButton(body, room + "Shop", {.size = Vec2(kEntrySize)});
  ui::AddImage(BodyOf(button), "Face", CandySprite(candy, Vec2(kEntrySize)));
  Model icon = Fountain(EpicStyle(style));
  icon.Add(EpicOrnament(EpicStyle(style), 1.1f));
  ui::AddImage(BodyOf(button), "Icon", ToolIcon(MakeMesh(std::move(icon)), TurnX(-15)),
               {.size = Vec2(kEntrySize * .8f)});
  ui::Button& label = AddButton(body, room + "Label", candy, {.position = {0, -78}, .size = {150, 52}}, room);
  Object& hint = AddAnimatedSlot(canvas, room + "Hint", {ui::kTopRight, {kEntryColumn - 230, y - kHintDrop}, {260, 90}},
                                 false, heaven);
  ui::Button& hintButton = AddButton(hint, room + "Hint", candy, {.size = {260, 90}}, "New shop!");
  // Both rooms put their back button in this same place, so only one of them should be shown at a
  // time.
  Object& back = AddAnimatedSlot(canvas, room + "Back", UI::hud_layout::kSettingsButton, false, heaven);
  ui::Button& backButton =
      AddIconButton(back, room + "Back", candy::kBlue, {.size = Vec2(UI::hud_layout::kButtonSize)}, Icon::Back);

  // The object fields take the slots, which hold the animators, and not the bodies. A new widget
  // needs a line in both branches.
  if (heaven) {
    controller._heavenShopUIButton = label;
    controller._heavenShopButtonObject = *body.Parent();
    controller._heavenShopButton = button;
    controller._3secHeavenShopButtonObject = *hint.Parent();
    controller._3secHeavenShopButton = hintButton;
    controller._heavenShopBackButtonObject = *back.Parent();
    controller._heavenShopBackButton = backButton;
  } else {
    controller._hellShopUIButton = label;
    controller._hellShopButtonObject = *body.Parent();
    controller._hellShopButton = button;
    controller._3secHellShopButtonObject = *hint.Parent();
    controller._3secHellShopButton = hintButton;
    controller._hellShopBackButtonObject = *back.Parent();
    controller._hellShopBackButton = backButton;
  }
}

// Can give null, which the handlers in Connect test for. They look the panel up at each event
// instead of keeping a pointer to it.
UI::Panels::GamePanelUI* Hud() {
  return GameManager::UIManager().GetPanelUI<UI::Panels::GamePanelUI>(Managers::UIManager::PanelTypes::GamePanel);
}

/// The entry is offered while a level plays: heaven's from the first level, hell's once heaven has been left.
void OfferDuringLevels(Controller& controller) {
  using Managers::LevelManager;
  // The handlers refer to the controller without owning it, so they must not run after it is gone.
  LevelManager::LevelSessionStarted.Add(&controller, [&controller] {
    // Fetched again at each level start and handed over before the entries are switched.
    controller._gamePanel = Hud();
    controller.ShowHeavenButtons(true);
    controller.ShowHellButtons(false);
  });
  LevelManager::LevelSessionCompleted.Add(&controller,
                                          [&controller](const auto&) { controller.HideShopButtons(false, false); });
}

/// The HUD's controls are out of play while a room is open, and the back button goes with the room, whatever opens or
/// closes it.
void Connect(Controller& controller, ShopMetaManager& manager) {
  // Capturing the reference parameters by reference is valid after Connect returns, because they
  // stand for the objects themselves; both objects must still be alive when an event comes. The
  // HUD can hear of one opening here and again from ShopOpened, so its handler must bear a
  // repeated call.
  controller.ShopOpening.Add(&manager, [&] {
    if (auto* hud = Hud()) hud->OnShopOpening();
    manager.OpenShopMeta(controller.IsEnteringHeaven());
  });
  // Only asks for the closing. The HUD and the back button follow when ShopClosed is raised.
  controller.ShopClosing.Add(&manager, [&] { manager.CloseShopMeta(); });
  ShopMetaManager::ShopOpened.Add(&manager, [](const auto&) {
    if (auto* hud = Hud()) hud->OnShopOpening();
  });
  ShopMetaManager::ShopClosed.Add(&manager, [&controller] {
    if (auto* hud = Hud()) hud->OnShopClosing();
    controller.OnShopClosed();
  });
}

}  // namespace

void AddShopButtons(Object& canvas, Controller& controller) {
  // The entries are 200 apart, more than the 132 of a face, which leaves space for the label
  // hanging below it.
  AddEntry(controller, canvas, true, -400);
  AddEntry(controller, canvas, false, -600);
}

ShopMetaManager& BuildShop(Object& sceneRoot) {
  Object& root = sceneRoot.AddChild("Shop");
  auto& manager = root.Add<ShopMetaManager>();
  manager._heavenShopMetaMiniGameManager = BuildShopRoom(root, true);
  manager._hellShopMetaMiniGameManager = BuildShopRoom(root, false);

  // The canvas is active from the start, yet shows nothing, because each slot begins in its
  // "Hidden" state with the body at zero scale.
  Object& canvas = AddScreen(root, "ShopButtons", kButtonsCanvasOrder).SetActive(true);
  auto& controller = canvas.Add<Controller>();
  AddShopButtons(canvas, controller);
  manager._shopMetaButtonsController = controller;

  // Both rooms and the controller's widgets are assigned by now, so neither Initialize meets an
  // unset reference among them.
  manager.Initialize();
  controller.Initialize();
  Connect(controller, manager);
  OfferDuringLevels(controller);
  return manager;
}

}  // namespace ShopMeta
