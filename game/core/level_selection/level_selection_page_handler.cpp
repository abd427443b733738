/*
 * Runs the page's opening and closing and announces both, so that the thumbnails can animate along
 * with it.
 */
#include "game/core/level_selection/level_selection_page_handler.h"

namespace com::zembrix::levelselection {

void LevelSelectionPageHandler::OnCreate() {
  _openButton->Clicked.Add(this, &LevelSelectionPageHandler::OpenLevelSelectionPage);
  _closeButton->Clicked.Add(this, &LevelSelectionPageHandler::BackButtonClicked);
}

void LevelSelectionPageHandler::OpenLevelSelectionPage() {
  // The page's animator sits on this object, so it is made active before its state is played.
  _levelSelectionPage->SetActive(true);
  _levelSelectionPageAnimator->Play(kPageEnter);
  _openButton->GetObject().SetActive(false);
  LevelSelectionPageOpened();
}

void LevelSelectionPageHandler::BackButtonClicked() {
  LevelSelectionBackClicked();
  // Done here and not in CloseLevelSelectionPage, which also runs after a level was chosen.
  _openButton->GetObject().SetActive(true);
  CloseLevelSelectionPage();
}

void LevelSelectionPageHandler::CloseLevelSelectionPage() {
  // The page stays active for now; the exit clip deactivates it at its end.
  _levelSelectionPageAnimator->Play(kPageExit);
  LevelSelectionPageClosed();
}

void LevelSelectionAnimHandler::Show(bool isShown) {
  for (const auto& graphic : {_dBg, _fadeTop, _fadeBot, _scrollView, _viewPort}) graphic->SetEnabled(isShown);
}

}  // namespace com::zembrix::levelselection
