/*
 * Assembles the description that the engine runs: name, version, start-up hooks and scene builder.
 * MakeProgram first writes the catalogue's settings and then moves the catalogue into the scene
 * builder, so the settings and the scene come from the same records.
 */
#include "app/program.h"

#include "app/catalogue.h"
#include "app/game_services.h"
#include "app/main_scene.h"
#include "debug/start_up.h"
#include "game/core/config/rc_client_setup.h"
#include "sdk/core/anr_detector.h"
#include "sdk/core/project_git_status.h"
#include "sdk/core/rating_system.h"
#include "sdk/core/session_tracking.h"
#include "sdk/core/user_data.h"
#include "sdk/core/utilities/touch_tracking_utility.h"
#include "sdk/core/zembrix_runtime.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/start_up.h"

using namespace engine;

namespace app {
namespace {

/// Everything that starts by itself. Within a stage, hooks run in this order.
std::vector<StartupHook> StartupHooks() {
  using enum LoadStage;
  std::vector<StartupHook> hooks{
      {AfterAssembliesLoaded, sdk::ZembrixSDK::Init},
      {AfterAssembliesLoaded, UserData::Init},
      {AfterAssembliesLoaded, sdk::ZembrixSessionTracking::RegisterSessionHandling},

      {BeforeSceneLoad, sdk::ZembrixRuntime::Initialize},
      {BeforeSceneLoad, sdk::ZembrixCoroutineRunner::Init},
      {BeforeSceneLoad, sdk::ZembrixBackgroundTracking::Initialize},
      {BeforeSceneLoad, sdk::RatingSystem::RatingSystemInit},
      {BeforeSceneLoad, sdk::ProjectGitStatus::TEST},
      {BeforeSceneLoad, com::zembrix::anrdetector::ANRDetector::Init},
      {BeforeSceneLoad, RemoteSettings::RCClientSetup::OnInit},
      {BeforeSceneLoad, ConnectServices},

      {AfterSceneLoad, sdk::utilities::instanced::TouchTrackingUtility::Initialize},
  };
  // Appended after the list above, so within a stage these hooks run after the ones named there,
  // ConnectServices included; the debug console's come last.
  std::ranges::copy(sdk::ServiceStartupHooks(), std::back_inserter(hooks));
  std::ranges::copy(debug::ConsoleStartupHooks(), std::back_inserter(hooks));
  return hooks;
}

}  // namespace

Program MakeProgram(Managers::Catalogue catalogue) {
  ConfigureFrom(catalogue);  // before start-up, which remote configuration may overrule
  // The scene builder is called after this function has returned, so it owns the catalogue. The
  // catalogue is moved into it here, so code that still needs to read the parameter belongs above.
  return {.company = "zembrix",
          .name = "glimwash",
          .title = "Glimwash",
          .version = GLIMWASH_VERSION,
          .hooks = StartupHooks(),
          .buildScene = [catalogue = std::move(catalogue)](Object& root) { BuildMainScene(root, catalogue); }};
}

}  // namespace app
