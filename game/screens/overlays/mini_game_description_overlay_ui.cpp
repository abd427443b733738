#include "game/screens/overlays/mini_game_description_overlay_ui.h"

#include "engine/ui/alert.h"
#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/loading/loading_screen_controller.h"
#include "game/core/rate_us/android_rate_us.h"
#include "game/screens/overlays/hide_under_chest_room.h"
#include "game/screens/ui_manager.h"

namespace UI::Overlays {

using Managers::LevelManager;

void MiniGameDescriptionOverlayUI::OnInitialize() {
  _instance = this;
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
  _descriptionText->_text = text;
  _showing.Stop();
  _showing = StartRoutine(ShowWhenUncovered());
}

bool MiniGameDescriptionOverlayUI::IsLevelCovered() {
  return engine::ui::Alert::IsShowing() || LoadingScreenController::IsShowing() ||
         GameManager::UIManager().IsOverlayOpen(AndroidRateUs::kType);
}

engine::Routine MiniGameDescriptionOverlayUI::ShowWhenUncovered() {
  co_await engine::wait::Until([] { return !IsLevelCovered(); });
  _animator->SetTrigger("Show");
}

void MiniGameDescriptionOverlayUI::RestartDescription() {
  if (_instance && !_isAlreadyFinished) _instance->ShowSessionDescription();
}

void MiniGameDescriptionOverlayUI::ShowSessionDescription() {
  ShowDescription(LevelManager::Session().GameDescription());
}

}  // namespace UI::Overlays
