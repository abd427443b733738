#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

/// Stretches a sprite over its rectangle, or fills that with its colour when it has none.
class Image : public Graphic {
 public:
  enum class Fill { Whole, LeftToRight, BottomToTop, Clockwise };

  explicit Image(SpritePtr sprite = nullptr) : _sprite(std::move(sprite)) {}

  // Set by the scene.
  SpritePtr _sprite;
  bool _keepsAspect = false;
  Fill _fill = Fill::Whole;
  float _fillAmount = 1;

  void Draw(Brush& brush, const Area& area) const override;
};

/// A child that shows `sprite`. An unstretched place without a size takes the sprite's.
Image& AddImage(Object& parent, std::string name, SpritePtr sprite, Place place = {});
Image& AddColor(Object& parent, std::string name, Color color, const Place& place = kFill);

}  // namespace engine::ui
