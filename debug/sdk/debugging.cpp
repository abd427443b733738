/*
 * Carries out the SDK's console commands with static functions and publishes them through the
 * constants at the end, which tie a function to a caption and a heading during static
 * initialization. Ad commands go through the installed clients or ZembrixSDK, and ScreenDrawer
 * provides named surfaces for ImGui drawing. The ad test suite spans two runs: the first stores a
 * flag and asks for a restart, and the next loads it in HandleMediationDebug, opens the suite on
 * request and clears it. That hook therefore has to run before ShowMediationDebugger is used.
 */
#include "debug/sdk/debugging.h"

#include <imgui.h>

#include <cmath>

#include "debug/console/binding.h"
#include "debug/popups/in_game_popups.h"
#include "engine/core/device.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/alert.h"
#include "sdk/clients/clients.h"
#include "sdk/core/project_git_status.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/core/utilities/native_utilities.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/stored_keys.h"

namespace com::zembrix::sdk::Internal {

using namespace engine;
using ingamepopups::InGamePopup;
using ingamepopups::InGamePopups;

namespace {

constexpr int kKeysPerPage = 4;
constexpr char kSecretMask[] = "********";
constexpr std::string_view kDrawerKind = "ScreenDrawer";
constexpr std::string_view kLabel = "Debugging";

// Ends the two-run sequence. Clearing the stored flag and syncing at once means that the next
// start is an ordinary one, while _mediationDebugSession stays true, so the suite can be opened
// again in this run.
void LaunchTestSuite() {
  clients::Installed().ads->LaunchTestSuite();
  UserData::Save(StoredKey::kAdTestSuite, false);
  UserData::ForceSyncSaveData();
}

}  // namespace

// Drawers.

ScreenDrawer::ScreenDrawer(std::string customIdentifier) : identifier(std::move(customIdentifier)) {
  // The first drawer keeps the name. A later one returns before MakeSurface, so its
  // _behaviourInstance stays empty and SetDrawAction and Destroy have no effect on it.
  if (_guiDrawers.contains(identifier)) {
    ZembrixSDK::LogError(kLabel, fmt::format("A drawer of that name already exists: {}", identifier));
    return;
  }
  // Only Destroy takes the entry out again. Freeing the drawer does not, so the name stays taken
  // until Destroy is called.
  _guiDrawers[identifier] = this;
  MakeSurface(fmt::format("~{}{}", kDrawerKind, identifier));
}

// With no entry in the map, several unnamed drawers can exist side by side, on objects that share
// the name "~ScreenDrawer".
ScreenDrawer::ScreenDrawer() { MakeSurface(fmt::format("~{}", kDrawerKind)); }

void ScreenDrawer::MakeSurface(std::string name) {
  _behaviourInstance = Scene::AddPersistent(std::move(name)).Add<ScreenDrawerHost>();
}

void ScreenDrawer::SetDrawAction(std::function<void()> action) {
  if (_behaviourInstance) _behaviourInstance->DrawAction = std::move(action);
}

void ScreenDrawer::Destroy() {
  // The pointer is compared as well as the name, because a drawer refused as a duplicate carries
  // the same identifier and must not remove the entry of the one that holds it.
  if (const auto found = _guiDrawers.find(identifier); found != _guiDrawers.end() && found->second == this) {
    _guiDrawers.erase(found);
  }
  if (!_behaviourInstance) return;
  _behaviourInstance->GetObject().SetActive(false);
  _behaviourInstance->GetObject().Destroy();
}

// Resolution.

// Graphics clamps to at least a pixel and at most what the driver can allocate; growing by at least a pixel keeps
// a tiny picture from staying stuck.
void Debugging::ScaleResolution(float factor) {
  const IVec2 current = Graphics::Resolution();
  // The conversion to integers drops the fraction, so the two steps are not exact inverses: 1000
  // grows to 1250, and .75 of that is 937.5, kept as 937.
  IVec2 scaled(Vec2(current) * factor);
  // Works on each axis alone: 3 pixels times 1.25 is 3.75, cut to 3, and the maximum with 3 + 1
  // makes it 4.
  if (factor > 1) scaled = glm::max(scaled, current + 1);
  Graphics::SetResolution(scaled);
}

void Debugging::IncrResolution() { ScaleResolution(1.25f); }
void Debugging::DecrResolution() { ScaleResolution(.75f); }

std::string Debugging::Resolution() {
  const IVec2 resolution = Graphics::Resolution();
  return fmt::format("{} x {}", resolution.x, resolution.y);
}

// Configuration.

std::vector<std::string> Debugging::ConfigPages() {
  std::vector<std::string> pages;
  std::string page;
  int onPage = 0;
  for (const SDKConfigKeys key : EnumValues<SDKConfigKeys>()) {
    const Value value = SDKConfig::GetConfigSafe(key);
    // The mask has a fixed length, so it does not give away how long the secret is. An empty
    // secret is shown as empty, which tells the tester that it is not set.
    const std::string shown = SDKConfig::IsSecret(key) && !value.ToString().empty() ? kSecretMask : value.ToString();
    page += fmt::format("{} :\n{}", EnumName(key), shown);
    if (++onPage == kKeysPerPage) {
      // std::exchange hands over the full page and leaves an empty string for the next one. Ten
      // keys give pages of 4, 4 and 2.
      pages.push_back(std::exchange(page, {}));
      onPage = 0;
    } else {
      page += "\n";
    }
  }
  // Only a part-filled page is left to add. After eight keys onPage is back at 0, so no blank
  // third page appears.
  if (onPage) pages.push_back(page);
  return pages;
}

void Debugging::ShowConfigValues() { ShowConfigPage(ConfigPages(), 0); }

// The index counts from 0 and the title from 1. It must name an existing page, or pages.at throws;
// the buttons keep to this because they are offered only where a neighbouring page exists.
void Debugging::ShowConfigPage(std::vector<std::string> pages, int page) {
  const int count = static_cast<int>(pages.size());
  // The closures below carry their own copy of the pages, so turning a page shows the values as
  // they were when the command ran.
  std::vector<InGamePopup::ButtonInfo> buttons;
  if (page < count - 1)
    buttons.emplace_back(
        "Next", [pages, page] { ShowConfigPage(pages, page + 1); }, nullptr, true);
  if (page > 0)
    buttons.emplace_back(
        "Prev", [pages, page] { ShowConfigPage(pages, page - 1); }, nullptr, true);
  const auto fitting = [](ui::Text& text) {
    text._style.shrinksToFit = true;
    text._style.wraps = true;
  };
  InGamePopups::ShowPopup({fmt::format("SDK Configuration[{}/{}]", page + 1, count), nullptr},
                          {pages.at(page), fitting}, {"Close", nullptr, nullptr, false}, buttons);
}

// Mediation.

std::string Debugging::CopyUserId() {
  // With no id stored, the empty default is returned and also replaces what was on the clipboard.
  std::string id = UserData::Load(StoredKey::kAdUserId, "");
  Device::SetClipboard(id);
  return id;
}

void Debugging::ValidateIronSource() { clients::Installed().ads->ValidateIntegration(); }

void Debugging::HandleMediationDebug() {
  // Copies the stored flag into memory once per run. ShowMediationDebugger tests only the copy, so
  // storing the flag during a run does not turn that run into a debug session.
  if (UserData::Load(StoredKey::kAdTestSuite, false)) _mediationDebugSession = true;
}

void Debugging::ShowMediationDebugger() {
  if (_mediationDebugSession) {
    // Tied to the initialization event because the suite needs a mediation SDK that is up, and a
    // tap may come before that.
    ZembrixSDK::DoIfOrWhenOccured(ZembrixEvent::Advertisement::kOnMediationSdkInitializedEvent, LaunchTestSuite);
    return;
  }
  UserData::Save(StoredKey::kAdTestSuite, true);
  // The next run depends on this flag and the user is about to be told to close the app, so it is
  // synced without delay.
  UserData::ForceSyncSaveData();
  auto notice = std::make_unique<ScreenDrawer>("__PleaseRestartApp");
  if (_restartNotice) return;  // the first notice stays; the second drawer logged that the name is taken
  notice->SetDrawAction([] {
    // Read again in every pass, so the notice keeps covering the screen when its size changes.
    const ImVec2 size(Screen::Width(), Screen::Height());
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(size);
    // Pushed before Begin, which paints the window background with the colour in force at that
    // moment.
    ImGui::PushStyleColor(ImGuiCol_WindowBg, IM_COL32(0, 0, 0, 255));
    ImGui::Begin("__PleaseRestartApp", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ImGui::SetWindowFontScale(4);
    const char* text = "Please Re-Open The App";
    // Measured after the font scale is set, since CalcTextSize uses the current font size. On a
    // screen 1080 wide, text 1000 wide starts at 40; text as wide as the screen starts at 0.
    const ImVec2 extent = ImGui::CalcTextSize(text, nullptr, false, size.x);
    ImGui::SetCursorPos({std::max((size.x - extent.x) / 2, 0.f), (size.y - extent.y) / 2});
    ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 0, 255, 255));
    ImGui::PushTextWrapPos(size.x);
    ImGui::TextUnformatted(text);
    ImGui::PopTextWrapPos();
    // Removes the text colour and the window colour together, so the style stack is balanced again
    // at the end of the pass.
    ImGui::PopStyleColor(2);
    ImGui::End();
  });
  _restartNotice = std::move(notice);
}

// The SDK reports what is disabled and the console shows what is enabled, hence the negation here
// and in the interstitial getter.
bool Debugging::AreBannerAdsEnabled() { return !ZembrixSDK::AreBannerAdsDisabled(); }

void Debugging::SetBannerAdsEnabled(bool enabled) {
  enabled ? ZembrixSDK::EnableBanner() : ZembrixSDK::DisableBanner();
}

bool Debugging::AreInterstitialAdsEnabled() { return !ZembrixSDK::AreInterstitialAdsDisabled(); }

void Debugging::SetInterstitialAdsEnabled(bool enabled) {
  enabled ? ZembrixSDK::EnableInterstitial() : ZembrixSDK::DisableInterstitial();
}

// Analytics, crashes, user data and the build.

void Debugging::SetFirebaseLogLevel(clients::LogLevel logLevel) {
  clients::Installed().analyticsA->SetLogLevel(logLevel);
}

// Leaves by an exception and does not end the process itself, so what follows depends on who
// catches it further up.
void Debugging::FakeCrash() { throw std::runtime_error("[IGNORE] CRASHLYTICS FAKE EXCEPTION"); }

void Debugging::DeleteUserData() { UserData::DeleteUserData(); }

void Debugging::ShowGitHeads() {
  std::string text;
  for (const auto& [repository, revision] : ProjectGitStatus::GitRevisions()) {
    // A pair gives two lines. The newline after the last one is trimmed below; the cast to
    // unsigned char there is needed because std::isspace is undefined for negative char values.
    text += fmt::format("{}:\n{}:\n", repository, revision);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  ui::Alert::Show("Git Revisions", text, {{"OK", {}}});
}

std::string Debugging::AppVersion() {
  // Version 1.2 with build 34 reads "1.2(34)".
  return fmt::format("{}({})", utilities::NativeUtilities::AppVersion(), utilities::NativeUtilities::BuildNumber());
}

namespace {
namespace console = com::Zembrix::InGameConsole;
using console::Bound;
using console::Method;
using console::Module;
using console::Property;
constexpr Module kModule = Module::SdkDebugging;
constexpr char kMediation[] = "MEDIATION DEBUGGING";
constexpr char kAnalytics[] = "ANALYTICS DEBUGGING";

// These objects are constructed from top to bottom during static initialization, when statics of
// other source files may not be ready. The function is a template argument, so renaming it without
// changing its binding fails to compile.
const Bound kIncrResolution{kModule, Method<&Debugging::IncrResolution>("Incr Res", "RESOLUTION")};
const Bound kDecrResolution{kModule, Method<&Debugging::DecrResolution>("Decr Res", "RESOLUTION")};
const Bound kShowConfigValues{kModule, Method<&Debugging::ShowConfigValues>("Show Config Values", "SDK CONFIG")};
const Bound kCopyUserId{kModule, Method<&Debugging::CopyUserId>("Copy User Id", kMediation)};
const Bound kValidateIronSource{kModule, Method<&Debugging::ValidateIronSource>("IronSource Validator", kMediation)};
const Bound kShowMediationDebugger{kModule,
                                   Method<&Debugging::ShowMediationDebugger>("Show IronSrc Debugger", kMediation)};
const Bound kShowAnalyticEvents{kModule, Method<&Debugging::ShowAnalyticEvents>("Show Analytic Events", kAnalytics)};
// The braces name the parameters in order, and the commands panel uses such a name as the caption
// of the editor.
const Bound kSetFirebaseLogLevel{
    kModule, Method<&Debugging::SetFirebaseLogLevel>("Firebase Log Level", kAnalytics, {"logLevel"})};
const Bound kFakeCrash{kModule, Method<&Debugging::FakeCrash>("Crashlytics-FakeCrash", kAnalytics)};
const Bound kTimeScale{kModule, Method<&Debugging::TimeScale>("Toggle TimeScale Display", "TIMING DEBUGGING")};
const Bound kToggleFPSCounter{kModule,
                              Method<&Debugging::ToggleFPSCounter>("Toggle FPS Counter", "PERFORMANCE DEBUGGING")};
const Bound kDeleteUserData{kModule, Method<&Debugging::DeleteUserData>("Delete User Data", "USER DATA")};
const Bound kShowGitHeads{kModule, Method<&Debugging::ShowGitHeads>("Show Git Heads", "APP INFO")};
const Bound kAppVersion{kModule, console::AutoCallProperty<&Debugging::AppVersion>("Version", "APP INFO", false, true)};
// Bound with a getter alone, so it can be read but not set; the two ad switches below also pass a
// setter.
const Bound kResolution{kModule, Property<&Debugging::Resolution>("CurrentResolution", "RESOLUTION")};
const Bound kAreBannerAdsEnabled{kModule, Property<&Debugging::AreBannerAdsEnabled, &Debugging::SetBannerAdsEnabled>(
                                              "AreBannerAdsEnabled", kMediation)};
const Bound kAreInterstitialAdsEnabled{
    kModule, Property<&Debugging::AreInterstitialAdsEnabled, &Debugging::SetInterstitialAdsEnabled>(
                 "AreInterstitialAdsEnabled", kMediation)};
}  // namespace

}  // namespace com::zembrix::sdk::Internal
