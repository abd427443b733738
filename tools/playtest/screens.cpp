#include "tools/playtest/screens.h"

#include "tools/playtest/prompts.h"

namespace playtest {
namespace {

/// Long enough for any opening animation.
constexpr double kSettleSeconds = 1.5;

void OpenConsent(Driver& driver) { driver.Wait(kSettleSeconds); }

void OpenHud(Driver& driver) {
  ReachPlay(driver);
  driver.Wait(kSettleSeconds);
}

constexpr NamedScreen kScreens[] = {
    {"consent", OpenConsent},
    {"hud", OpenHud},
};

}  // namespace

std::span<const NamedScreen> AllScreens() { return kScreens; }

}  // namespace playtest
