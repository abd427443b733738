/*
 * Brings the game to each of the console's views by admitting the device, reaching a level, then
 * tapping the console's controls or calling its debugging functions. Each function ends with a
 * wait that lets the view settle.
 */
#include "tools/playtest/console_screens.h"

#include "debug/cheats/cheat_panels.h"
#include "debug/console/in_game_console.h"
#include "debug/sdk/debugging.h"
#include "engine/core/log.h"
#include "tools/playtest/prompts.h"

namespace playtest {

using com::Zembrix::InGameConsole::InGameConsole;
using com::zembrix::sdk::Internal::Debugging;

namespace {

constexpr double kSettleSeconds = 1.5;

/// Lets the device in before the gate answers, and reaches a level.
void AdmitAndPlay(Driver& driver) {
  InGameConsole::Admit();
  ReachPlay(driver);
  driver.Wait(kSettleSeconds);
}

// The number of taps selects the panel: one for the logs, two for the commands. The pause lets
// each switch take effect before the next tap.
void SwitchPanels(Driver& driver, int taps) {
  for (int i = 0; i < taps; ++i) {
    TapControl(driver, "~_switchingButton");
    driver.Wait(.3);
  }
}

}  // namespace

void OpenConsoleLogs(Driver& driver) {
  AdmitAndPlay(driver);
  // One message of each kind gives the list something to show.
  engine::Log::Warning("The sponge is running low");
  engine::Log::Error("No video available for the gift offer");
  engine::Log::Info("Level 1 ends in 12.4 s");
  driver.Wait(.2);
  SwitchPanels(driver, 1);
  // Taps a log row if one is found; without one the screen stays on the list.
  if (const auto row = FindControl("~LogItem")) driver.Tap(*row);
  driver.Wait(.5);
}

void OpenConsoleCommands(Driver& driver) {
  AdmitAndPlay(driver);
  SwitchPanels(driver, 2);
  driver.Wait(kSettleSeconds);
}

void OpenConsoleConfig(Driver& driver) {
  AdmitAndPlay(driver);
  Debugging::ShowConfigValues();
  driver.Wait(kSettleSeconds);
}

// Turns the events view on before `ReachPlay`, not after it as the other screens do, so it is
// already requested while the level is being reached. The wait is 4.5 seconds.
void OpenConsoleEvents(Driver& driver) {
  InGameConsole::Admit();
  Debugging::ShowAnalyticEvents();
  ReachPlay(driver);
  driver.Wait(3 * kSettleSeconds);
}

void OpenConsoleCheats(Driver& driver) {
  AdmitAndPlay(driver);
  InGame_Controller::SetAreLevelJumpButtonsEnabled(true);
  Debugging::ToggleFPSCounter();
  Debugging::TimeScale();
  driver.Wait(kSettleSeconds);
}

}  // namespace playtest
