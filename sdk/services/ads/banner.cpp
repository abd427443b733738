/*
 * Keeps the bottom banner and the coloured strip behind it in step. Client events go to the
 * reports and the retry timer, while showing, hiding, focus changes and resizing end in
 * RefreshBackdrop, which alone decides whether the strip is visible. That decision needs three
 * flags: the enabled one is static and can change before the client is ready, while the shown and
 * focus ones belong to the component.
 */
#include "sdk/services/ads/zembrix_iron_source.h"

#include "engine/core/screen.h"
#include "engine/ui/image.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/utilities/native_utilities.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/ads/ad_reports.h"

namespace com::zembrix::sdk {

using namespace engine;
using namespace ZembrixEvent::Advertisement::Banner;

namespace {

constexpr AdReports kReports(ZembrixAdType::BANNER, "AD_BANNER_");
constexpr float kBackdropDp = 50;

Object& AddBackdrop(Object& parent, float height) {
  Object& backdrop = parent.AddInactiveChild("BannerBackdrop");
  // One order below the ad canvas, so that the strip is drawn behind the banner.
  backdrop.Add<ui::Canvas>(clients::kAdCanvasOrder - 1);
  const Color color = SDKConfig::GetConfigSafe(SDKConfigKeys::COLOR_BANNER_BACKGROUND_COLOR, Rgb(0xFF00FF));
  // The height is rounded up so that the strip is never a fraction of a pixel short: 131.25
  // becomes 132.
  ui::AddColor(backdrop, "Strip", color,
               {.anchor = ui::kAlongBottom, .size = {0, std::ceil(height)}, .pivot = {.5f, 0}});
  return backdrop;
}

}  // namespace

void ZembrixIronSource::ListenToBanner() {
  auto& events = Client().Banner;
  events.Clicked.Add(this, &ZembrixIronSource::OnBannerAdClickedEvent);
  // Revenue is taken from Loaded as well, so a banner reports it once per load rather than when it
  // is displayed.
  events.Loaded.Add(this, &ZembrixIronSource::OnBannerAdRevenuePaidEvent);
  events.Loaded.Add(this, &ZembrixIronSource::OnBannerAdLoadedEvent);
  events.LoadFailed.Add(this, &ZembrixIronSource::OnBannerAdLoadFailedEvent);
  Screen::Resized.Add(this, &ZembrixIronSource::RefreshBackdrop);
}

void ZembrixIronSource::EnableBanner() {
  // Before the client is ready only the flag changes, and OnSdkInitialized later starts the banner
  // from it. The exchange makes a repeated call do nothing.
  if (!std::exchange(_isBannerEnabled, true) && _ready) _ready->StartBanner();
}

void ZembrixIronSource::DisableBanner() {
  if (!std::exchange(_isBannerEnabled, false) || !_ready) return;
  // Hiding first clears _bannerShown, so that ShowBanner reaches the client again after a later
  // EnableBanner.
  _ready->HideBanner();
  Client().DestroyBanner();
}

void ZembrixIronSource::StartBanner() {
  LoadBanner();
  if (SDKConfig::GetConfigSafe(SDKConfigKeys::BOOL_SHOW_BANNER_AUTOMATICALLY, true)) ShowBanner();
}

void ZembrixIronSource::LoadBanner() {
  // The retry timer may fire after the banner was disabled; the load then stops here.
  if (!_isBannerEnabled) return;
  kReports.RequestLoad(kOnAdLoadRequested,
                       [] { Client().LoadBanner(clients::BannerSize::Adaptive, clients::BannerPosition::Bottom); });
}

void ZembrixIronSource::ShowBanner() {
  if (!std::exchange(_bannerShown, true)) Client().DisplayBanner();
  RefreshBackdrop();
}

void ZembrixIronSource::HideBanner() {
  if (std::exchange(_bannerShown, false)) Client().HideBanner();
  RefreshBackdrop();
}

void ZembrixIronSource::OnFocus(bool hasFocus) {
  _hasFocus = hasFocus;
  RefreshBackdrop();
}

void ZembrixIronSource::RefreshBackdrop() {
  const bool isVisible = _isBannerEnabled && _bannerShown && _hasFocus;
  if (isVisible) {
    _bannerNoScaledHeight = utilities::ScreenSizeUtils::DPToPixels(kBackdropDp);
    // Scales by the current screen height over the one stored in Init. With 150 pixels for the
    // strip, a start height of 2400 and a current one of 1200, the result is 150 * 1200 / 2400 =
    // 75.
    _bannerHeight = _bannerNoScaledHeight * static_cast<float>(Screen::PixelSize().y) / _screenResolutionHeight;
    // A canvas follows the resolution by itself.
    if (!_backdrop) _backdrop = AddBackdrop(GetObject(), _bannerNoScaledHeight);
  }
  // The strip is made on the first visible refresh and afterwards only switched on and off.
  if (_backdrop) _backdrop->SetActive(isVisible);
}

void ZembrixIronSource::OnBannerAdLoadedEvent(const AdInfo& ad) {
  kReports.Send(kOnAdLoadedEvent, kReports.Record(ad), "LOADED");
}

// Unlike the other formats, a banner that loads does not shorten the waits again.
void ZembrixIronSource::OnBannerAdLoadFailedEvent(const AdError& error) {
  // With gaps of 2, 4 and 8 seconds, the failures of a session wait 2, 4, 8, 8 and so on, even if
  // loads succeed in between.
  _bannerRetry.OnFailed();
  ZembrixSDK::SendSDKEvent(kOnAdLoadFailedEvent, kReports.Record(error));
  ZembrixSDK::SendSDKEvent(kOnAdLoadFailedEvent);
  kReports.SendErrorEvent(error);
}

void ZembrixIronSource::OnBannerAdClickedEvent(const AdInfo& ad) {
  kReports.Send(kOnAdClickedEvent, kReports.Record(ad), "CLICKED");
}

void ZembrixIronSource::OnBannerAdRevenuePaidEvent(const AdInfo& ad) {
  if (!ad.revenue) return;
  const ZembrixAdInfo record = kReports.Record(ad);
  ZembrixSDK::SendSDKEvent(ZembrixEvent::InternalAnalytics::kOnAdBannerStart, record);
  kReports.Send(kOnAdRevenuePaidEvent, record, "REVENUE_PAID_EVENT");
}

}  // namespace com::zembrix::sdk
