/*
 * Shows the completed or the selected level, then moves on at a tap or after a delay. Both go
 * through OnNextLevelClicked, which starts the closing clip, and that clip's "ClosingFinished"
 * event closes the popup.
 */
#include "game/screens/popups/level_end_popup_ui.h"

#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/level_selection/level_selection_manager.h"
#include "game/screens/ui_manager.h"

namespace UI::Popups {

using com::zembrix::levelselection::LevelSelectionManager;

namespace {

constexpr float kSecondsBeforeAdvancing = 1;

}  // namespace

void LevelEndPopupUI::OnCreate() {
  _eventTriggerDetector->AnimEventOccured.Add(this, &LevelEndPopupUI::OnAnimEventOccured);
}

void LevelEndPopupUI::OnBeforeOpen(const std::any&) {
  // Reads and clears the flag in one step, so the next opening says "COMPLETED" again unless
  // another level has been selected.
  const bool isSelected = std::exchange(LevelSelectionManager::IsLevelSelected, false);
  // The index counts from 0: index 4 is shown as "Level 5".
  const int levelNumber = Managers::LevelManager::Session().CurrentLevelIndex() + 1;
  _levelText->_text = isSelected ? "Level" : fmt::format("Level {0}", levelNumber);
  _levelStatusText->_text = isSelected ? "Selected" : "COMPLETED";
  OnLevelEndPopUpOpen();
}

void LevelEndPopupUI::OnAfterOpen(const std::any& parameters) {
  _clickEnabled = true;
  // Opened by hand, without a result, it shows no win.
  const auto* result = std::any_cast<Managers::LevelResult>(&parameters);
  if (!result || !(*result)[0]) return;
  LevelSelectionManager::SetActivateSelectionButton(false);
  GameManager::UIManager().ShowTransition(Transition::Enums::TransitionParticleTypes::HeavenParticles);
}

void LevelEndPopupUI::OnAfterClose() {
  _advanceDelay.Cancel(false);  // or it could cut the next opening short
  OnLevelEndPopUpClose();
}

void LevelEndPopupUI::OnAnimEventOccured(std::string_view name) {
  if (name == "OpeningFinished") _advanceDelay = After(kSecondsBeforeAdvancing, [this] { OnNextLevelClicked(); });
  if (name == "ClosingFinished") GameManager::UIManager().CloseCurrentPopup();
}

void LevelEndPopupUI::OnNextLevelClicked() {
  // The tap and the delay may both arrive: the first one clears the flag, and the second returns
  // here.
  if (!std::exchange(_clickEnabled, false)) return;
  _levelEndAnimator->SetTrigger("End");
  NextLevelClicked();
}

void InnerPopupParticleHandler::OnEnable() { GetObject().SetParent(_root->Parent()); }

}  // namespace UI::Popups
