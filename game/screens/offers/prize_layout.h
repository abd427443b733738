#pragma once

#include "game/screens/scene_helpers.h"

namespace UI {

/// What every popup that offers something for a video looks like: a ribbon, the prize in a sunburst, a caption, a video
/// button and a way to decline.
class PrizeLayout {
 public:
  /// When the way to decline has come in.
  static constexpr float kOpeningSeconds = .8f;

  struct Texts {
    std::string title;
    std::string caption;
    std::string accept;
  };

  PrizeLayout(engine::Object& parent, Texts texts);

  /// Shows a picture as the prize. Returns an object to animate, inside which it hovers.
  engine::Object& AddPicture(std::string name, engine::ui::SpritePtr sprite) const;

  engine::Clip Opening() const;
  engine::Clip Closing() const;
  /// Clears the buttons away and throws confetti at `burstTime`, and has closed at `seconds`.
  engine::Clip Celebration(float burstTime, float seconds) const;

  art::Dialog dialog;
  engine::Object& sunburst;
  engine::Object& prize;
  engine::Object& confetti;
  engine::Object& choices;  ///< The caption and both buttons.
  engine::ui::Button& accept;
  engine::ui::Button& decline;
};

engine::ui::SpritePtr GiftIcon();

}  // namespace UI
