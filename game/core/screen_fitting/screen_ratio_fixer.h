#pragma once

#include <vector>

#include "engine/scene/component.h"

enum class IphoneAspectRatios { Default, IphoneXXsXrXsMax, AllIpads };

/// Places the camera on its object, and sets its field of view, by the class of the device's screen.
class ScreenRatioFixer : public engine::Component {
 public:
  struct DeviceScreenConfigure {
    IphoneAspectRatios Devices = IphoneAspectRatios::Default;
    engine::Vec3 CameraPosition{0};
    float FieldOfView = 32;
  };

  /// Set by the scene: at most one for each class. The default one serves every class that has none.
  std::vector<DeviceScreenConfigure> DeviceScreenConfigures;

 private:
  void OnCreate() override;
};
