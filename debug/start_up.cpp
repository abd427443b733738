/*
 * Ties the in-game console into the game through start-up hooks and a branch of debug objects in
 * the scene. One hook restores the ad-mediation debug state and the other configures and starts
 * the console. The read-outs are built inactive and wait for the console's permission.
 */
#include "debug/start_up.h"

#include "debug/cheats/cheat_panels.h"
#include "debug/cheats/diagnostic_overlays.h"
#include "debug/console/in_game_console.h"
#include "debug/sdk/debugging.h"
#include "game/screens/hud/hud_layout.h"
#include "sdk/clients/clients.h"
#include "sdk/core/zembrix_sdk.h"

namespace debug {

using namespace engine;
using com::Zembrix::InGameConsole::InGameConsole;

namespace {

/// Asks the attribution client once it has started, since only then does it hold the id.
void AskForAdvertisingId(std::function<void(const std::string&)> done) {
  using namespace com::zembrix::sdk;
  // The callback is moved into a closure of its own, so it is still there when the event comes
  // after this function has returned.
  auto ask = [done = std::move(done)] { clients::Installed().attribution->RequestAdvertisingId(done); };
  ZembrixSDK::DoIfOrWhenOccured(ZembrixEvent::InternalAppTracking::kAppTrackerInitialized, &Tracked::Process(),
                                [ask, asked = std::make_shared<bool>(false)] {
                                  // The flag is shared between copies of the closure, so the first
                                  // event sends the request and a repeated one does nothing.
                                  if (!std::exchange(*asked, true)) ask();
                                });
}

void StartConsole() {
  // The id source and the corner limit are both set before the console is initialized.
  InGameConsole::SetAdvertisingIdSource(AskForAdvertisingId);
  com::Zembrix::InGameConsole::InGameConsoleViewManager::KeepCornerWithin(UI::hud_layout::FreeCornerSide());
  InGameConsole::InGameConsoleInit();
}

/// Shows the read-outs once the console has let this device in.
class ShowWhenPermitted : public Component {
 public:
  Ref<Object> _target;

 private:
  void OnCreate() override {
    if (InGameConsole::IsPermitted()) return Show();
    InGameConsole::Permitted.Add(this, &ShowWhenPermitted::Show);
  }
  void Show() {
    if (_target) _target->SetActive(true);
  }
};

}  // namespace

std::vector<StartupHook> ConsoleStartupHooks() {
  using enum LoadStage;
  return {{AfterAssembliesLoaded, com::zembrix::sdk::Internal::Debugging::HandleMediationDebug},
          {AfterSceneLoad, StartConsole}};
}

void AddDebugTools(Object& root) {
  Object& tools = root.AddChild("~DebugTools");
  AddCheatPanels(tools);
  // ShowWhenPermitted sits on the parent and not on this child, because it has to run while the
  // child is inactive.
  Object& readOuts = tools.AddInactiveChild("~ReadOuts");
  readOuts.Add<Utilities::FPSDisplay>();
  readOuts.Add<Utilities::GameNameGuiDisplay>();
  tools.Add<ShowWhenPermitted>()._target = readOuts;
}

}  // namespace debug
