/*
 * Puts the bubbles and key slots on a stage of their own, far from the levels, with an
 * orthographic camera that draws over the game. `StageKeeper` refits that camera at each resize
 * and turns it on while a bubble or the slots are shown. The handler is returned without a call to
 * `Initialize`; until that runs, its borders are all zero.
 */
#include "game/screens/bubbles/overlay_stage.h"

#include "art/props/treasure.h"
#include "engine/core/screen.h"
#include "game/screens/bubbles/floating_3d_item_overlay_ui.h"
#include "game/screens/screen_builders.h"

namespace UI {

using namespace engine;
using Overlays::Floating3DItemOverlayUIsHandler;

namespace {

/// Far from any level, whose colliders the bubbles' must not meet.
constexpr Vec3 kStagePosition{0, 200, 0};
// The far plane lies at twice this, so the contents sit in the middle of the camera's range.
constexpr float kDepth = 5;
constexpr float kFrameHeight = 1920;

/// Keeps the stage fitted to the screen, and its camera off while there is nothing to draw.
class StageKeeper : public Component {
 public:
  // Set by the scene.
  Ref<Camera> _camera;
  Ref<Overlays::Rect3DOverlayUI> _keySlots;
  std::vector<Overlays::Floating3DItemOverlayUI*> _bubbles;  ///< They live as long as this does.

  // The orthographic size is half the visible height. A screen 1600 high gives 800 units, and one
  // 2400 high is capped at 1920 and gives 960, so beyond that things grow with the screen.
  void FitCamera() { _camera->_orthographicSize = std::min(Screen::Height(), kFrameHeight) * overlay_stage::kUnit / 2; }

 private:
  void OnCreate() override { Screen::Resized.Add(this, &StageKeeper::OnResized); }

  void OnAfterFrame() override {
    const auto isShown = [](const Component* overlay) { return overlay->IsRunning(); };
    _camera->SetEnabled(isShown(_keySlots.Get()) || std::ranges::any_of(_bubbles, isShown));
  }

  void OnResized() {
    // The order matters: the borders are worked out from the camera's new size, and the bubbles
    // pick their new targets inside the new borders.
    FitCamera();
    Floating3DItemOverlayUIsHandler::UpdateBorders();
    _keySlots->UpdateRectTransforms();
    for (auto* bubble : _bubbles) bubble->OnUpdated();
  }
};

}  // namespace

Object& overlay_stage::AddProp(Object& parent, std::string name, MeshPtr mesh, Material material) {
  MeshRenderer& renderer = art::AddModel(parent, std::move(name), std::move(mesh), std::move(material));
  renderer._castsShadow = renderer._receivesShadow = false;
  return renderer.GetObject();
}

Floating3DItemOverlayUIsHandler& BuildOverlayStage(Object& root) {
  Object& stage = root.AddChild("OverlayStage", kStagePosition).SetLayer(kUiLayer);
  auto& camera = stage.AddChild("OverlayCamera").Add<Camera>();
  camera._isOrthographic = true;
  // Clears depth but not colour, which leaves the picture drawn so far as the background.
  camera._clearMode = ClearMode::Depth;
  camera._cullingMask = MaskOf(kUiLayer);
  camera._order = 100;
  camera._farClip = 2 * kDepth;

  auto& handler = stage.Add<Floating3DItemOverlayUIsHandler>();
  handler._camera = camera;
  handler._overlaysParent = stage.AddChild("Bubbles", kForward * kDepth);
  const MeshPtr key = MakeMesh(art::GoldenKey());
  overlay_stage::AddBubbles(*handler._overlaysParent, camera, key);

  auto& keeper = stage.Add<StageKeeper>();
  keeper._camera = camera;
  keeper._keySlots = overlay_stage::AddKeySlots(stage.AddChild("Slots", kForward * kDepth), key);
  // Collected once, so the bubbles must have been added by now.
  keeper._bubbles = stage.GetAllInChildren<Overlays::Floating3DItemOverlayUI>();
  // Fitted here because `Resized` reports later changes, while the first borders need the right
  // size too.
  keeper.FitCamera();
  return handler;
}

}  // namespace UI
