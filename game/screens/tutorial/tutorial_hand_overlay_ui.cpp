/*
 * Moves the tutorial hand between two points of the world. Both are projected once, so the hand
 * doesn't follow a camera or object that moves later. A request hides the hand, takes the camera,
 * triggers the gesture's animation and starts one routine that places the hand frame by frame,
 * once or in a loop.
 */
#include "game/screens/tutorial/tutorial_hand_overlay_ui.h"

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "game/screens/overlays/hide_under_chest_room.h"

namespace UI::Overlays {

using namespace engine;
using HandActionTypes = Managers::TutorialManager::HandActionTypes;
using LoopTypes = Managers::TutorialManager::LoopTypes;

namespace {

/// Before and after each drag of a loop, while the hand presses and lifts.
constexpr float kDragPauseSeconds = 1;

}  // namespace

void TutorialHandOverlayUI::OnInitialize() { HideUnderChestRoom(*this, _handGraphics); }

void TutorialHandOverlayUI::OnFrame() {
  if (!_camera && _handTransform->GetObject().IsActive()) HideHand();
}

void TutorialHandOverlayUI::DoHandMovement(const HandMovementData& data) {
  // Tested before anything changes, so a throw leaves the current movement running.
  if (EnumName(data.LoopType).empty()) throw std::out_of_range("Unknown loop type for the tutorial hand");
  HideHand();
  _camera = data.RenderingCam;
  if (!_camera) return;
  _handTransform->GetObject().SetActive(true);
  _handAnimator->SetTrigger(EnumName(data.HandActionType));

  const Vec2 size = GetObject().Get<ui::Rect>()->Size();
  // A viewport fraction times the overlay's size gives a point from the bottom left, where the
  // hand is anchored: (.5, .25) on 1000 by 2000 is (500, 500).
  const Vec2 from = Vec2(_camera->WorldToViewport(data.StartWorldPos)) * size;
  const Vec2 to = Vec2(_camera->WorldToViewport(data.EndWorldPos)) * size;
  _movement = StartRoutine(data.LoopType == LoopTypes::None ? Move(from, to, data.Time) : Repeat(data, from, to));
}

void TutorialHandOverlayUI::HideHand() {
  _movement.Stop();
  _handTransform->GetObject().SetActive(false);
}

// Takes its data by value: the routine outlives the call that started it, and a reference could
// dangle.
Routine TutorialHandOverlayUI::Repeat(HandMovementData data, Vec2 from, Vec2 to) {
  const bool isDrag = data.HandActionType == HandActionTypes::Drag;
  while (true) {
    PlaceHand(from);
    if (isDrag) {
      // A trigger left unused from the last round could otherwise cut this press short.
      _handAnimator->ResetTrigger("DragEnd");
      _handAnimator->SetTrigger("Drag");
      co_await wait::Seconds(kDragPauseSeconds);
    }
    co_await Move(from, to, data.Time);
    if (isDrag) {
      _handAnimator->ResetTrigger("Drag");
      _handAnimator->SetTrigger("DragEnd");
      co_await wait::Seconds(kDragPauseSeconds);
    }
    if (data.LoopType == LoopTypes::PingPong) std::swap(from, to);
  }
}

Routine TutorialHandOverlayUI::Move(Vec2 from, Vec2 to, float seconds) {
  PlaceHand(from);
  float elapsed = 0;
  do {  // takes a frame at least, so a loop of instant moves cannot spin
    co_await wait::NextFrame();
    elapsed += Time::Delta();
    // With a time of 0 the test fails, so the division is not reached and the hand lands on the
    // target.
    PlaceHand(elapsed < seconds ? Lerp(from, to, elapsed / seconds) : to);
  } while (elapsed < seconds);
}

void TutorialHandOverlayUI::PlaceHand(Vec2 point) { _handTransform->GetObject().SetLocalPosition({point, 0}); }

}  // namespace UI::Overlays
