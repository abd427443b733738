#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace com::zembrix::levelselection {

/// One thumbnail, locked until told otherwise. Its first child has the animator.
class LevelSelectionButton : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<engine::ui::Image> _image;
  engine::Ref<engine::ui::Rect> _rectTransform;
  engine::Ref<engine::ui::Image> _stroke;
  engine::Color _strokeColor;  ///< Once unlocked.
  engine::Ref<engine::Object> _lock;
  engine::Ref<engine::ui::Text> _number;  ///< Hidden, with its parent, until there is one.

  engine::Event<int> OnLevelSelectionButtonClicked;

  engine::ui::Rect& RectTransform() const { return *_rectTransform; }
  engine::ui::Button& Button() const { return *_button; }
  void SetButton(engine::ui::Button& button) { _button = button; }
  int LevelID() const { return _levelID; }
  void SetLevelID(int levelID) { _levelID = levelID; }

  bool IsUnlocked() const { return _button->_isInteractable; }
  bool HasPicture() const { return _image->_sprite != nullptr; }
  /// Takes the lock away and colours the frame, even if the picture is still to come.
  void SetSprite(engine::ui::SpritePtr sprite);
  void SetNumber(int number);

 private:
  void OnCreate() override;

  int _levelID = 0;
};

}  // namespace com::zembrix::levelselection
