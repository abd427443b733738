// What the game gives the SDK's services, which cannot see it.
#pragma once

namespace app {

/// Start-up hook, before the first scene loads: tells analytics how to read the player's progress, and gives the house
/// ads their look.
void ConnectServices();

}  // namespace app
