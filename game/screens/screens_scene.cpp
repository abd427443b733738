/*
 * Assembles the interface under one "UI" object. The manager comes first, then the builders add
 * their screens beneath the same root, and the references that the manager and the main scene need
 * are collected on the way.
 */
#include "game/screens/screens_scene.h"

#include "game/screens/scene_helpers.h"
#include "game/screens/screen_builders.h"

namespace UI {

using namespace engine;

namespace {

void BuildToast(Managers::UIManager& manager) {
  constexpr float kSeconds = 1.9f;
  // The screen is active while its message is not: the animator sits on the screen and switches
  // the message on for the 1.9 seconds of the clip.
  Object& screen = art::AddScreen(manager.GetObject(), "Toast", canvas_order::kToast).SetActive(true);
  Object& toast = ui::AddRect(screen, "Message").SetActive(false);
  manager._feedbackText = art::AddPill(toast, "Pill", art::candy::kRed, {.size = {720, 112}}, "");
  manager._feedbackAnimator = art::AddUnscaledAnimator(screen).AddTriggeredState(
      "Show", Clip(kSeconds)
                  .Active(toast, {{0, true}, {kSeconds, false}})
                  .Scale(toast, art::PopInAndOut(0, kSeconds))
                  .Position(toast, {{0, {0, 60, 0}}, {kSeconds, {0, 160, 0}, Ease::OutCubic}}));
}

}  // namespace

Screens BuildScreens(Object& sceneRoot) {
  using enum Managers::UIManager::TransitionParticleTypes;
  Object& root = sceneRoot.AddChild("UI");
  auto& manager = root.Add<Managers::UIManager>();
  const HudCanvases hud = BuildHud(root);
  manager._canvas = hud.main;
  manager._floating3DItemOverlayUIsHandler = BuildOverlayStage(root);
  manager._defaultTransitions = {BubbleSplashParticles, WaterSplashParticles, WaterVortexParticles, HeavenParticles};
  BuildDescription(root);
  BuildTutorialHand(root);
  BuildLevelEndPopup(root);
  BuildLevelCompletePopup(root);
  BuildSecondChancePopup(root);
  BuildTransitions(root);
  BuildToast(manager);
  // Braces evaluate from left to right, so the tutorial manager is added before the popup is
  // built.
  return {manager, root.Add<Managers::TutorialManager>(), hud.settings, BuildNoConnectionPopup(root)};
}

}  // namespace UI
