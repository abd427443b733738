#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {

/// The stages of start-up, in order.
enum class LoadStage {
  SubsystemRegistration,
  AfterAssembliesLoaded,
  BeforeSplashScreen,
  BeforeSceneLoad,
  AfterSceneLoad
};

struct StartupHook {
  LoadStage stage;
  std::function<void()> run;
};

/// What the engine runs.
struct Program {
  std::string company;
  std::string name;  ///< With `company`, names the player's data folder.
  std::string title;
  std::string version;
  /// Within a stage they run in this order, each behind an error barrier.
  std::vector<StartupHook> hooks;
  /// Builds the first scene under an inactive root, which is then switched on.
  std::function<void(Object& root)> buildScene;
};

enum class Display {
  Window,
  Offscreen,  ///< Draws, with no display server.
  None,       ///< No GPU at all.
};

/// How to run it. The defaults are the player's; tests and tools change them.
struct LaunchOptions {
  Display display = Display::Window;
  IVec2 windowSize{540, 960};
  std::filesystem::path dataFolder;       ///< Empty means the player's own.
  std::filesystem::path resourcesFolder;  ///< Empty means the one that came with the program.
  std::optional<uint64_t> seed;
  const Clock* clock = nullptr;  ///< Null means the system's. Must outlive the run.
};

/// The process's one run of a program. Main thread only.
class Application {
 public:
  /// The whole life of the game: start, frames until the window closes, shutdown. Returns the exit code; what kept it
  /// from starting is printed as one line.
  static int Run(const Program& program, const LaunchOptions& options = {});

  // The same in pieces, for tests and tools.

  /// Throws `std::runtime_error` when there is no display, no OpenGL ES 3.0 or no font.
  static void Start(const Program& program, const LaunchOptions& options);
  /// One frame, as long as the clock says. The game runs the same with and without drawing.
  static void RunFrame(bool draw);
  /// Sleeps for what is left of the frame at the target rate, in real time.
  static void WaitForNextFrame();
  /// Takes in the window's events. False once it has been closed or `Quit` was called.
  static bool PollEvents();
  /// As minimising and restoring the window do: focus and pause callbacks; going away also waits for pending saves.
  static void SetBackground(bool isInBackground);
  /// Pauses, quits, waits for pending saves and destroys the scene.
  static void Shutdown();

  /// Ends the run after this frame.
  static void Quit();
  static bool IsQuitting();
  /// At most 60, since some rules count frames.
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();

  static const Program& GetProgram();
  static Display GetDisplay();
  static const std::filesystem::path& DataFolder();
  static const std::filesystem::path& ResourcesFolder();
};

}  // namespace engine
