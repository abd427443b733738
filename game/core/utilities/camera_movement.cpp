/*
 * Eases the camera to a size that grows with the number of opened tiles and the screen's aspect.
 */
#include "game/core/utilities/camera_movement.h"

#include "engine/core/screen.h"

using namespace engine;

void CameraMovement::ChangeSize(float openedTileCount) {
  constexpr float kNearestSize = 7, kFarthestSize = 15, kTilesAcross = 5, kSeconds = .2f;
  const float aspect = Screen::Width() / Screen::Height();
  // At aspect .5, five tiles give a share of .5 and a size of 11.
  const float size = Lerp(kNearestSize, kFarthestSize, aspect * openedTileCount / kTilesAcross);
  tween::Value(*this, _camera->_orthographicSize, size, kSeconds,
               [this](float value) { _camera->_orthographicSize = value; });
}
