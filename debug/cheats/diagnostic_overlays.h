// Frame-rate and game-name read-outs for testers, drawn over the game.
#pragma once

#include <string>

#include "engine/ui/immediate_gui.h"
#include "engine/ui/text.h"

namespace Utilities {

/// Frame time, rate, 3D resolution, resolution ratio and build, in red lines at the top left. A device that runs it
/// slowly at first takes the lowest quality.
class FPSDisplay : public engine::ui::ImmediateGui {
 public:
  static constexpr float kQualityCheckSeconds = 8;  ///< Of game time, from the first frame.
  static constexpr float kLeastFrameRate = 23;      ///< Below it then, the lowest quality.

  std::string _buildNote = "T1_32_2";

  /// "20.0 ms (50 fps)".
  static std::string FrameLine(float smoothedSeconds);
  float SmoothedFrameSeconds() const { return _deltaTime; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;
  /// Once, from the first frame: the rate last shown after the check's seconds decides.
  engine::Routine Android_AutoChooseQualityLevel();

  float _deltaTime = 0;
  float _fps = 0;
  std::string _testName;
};

/// The running level's mini-game and level, on the frame-time line's height.
class GameNameGuiDisplay : public engine::ui::ImmediateGui {
 private:
  void OnGui() override;
};

/// Draws one or more lines of red text from the top left, the way both read-outs do.
void DrawReadOutLabel(const std::string& text);

}  // namespace Utilities

/// A frame-rate figure on a text of the same object, every half second.
class FPSDisplay : public engine::Component {
 public:
  float updateInterval = .5f;  ///< In seconds.
  bool showMedian = false;
  float medianLearnrate = .05f;

  float CurrentFPS() const { return currentFPS; }
  float FPSMedian() const { return median; }
  float FPSAverage() const { return average; }
  void ResetMedianAndAverage() { median = average = 0; }

 private:
  void OnStart() override;
  void OnFrame() override;

  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float currentFPS = 0;
  float median = 0;
  float average = 0;
  engine::Ref<engine::ui::Text> uguiText;
};
