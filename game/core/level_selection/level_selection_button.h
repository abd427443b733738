#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace com::zembrix::levelselection {

/// One thumbnail. It is locked until told otherwise; its first child has the animator.
class LevelSelectionButton : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<engine::ui::Image> _image;
  engine::Ref<engine::ui::Rect> _rectTransform;
  engine::Ref<engine::ui::Image> _stroke;
  engine::Color _strokeColor;  ///< Once unlocked.

  engine::Event<int> OnLevelSelectionButtonClicked;

  engine::ui::Rect& RectTransform() const { return *_rectTransform; }
  engine::ui::Button& Button() const { return *_button; }
  void SetButton(engine::ui::Button& button) { _button = button; }
  void SetLevelID(int levelID) { _levelID = levelID; }
  /// Shows the picture in a coloured frame.
  void SetSprite(engine::ui::SpritePtr sprite) {
    _image->_sprite = std::move(sprite);
    _image->GetObject().SetActive(true);
    _stroke->_color = _strokeColor;
  }

 private:
  void OnCreate() override {
    _button->Clicked.Add(this, [this] { OnLevelSelectionButtonClicked(_levelID); });
  }

  int _levelID = 0;
};

}  // namespace com::zembrix::levelselection
