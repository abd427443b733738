/*
 * Builds the notice that announces an idle ad and hands it to a NoTouchInterstitialController as
 * two animator states: one pops the notice up and counts, the other shrinks it away. The notice
 * starts inactive, and the clips switch it on and off.
 */
#include "app/ads/idle_ad_countdown.h"

#include <fmt/core.h>

#include "art/ui/skin.h"
#include "sdk/clients/ad_client.h"

namespace app {

using namespace engine;
using Controller = NoTouchInterstitialController;

namespace {

constexpr float kPopSeconds = .25f;
constexpr float kCountFrom = 3;

Clip CountDown(Object& notice, ui::Text& label, float seconds) {
  // With 5 seconds the label holds at 3 until three have passed, then reads 2 and 1; the lower
  // bound keeps 0 from showing at the very end. The label is held by reference and must outlive
  // the clip.
  const auto count = [&label, seconds](float time) {
    label._text = fmt::format("Ad break in {}", std::clamp(std::ceil(seconds - time), 1.f, kCountFrom));
  };
  Clip clip(seconds);
  clip.Active(notice, {{0, true}, {seconds - .05f, false}})
      .Scale(notice, {{0, 0}, {kPopSeconds, 1, Ease::OutBack}})
      .Track(label, count);
  return clip;
}

Clip Vanish(Object& notice) {
  Clip clip(kPopSeconds);
  clip.Scale(notice, {{0, 1}, {kPopSeconds, 0, Ease::InBack}}).Active(notice, {{kPopSeconds, false}});
  return clip;
}

}  // namespace

Controller& AddIdleAdCountdown(Object& parent) {
  Object& root = parent.AddChild("NoTouchInterstitial");
  root.Add<ui::Canvas>(sdk::clients::kAdCanvasOrder - 2);
  ui::Text& label =
      art::AddPill(root, "CountDownParent", art::candy::kViolet, {.position = {0, 120}, .size = {660, 140}}, {});
  Object& notice = label.GetObject().Parent()->SetActive(false);

  // Added before the clips, since the countdown takes its length from the controller's
  // _animationDuration.
  auto& controller = root.Add<Controller>();
  controller._animation =
      root.Add<Animator>()
          .AddState(Controller::ANIMATION_PLAY_STR, CountDown(notice, label, controller._animationDuration))
          .AddState(Controller::ANIMATION_TOUCH_EXIT_STR, Vanish(notice));
  return controller;
}

}  // namespace app
