// The console's screens, as a tester on a permitted device sees them.
#pragma once

#include "tools/playtest/driver.h"

namespace playtest {

void OpenConsoleLogs(Driver& driver);
void OpenConsoleCommands(Driver& driver);
void OpenConsoleConfig(Driver& driver);
void OpenConsoleEvents(Driver& driver);
void OpenConsoleCheats(Driver& driver);

}  // namespace playtest
