/*
 * Sorts the device by its exact window size into a class and gives the camera that class's
 * position and field of view, once, on creation.
 */
#include "game/core/screen_fitting/screen_ratio_fixer.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"

using namespace engine;
using enum IphoneAspectRatios;

namespace {

struct Resolution {
  int H;
  int W;

  bool operator==(const Resolution&) const = default;
};

constexpr std::pair<Resolution, IphoneAspectRatios> kDevices[] = {
    {{1920, 1080}, Default},          {{2436, 1125}, IphoneXXsXrXsMax}, {{1792, 828}, IphoneXXsXrXsMax},
    {{2688, 1242}, IphoneXXsXrXsMax}, {{2048, 1536}, AllIpads},         {{2732, 2048}, AllIpads},
    {{2234, 1668}, AllIpads}};

IphoneAspectRatios ClassOf(IVec2 pixels) {
  for (const auto& [resolution, aspectClass] : kDevices) {
    // Height is compared first, so the table holds upright screens. A window of 1125 by 2436
    // matches, while a turned or unlisted one falls to Default.
    if (resolution == Resolution{pixels.y, pixels.x}) return aspectClass;
  }
  return Default;
}

}  // namespace

void ScreenRatioFixer::OnCreate() {
  const Ref<Camera> camera = GetObject().Get<Camera>();
  // Tries the device's own class, then Default. If neither has a record, the camera stays as the
  // scene placed it.
  for (const IphoneAspectRatios aspectClass : {ClassOf(Screen::WindowPixelSize()), Default}) {
    const auto record = std::ranges::find(DeviceScreenConfigures, aspectClass, &DeviceScreenConfigure::Devices);
    if (record == DeviceScreenConfigures.end()) continue;
    GetObject().SetPosition(record->CameraPosition);
    camera->_fieldOfView = record->FieldOfView;
    return;
  }
}
