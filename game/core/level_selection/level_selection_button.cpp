/*
 * Connects a thumbnail's click to its event and switches its look from locked to unlocked, with or
 * without a picture.
 */
#include "game/core/level_selection/level_selection_button.h"

namespace com::zembrix::levelselection {

void LevelSelectionButton::OnCreate() {
  // The ID is read at the click, so one set after this point still counts.
  _button->Clicked.Add(this, [this] { OnLevelSelectionButtonClicked(_levelID); });
}

void LevelSelectionButton::SetSprite(engine::ui::SpritePtr sprite) {
  _image->_sprite = std::move(sprite);
  _image->GetObject().SetActive(HasPicture());
  _stroke->_color = _strokeColor;
  _lock->SetActive(false);
}

void LevelSelectionButton::SetNumber(int number) {
  _number->_text = std::to_string(number);
  _number->GetObject().Parent()->SetActive(true);
}

}  // namespace com::zembrix::levelselection
