#pragma once

namespace engine {

/// Input and drawing lie below the UI and the colliders, and so learn from the application what lies over the 3D
/// scene: a press reaches the UI first and then the nearest collider of the topmost camera, and the UI is drawn over
/// the cameras, with the particles under its canvases.
void ConnectScreenLayers();

}  // namespace engine
