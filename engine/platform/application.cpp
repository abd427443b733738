/*
 * Runs the program from start-up to shutdown on one shared state. Run starts everything, then
 * alternates between handling events, running a frame and sleeping until the next is due; in the
 * background it only waits for events. Quitting just sets a flag, which PollEvents reports at the
 * top of the loop, so a frame that has begun is finished. Going to the background, losing the
 * display and shutting down all send their hooks first and save afterwards, so that what the hooks
 * wrote is saved too.
 */
#include "engine/platform/application.h"

#include <malloc.h>

#include <csignal>
#include <random>
#include <thread>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/frame.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen_layers.h"
#include "engine/platform/window.h"
#include "engine/platform/x11_connection.h"
#include "engine/render/font.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int kHighestFrameRate = 60;
constexpr int kBackgroundNapMilliseconds = 250;

// Start sets most of this anew. It leaves targetFrameRate and nextFrame as they were.
struct {
  Program program;
  std::filesystem::path dataFolder;
  std::filesystem::path resourcesFolder;
  std::optional<Window> window;
  Display display = Display::None;
  int targetFrameRate = kHighestFrameRate;
  bool hasFocus = true;
  bool isInBackground = false;
  bool isQuitting = false;
  std::chrono::steady_clock::time_point nextFrame;
} state;

void TuneProcess() {
#ifdef __GLIBC__
  // A software rasteriser frees and allocates megabytes every frame; handed back, they return as page faults.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  // 32 MiB is the most that glibc accepts here on 64-bit systems. Setting a threshold also stops
  // glibc from adjusting it by itself.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  // Each arena keeps what was freed in it, and the rasteriser's and the jobs' threads would otherwise hold one each.
  mallopt(M_ARENA_MAX, 2);
#endif
  // A closed socket or a file size limit should fail the one call, not end the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

// Goes through the whole list for one stage, so hooks of the same stage run in the order in which
// the program lists them.
void RunHooks(LoadStage stage) {
  for (const StartupHook& hook : state.program.hooks) {
    if (hook.stage == stage) Guarded(fmt::format("a start-up hook of {}", EnumName(stage)), hook.run);
  }
}

void BuildFirstScene() {
  if (!state.program.buildScene) return;
  // The root stays inactive while it is being filled and is switched on once the tree is complete.
  Object& root = Scene::Root().AddInactiveChild("Main");
  state.program.buildScene(root);
  root.SetActive(true);
}

void CloseWindow() {
  // Graphics stop while the window still exists. Without a window both lines do nothing.
  if (state.window) Graphics::Stop();
  state.window.reset();
}

void SetFocus(bool hasFocus) {
  // Minimising can report the loss of focus twice, as its own event and through SetBackground;
  // only a real change gets past this.
  if (std::exchange(state.hasFocus, hasFocus) == hasFocus) return;
  // A key or finger let go while another window has the focus may never be reported here, so
  // everything held is cancelled now.
  if (!hasFocus) Input::FeedCancelAll();
  Time::RefreshUnscaled();
  Scene::SendFocus(hasFocus);
}

void FinishSaving() {
  Preferences::SaveIfChanged();
  Files::Flush();
}

/// Without the display server the window cannot even be closed, so the game saves as a quit does and ends.
void LeaveWithoutDisplay(std::string_view display) {
  fmt::print(stderr, "{} lost its display {}: it saves what it can and ends\n", state.program.title, display);
  std::fflush(stderr);
  state.isQuitting = true;
  // Sends the loss of focus and the pause and saves once, unless the game was in the background
  // already. The second save below is for what the quit hooks write.
  Application::SetBackground(true);
  Scene::SendQuit();
  FinishSaving();
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Screen::FitToWindow(state.window->PixelSize());
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // Focus that arrives while still in the background is not passed on; SetBackground(false)
      // gives it later.
      return SetFocus(!state.isInBackground);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return Application::SetBackground(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return Application::SetBackground(false);
  }
}

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return Application::Quit();
    case SDL_APP_WILLENTERBACKGROUND:
      return Application::SetBackground(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return Application::SetBackground(false);
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window);
    default:
      // There is a window here, because PollEvents takes events only while one exists.
      return FeedInputEvent(event, *state.window);
  }
}

}  // namespace

int Application::Run(const Program& program, const LaunchOptions& options) {
  try {
    Start(program, options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{} cannot start: {}\n", program.title, error.what());
    return EXIT_FAILURE;
  }
  while (PollEvents()) {
    if (state.isInBackground) {
      // Given no event to fill in, SDL leaves the one that ended the wait in the queue for
      // PollEvents. Without any, the loop still comes round about four times a second.
      SDL_WaitEventTimeout(nullptr, kBackgroundNapMilliseconds);
      continue;
    }
    RunFrame(true);
    WaitForNextFrame();
  }
  Shutdown();
  return EXIT_SUCCESS;
}

// The order matters: the window comes before the graphics that draw to it, the data folder before
// the preferences, and the preferences before the first hook. A failure from the font check on
// takes down the scene and the window and is passed on to Run, which reports it.
void Application::Start(const Program& program, const LaunchOptions& options) {
  TuneProcess();
  state.program = program;
  state.display = options.display;
  state.hasFocus = true;
  state.isInBackground = state.isQuitting = false;
  state.resourcesFolder = options.resourcesFolder.empty() ? FindResourcesFolder() : options.resourcesFolder;
  // A given seed makes the random numbers repeatable; otherwise each run draws its own.
  Random() = Rng(options.seed ? *options.seed : std::random_device()());
  Time::UseClock(options.clock);
  ConnectScreenLayers();
  try {
    Font::Require();
    if (options.display != Display::None) {
      state.window.emplace(program.title, options.windowSize, options.display == Display::Offscreen);
    }
    // The display is checked first because SDL returns null without a video driver, and a
    // string_view cannot be made from null.
    if (options.display == Display::Window && std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
      OnX11ConnectionLost(LeaveWithoutDisplay);
    }
    // Without a window the requested size stands in for the screen, so layout works the same.
    Screen::FitToWindow(state.window ? state.window->PixelSize() : options.windowSize);
    if (state.window) Graphics::Start();

    state.dataFolder =
        options.dataFolder.empty() ? FindPlayerFolder(program.company, program.name) : options.dataFolder;
    Preferences::Load();
    RunHooks(LoadStage::SubsystemRegistration);
    RunHooks(LoadStage::AfterAssembliesLoaded);
    RunHooks(LoadStage::BeforeSplashScreen);
    RunHooks(LoadStage::BeforeSceneLoad);
    BuildFirstScene();
    RunHooks(LoadStage::AfterSceneLoad);
  } catch (...) {
    // The scene goes before the window, as in Shutdown.
    Scene::Clear();
    CloseWindow();
    throw;
  }
}

void Application::RunFrame(bool draw) {
  // Without a window the phases still run, with an empty action in place of drawing, and nothing
  // is presented.
  draw &= state.window.has_value();
  RunFramePhases(draw ? Action(Graphics::DrawFrame) : Action());
  Preferences::SaveIfChanged();
  if (draw) state.window->Present();
}

// At 50 frames a second deadlines lie 20 ms apart. After one at 100 ms the next is at 120, even if
// the thread woke at 103; if the frame lasts until 130, the deadline becomes 130 and there is no
// sleep. The first deadline starts from the clock's zero and so becomes the present.
void Application::WaitForNextFrame() {
  using namespace std::chrono;
  // Deadlines follow each other, so oversleeping does not add up; after a slow frame there is no catching up.
  state.nextFrame = std::max(state.nextFrame + nanoseconds(1s) / state.targetFrameRate, steady_clock::now());
  std::this_thread::sleep_until(state.nextFrame);
}

bool Application::PollEvents() {
  // Empties the queue even after a quit event. Without a window nothing is polled, and only a call
  // to Quit ends the loop.
  for (SDL_Event event; state.window && SDL_PollEvent(&event);) HandleEvent(event);
  return !state.isQuitting;
}

void Application::SetBackground(bool isInBackground) {
  if (std::exchange(state.isInBackground, isInBackground) == isInBackground) return;
  Time::RefreshUnscaled();
  // Coming back also gives the focus back, without waiting for an event of its own.
  SetFocus(!isInBackground);
  Scene::SendPause(isInBackground);
  // A system may end a background app without further notice, so this can be the last chance to
  // save.
  if (isInBackground) FinishSaving();
}

void Application::Shutdown() {
  state.isQuitting = true;
  // Sends the pause before the quit, as when the game is put away; if it is in the background
  // already, this does nothing.
  SetBackground(true);
  Scene::SendQuit();
  FinishSaving();
  // Destruction hooks still run with the window and graphics in place.
  Scene::Clear();
  FinishSaving();  // what destruction hooks wrote
  CloseWindow();
}

void Application::Quit() { state.isQuitting = true; }
bool Application::IsQuitting() { return state.isQuitting; }

// Anything from 1 to 60 is taken as it is: 30 stays 30, 144 becomes 60, and 0 or a negative number
// means the highest rate.
void Application::SetTargetFrameRate(int framesPerSecond) {
  state.targetFrameRate = framesPerSecond > 0 ? std::min(framesPerSecond, kHighestFrameRate) : kHighestFrameRate;
}
int Application::TargetFrameRate() { return state.targetFrameRate; }

const Program& Application::GetProgram() { return state.program; }
Display Application::GetDisplay() { return state.display; }
const std::filesystem::path& Application::DataFolder() { return state.dataFolder; }
const std::filesystem::path& Application::ResourcesFolder() { return state.resourcesFolder; }

}  // namespace engine
