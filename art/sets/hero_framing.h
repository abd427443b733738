// Keeps a set's hero object between the HUD and the tool tray on every shape of screen.
#pragma once

#include "art/sets/stage.h"

namespace art {

/// Where a camera looking along `_view` stands so that a ball round the hero fills the band of the screen that the HUD
/// and the tray leave free, up to a share of the screen's width.
struct Framing {
  // Points are in the camera's parent's space.
  Viewpoint _view;  ///< At rest, as it is framed at 9:16 apart from its range.
  engine::Vec3 _hero{0};
  float _heroRadius = 1;
  /// For a hero taller or flatter than it is wide, which then fills the band as a box does: half its height on the
  /// screen, in metres at the hero. 0 takes the radius.
  float _heroHalfHeight = 0;
  float _clearTop = 400;     ///< Screen units (1080 across) left free at the top: buttons, pills and title.
  float _clearBottom = 430;  ///< And at the bottom: the banner and the tool tray.
  float _widthShare = .85f;  ///< The hero's width is at most this share of the screen's.
  /// Where the hero sits in the band when it has room to spare: 0 at its foot, so that a tall screen shows more of what
  /// stands behind the hero than of the floor; .5 in its middle.
  float _heightInBand = .05f;

  /// Where the camera stands for a screen of that height, in the parent's space.
  engine::Vec3 EyeFor(float screenHeight) const;
};

/// Keeps its camera framed: put it on the camera, whose parent may turn (a lean), since only the local position is set,
/// every frame.
class HeroFraming : public engine::Component, public Framing {
 private:
  void OnCreate() override { Place(); }
  void OnFrame() override { Place(); }
  void Place();
};

/// A camera on a pivot named "CameraPivot" at the view's target, kept framed on a ball round `hero` (in the world) of
/// that radius. Tune the framing's other fields on the result.
HeroFraming& AddFramedCamera(engine::Object& parent, const Viewpoint& view, engine::Vec3 hero, float heroRadius);

}  // namespace art
