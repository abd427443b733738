/*
 * Shows a banner that is built once and then switched on and off, and a full page that is built
 * anew for each ad. Open builds the page and hides its final close button, ShowCountdown updates
 * the reward bar and reveals that button when time is up, and Close destroys the page. Taps are
 * only passed on, through BannerTapped, AdTapped and CloseTapped; the page stays until Close is
 * called.
 */
#include "app/ads/house_ad_view.h"

#include <fmt/core.h>

#include "app/ads/house_ad_art.h"
#include "art/ui/skin.h"
#include "engine/motion/animator.h"
#include "sdk/clients/ad_client.h"

namespace app {

using namespace engine;
using com::zembrix::sdk::clients::kAdCanvasOrder;

namespace {

constexpr float kLayoutHeight = 1800;
constexpr Color kDeepBlue = Rgb(0x1A5CC8);
constexpr Color kDeepViolet = Rgb(0x431C9C);

void AddSky(Object& page, const art::Candy& candy) {
  // The sky takes touches across the whole page, so a tap beside the buttons stops here.
  ui::AddImage(page, "Sky", GradientSprite(candy.top, candy.lip), ui::kFill)._takesTouches = true;
}

void AddMascot(Object& page) {
  constexpr Vec2 kPlace{0, 250};
  Object& rays = ui::AddImage(page, "Rays", RaysSprite(), {.position = kPlace, .size = Vec2(1700)}).GetObject();
  Object& soap = ui::AddImage(page, "Soap", SoapSprite(760), {.position = kPlace}).GetObject();
  constexpr float kSeconds = 3;
  const Vec3 low(kPlace, 0);
  Clip idle(kSeconds);
  // In 3 seconds the rays turn by one ray, 360 / 12 = 30 degrees, and look as they did at the
  // start, while the soap is back at its low point; so the loop has no visible jump.
  idle.Loop()
      .Rotation(rays, {{0, {0, 0, 0}}, {kSeconds, {0, 0, -360.f / kRayCount}}})
      .Position(soap, {{0, low}, {kSeconds / 2, low + kUp * 30.f, Ease::InOutSine}, {kSeconds, low, Ease::InOutSine}});
  page.Add<Animator>().AddStartState("Idle", std::move(idle))._isUnscaled = true;
}

void AddPitch(Object& page, const char* kind, Color outline) {
  art::AddPill(page, "Tag", art::candy::kGold, {.anchor = ui::kTopLeft, .position = {130, -110}, .size = {150, 84}},
               "AD");
  ui::AddText(page, "Title", "Your ad here!", art::Headline(140, outline), {.position = {0, -210}});
  ui::AddText(page, "Kind", kind, art::Headline(58, outline), {.position = {0, -340}});
}

}  // namespace

void HouseAdView::SetBannerVisible(bool isVisible) {
  // Built on the first showing; hiding a banner that was never shown builds nothing.
  if (isVisible && !_banner) _banner = BuildBanner();
  if (_banner) _banner->SetActive(isVisible);
}

Object& HouseAdView::BuildBanner() {
  Object& root = GetObject().AddInactiveChild("HouseBanner");
  root.Add<ui::Canvas>(kAdCanvasOrder);
  const ui::Place bottom{.anchor = ui::kAlongBottom, .size = {0, art::kBannerHeight}, .pivot = {.5f, 0}};
  Object& strip = ui::AddImage(root, "Banner", GradientSprite(Rgb(0x6E7BEA), art::kTrayBlue), bottom).GetObject();
  strip.Add<ui::Button>().Clicked.Add(this, [this] { BannerTapped(); });
  ui::AddColor(strip, "Rim", kWhite, {.anchor = ui::kAlongTop, .size = {0, 6}, .pivot = {.5f, 1}});
  ui::AddImage(strip, "Soap", SoapSprite(150), {.anchor = ui::kLeftEdge, .position = {130, 0}});
  ui::AddText(strip, "Title", "Your ad here!", art::Headline(58), {.position = {0, 22}});
  ui::AddText(strip, "Kind", "Placeholder banner", {.size = 36, .color = Rgb(0xDDE3FF)}, {.position = {0, -38}});
  art::AddPill(strip, "Tag", art::candy::kGold, {.anchor = ui::kRightEdge, .position = {-110, 2}, .size = {110, 62}},
               "AD");
  return root;
}

void HouseAdView::Open(HouseAd ad) {
  const bool isVideo = ad == HouseAd::RewardedVideo;
  Object& page = GetObject().AddInactiveChild("HouseAd");
  _page = page;
  // One above the banner's order, so the page covers it.
  page.Add<ui::Canvas>(kAdCanvasOrder + 1)._minHeight = kLayoutHeight;
  AddSky(page, isVideo ? art::candy::kViolet : art::candy::kBlue);
  AddMascot(page);
  AddPitch(page, isVideo ? "Placeholder rewarded video" : "Placeholder ad", isVideo ? kDeepViolet : kDeepBlue);
  // The tap area runs from y -350 to 650, which ends above the reward bar and the video's centre
  // close button.
  ui::AddRect(page, "Advertisement", {.position = {0, 150}, .size = {900, 1000}})
      .Add<ui::Button>()
      .Clicked.Add(this, [this] { AdTapped(); });

  const auto addClose = [&](const art::Candy& candy, const ui::Place& place) -> Object& {
    ui::Button& button = art::AddButton(page, "Close", candy, place, "Close");
    button.Clicked.Add(this, [this] { CloseTapped(); });
    return button.GetObject();
  };
  // An interstitial's close stays in the corner, clear of where the game's own buttons were a moment before.
  const ui::Place corner{.anchor = ui::kTopRight, .position = {-170, -120}, .size = {240, 120}};
  // Hidden until ShowCountdown reaches zero. An interstitial has no other close button; a video
  // also gets the muted one in the corner, which goes away at that moment.
  _whenOver = addClose(art::candy::kGreen, isVideo ? ui::Place{.position = {0, -740}, .size = {520, 170}} : corner)
                  .SetActive(false);
  if (isVideo) {
    _earlyClose = addClose(art::candy::kMuted, corner);
    BuildRewardStatus(page);
  }
  page.SetActive(true);
}

void HouseAdView::BuildRewardStatus(Object& page) {
  constexpr Vec2 kBar{720, 84};
  Object& track = art::AddCandy(page, "Progress", art::candy::kMuted, {.position = {0, -520}, .size = kBar});
  _progress = ui::AddImage(track, "Fill", art::CandySprite(art::candy::kGold, kBar));
  _progress->_fill = ui::Image::Fill::LeftToRight;
  _status = ui::AddText(track, "Status", {}, art::Headline(54, kDeepViolet));
}

// Needs an open page, and a total above zero in a video. With 4.2 of 10 seconds left the label
// reads "Reward in 5" and the bar is .58 full. Each call at zero or below starts the button's pop
// again from half size.
void HouseAdView::ShowCountdown(float secondsLeft, float totalSeconds) {
  if (_status) {
    _status->_text = secondsLeft > 0 ? fmt::format("Reward in {}", std::ceil(secondsLeft)) : "Reward earned!";
    _progress->_fillAmount = 1 - secondsLeft / totalSeconds;
  }
  if (secondsLeft > 0) return;
  if (_earlyClose) _earlyClose->SetActive(false);
  tween::Scale(_whenOver->SetActive(true).SetLocalScale(.5f), Vec3(1), .3f).Ease(Ease::OutBack).Unscaled();
}

void HouseAdView::Close() {
  _page->SetActive(false).Destroy();
  // ShowCountdown takes a set _status as the sign of a video, so it is cleared before an
  // interstitial can follow.
  _status = nullptr;
}

}  // namespace app
