// How a pushed tool answers the hand: it leans with its motion, wobbles as it goes and squashes while pressed.
#pragma once

#include <functional>

#include "engine/scene/component.h"

/// Put it on the moving tool; it poses `_model`, a child that holds the tool's look.
class ToolFeel : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _model;
  std::function<bool()> _isPressed;  ///< Whether the finger is down on the tool.
  engine::Vec3 _across{1, 0, 0};     ///< World directions of the model's own x and z along the surface.
  engine::Vec3 _along{0, 0, 1};
  float _lift = .05f;    ///< World units that the model rises when let go.
  float _squash = .16f;  ///< The share of its height lost while pressed.

 private:
  void OnEnable() override { _last = GetObject().Position(); }
  void OnAfterFrame() override;

  engine::Vec3 _last{0};
  engine::Vec2 _lean{0};
  float _press = 0;
  float _wobble = 0;
};
