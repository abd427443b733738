#include "game/screens/overlays/mini_game_description_overlay_ui.h"

#include "engine/ui/alert.h"
#include "engine/ui/rect.h"
#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/loading/loading_screen_controller.h"
#include "game/core/rate_us/android_rate_us.h"
#include "game/screens/overlays/hide_under_chest_room.h"
#include "game/screens/ui_manager.h"
#include "sdk/core/zembrix_sdk.h"

namespace UI::Overlays {

using Managers::LevelManager;

namespace {

/// Below this share of its full size a one-line title is hard to read at a glance, and it takes two lines instead.
constexpr float kLeastOneLineShare = .8f;

/// Broken at the space nearest its middle, into two lines of about one length.
std::string InTwoLines(std::string title) {
  const auto offMiddle = [&](size_t at) {
    return std::abs(2 * static_cast<long>(at) - static_cast<long>(title.size()));
  };
  size_t best = std::string::npos;
  for (size_t space = title.find(' '); space != std::string::npos; space = title.find(' ', space + 1)) {
    if (best == std::string::npos || offMiddle(space) < offMiddle(best)) best = space;
  }
  if (best != std::string::npos) title[best] = '\n';
  return title;
}

/// One line, in smaller type if need be, where that still reads at a glance; else two lines.
void ShowTitle(engine::ui::Text& line, const std::string& title) {
  line._text = title;
  const float room = line.GetObject().Get<engine::ui::Rect>()->Size().x;
  if (line.PreferredSize().x * kLeastOneLineShare > room) line._text = InTwoLines(title);
}

}  // namespace

void MiniGameDescriptionOverlayUI::OnInitialize() {
  _instance = this;
  ListenToAds();
  HideUnderChestRoom(*this, _maskableGraphics);
  if (GameConfig::IsDescriptionsActive()) GameManager::UIManager().OpenOverlay(_type);
}

void MiniGameDescriptionOverlayUI::OnBeforeOpen(const std::any&) {
  LevelManager::LevelSessionStarted.Add(this, &MiniGameDescriptionOverlayUI::ShowSessionDescription);
}

void MiniGameDescriptionOverlayUI::OnBeforeClose() { LevelManager::LevelSessionStarted.RemoveAll(this); }

void MiniGameDescriptionOverlayUI::ShowDescription(const std::string& text) {
  if (!GameConfig::IsDescriptionsActive() || text.empty()) return;
  _isAlreadyFinished = false;
  GameManager::UIManager().OpenOverlay(_type);
  ShowTitle(*_descriptionText, text);
  _showing.Stop();
  _showing = StartRoutine(ShowWhenUncovered());
}

void MiniGameDescriptionOverlayUI::ListenToAds() {
  namespace Ads = sdk::ZembrixEvent::Advertisement;
  // Sent without a payload, these reach plain listeners only.
  for (const std::string_view shown :
       {Ads::Interstitial::kOnJustBeforeAdStartEvent, Ads::Rewarded::kOnJustBeforeAdStartEvent}) {
    sdk::ZembrixSDK::AddListener(shown, this, [] { _isAdShowing = true; });
  }
  for (const std::string_view gone : {Ads::Interstitial::kOnAdHiddenEvent, Ads::Interstitial::kOnAdDisplayFailedEvent,
                                      Ads::Rewarded::kOnAdHiddenEvent, Ads::Rewarded::kOnAdDisplayFailedEvent}) {
    sdk::ZembrixSDK::AddListener(gone, this, [](const sdk::Value&) { _isAdShowing = false; });
  }
}

bool MiniGameDescriptionOverlayUI::IsLevelCovered() {
  return _isAdShowing || engine::ui::Alert::IsShowing() || LoadingScreenController::IsShowing() ||
         GameManager::UIManager().IsOverlayOpen(AndroidRateUs::kType);
}

// The words wait for what covers the level, and start again once it has gone.
engine::Routine MiniGameDescriptionOverlayUI::ShowWhenUncovered() {
  while (!_isAlreadyFinished) {
    co_await engine::wait::Until([] { return !IsLevelCovered(); });
    _animator->SetTrigger("Show");
    co_await engine::wait::Until([] { return _isAlreadyFinished || IsLevelCovered(); });
  }
}

void MiniGameDescriptionOverlayUI::RestartDescription() {
  if (_instance && !_isAlreadyFinished) _instance->ShowSessionDescription();
}

void MiniGameDescriptionOverlayUI::ShowSessionDescription() {
  ShowDescription(LevelManager::Session().GameDescription());
}

}  // namespace UI::Overlays
