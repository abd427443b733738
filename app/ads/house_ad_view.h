#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/clients/local/house_ad_presenter.h"

namespace app {

/// The placeholder ads, in the game's skin.
class HouseAdView : public engine::Component, public com::zembrix::sdk::clients::HouseAdPresenter {
 public:
  using HouseAd = com::zembrix::sdk::clients::HouseAd;

  void SetBannerVisible(bool isVisible) override;
  void Open(HouseAd ad) override;
  void ShowCountdown(float secondsLeft, float totalSeconds) override;
  void Close() override;

 private:
  engine::Object& BuildBanner();
  void BuildRewardStatus(engine::Object& page);

  engine::Ref<engine::Object> _banner;
  engine::Ref<engine::Object> _page;
  engine::Ref<engine::Object> _whenOver;  // pops up at the end of the countdown
  // Only in a video.
  engine::Ref<engine::Object> _earlyClose;
  engine::Ref<engine::ui::Text> _status;
  engine::Ref<engine::ui::Image> _progress;
};

}  // namespace app
