// The analytics events window and the time-scale and frame-rate boxes, drawn over the game with the immediate GUI.
// Sizes are in the GUI's screen units, which the size of the 3D picture does not change.
#include <imgui.h>

#include "debug/sdk/debug_windows.h"
#include "debug/sdk/debugging.h"
#include "engine/core/jobs.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "sdk/core/payloads.h"
#include "sdk/core/zembrix_sdk.h"

namespace com::zembrix::sdk::Internal {

using namespace engine;

namespace {

constexpr float kBackgroundAlpha = .75f;
// Also the top of the time-scale box, which puts it directly below the frame-rate box at the top
// edge.
constexpr float kBoxHeight = 132;

float FontScale(float size) { return size / ui::ImmediateGui::kFontSize; }

/// A small black box with a line of text, at the left edge's share of the width and that height from the top.
void DrawBox(const char* name, Vec2 topLeft, Vec2 size, const std::string& text) {
  ImGui::SetNextWindowPos({topLeft.x, topLeft.y});
  ImGui::SetNextWindowSize({size.x, size.y});
  // `Begin` draws the background with the colour pushed at that moment, so the pop may follow it
  // directly. `NoInputs` lets touches pass through the box.
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, kBackgroundAlpha));
  ImGui::Begin(name, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoMove);
  ImGui::PopStyleColor();
  // The scale must be set before the text is measured, since `CalcTextSize` uses the window's
  // current font size. A text 100 wide in a box of 400 then starts at 150.
  ImGui::SetWindowFontScale(FontScale(64));
  const ImVec2 extent = ImGui::CalcTextSize(text.c_str());
  ImGui::SetCursorPos({(size.x - extent.x) / 2, (size.y - extent.y) / 2});
  ImGui::TextUnformatted(text.c_str());
  ImGui::End();
}

}  // namespace

// Fractions are cut off, and hours do not wrap at 24. For 3725.9 the whole is 3725, which gives 1
// hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05".
std::string EventTimeText(double seconds) {
  const auto whole = static_cast<int64_t>(seconds);
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

bool AnalyticEventsWindow::Matches(const std::string& name, const std::string& filter) {
  return name.find(filter) != std::string::npos;
}

// Both lists take the new entry at the front, which keeps them newest first. The filtered list
// gets its copy before the entry is moved into `_shown`; the other way round it would copy an
// emptied entry.
void AnalyticEventsWindow::Receive(const Value& payload) {
  const auto* event = payload.TryAs<AnalyticsEvent>();
  if (!event) return;  // not an analytics event
  Entry entry{event->name, {}, EventTimeText(Time::UnscaledNow())};
  if (event->parameters) {
    for (const auto& [name, value] : *event->parameters) entry.parameters.emplace_back(name, value.ToString());
  }
  // The filter means "contains" for new events as for old ones.
  if (!_filter.empty() && Matches(entry.name, _filter)) _filtered.insert(_filtered.begin(), entry);
  _shown.insert(_shown.begin(), std::move(entry));
}

// Rebuilds the matches from `_shown`, so entries that an earlier filter left out can come back, in
// the same order. An empty filter leaves `_filtered` empty, because readers then use `_shown`.
void AnalyticEventsWindow::SetFilter(std::string filter) {
  if (filter == _filter) return;
  _filter = std::move(filter);
  _filtered.clear();
  if (_filter.empty()) return;
  std::ranges::copy_if(_shown, std::back_inserter(_filtered),
                       [&](const Entry& entry) { return Matches(entry.name, _filter); });
}

void AnalyticEventsWindow::Open() {
  Object& blocker = Scene::AddPersistent("~BlockerCanvas");
  // Two orders above the message popups, so the blocker covers those as well as the game.
  blocker.Add<ui::Canvas>(ui::Canvas::kTopOrder - 3);
  blocker.Add<ui::TouchArea>();
  _blocker = blocker;
  // The shorter side stays the same when the screen turns, so it is taken once, while `Draw` reads
  // width and height on each pass.
  _screenMin = std::min(Screen::Width(), Screen::Height());
  _drawer = std::make_unique<ScreenDrawer>("Events Window");
  _drawer->SetDrawAction([this] { Draw(); });
  ZembrixSDK::AddListener(ZembrixEvent::InternalAnalytics::kEventOccuredForAllPlatforms, &_listener,
                          [this](const Value& payload) { Receive(payload); });
}

void AnalyticEventsWindow::Close() {
  // `_listener` is the key under which `Open` subscribed. The listener captures `this`, so it has
  // to go before the window is dropped.
  ZembrixSDK::RemoveListeners(ZembrixEvent::InternalAnalytics::kEventOccuredForAllPlatforms, &_listener);
  if (_blocker) _blocker->Destroy();
  if (_drawer) _drawer->Destroy();
}

void AnalyticEventsWindow::Draw() {
  const float W = Screen::Width();
  const float H = Screen::Height();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({W, H});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, _hidden ? 0 : _backgroundAlpha));
  const ImGuiWindowFlags flags =
      ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | (_hidden ? ImGuiWindowFlags_NoBackground : 0);
  ImGui::Begin("Events Window", nullptr, flags);
  ImGui::PopStyleColor();
  ImGui::Dummy({0, .1f * H});
  ImGui::SetWindowFontScale(FontScale(64));
  // While hidden, only the "Show" button is drawn, but `Receive` stays subscribed and the list
  // goes on growing. This early return needs its own `End` to match `Begin`.
  if (_hidden) {
    if (ImGui::Button("Show")) {
      _blocker->SetActive(true);
      _hidden = false;
    }
    ImGui::End();
    return;
  }
  bool closing = false;
  if (ImGui::Button("Hide")) {
    // With the blocker off, it no longer keeps touches from the game while the window is hidden.
    _blocker->SetActive(false);
    _hidden = true;
  }
  ImGui::SameLine();
  closing = ImGui::Button("Close");

  ImGui::SetWindowFontScale(FontScale(48));
  ImGui::TextColored({0, 1, 0, _textAlpha}, "Filter");
  ImGui::SetWindowFontScale(FontScale(64));
  ImGui::SetNextItemWidth(.8f * W);
  // `InputText` returns true only when the text was edited, so the matches are not rebuilt on
  // every pass. The buffer holds at most 255 bytes and the closing zero.
  if (ImGui::InputText("##filter", _filterBuffer.data(), _filterBuffer.size())) SetFilter(_filterBuffer.data());

  // Chosen after the filter field, so an edit shows in the same pass.
  const std::vector<Entry>& list = _filter.empty() ? _shown : _filtered;
  ImGui::BeginChild("Events", {.8f * W, 0}, false, ImGuiWindowFlags_AlwaysVerticalScrollbar);
  ImGui::GetStyle().ScrollbarSize = .05f * W;
  for (const Entry& entry : list) {
    ImGui::SetWindowFontScale(FontScale(_fontSize + 8));
    // Names and values go through "%s", so a percent sign in an event is printed and not read as a
    // format.
    ImGui::TextColored({0, 1, 0, _textAlpha}, "%s [%s]", entry.name.c_str(), entry.time.c_str());
    ImGui::SetWindowFontScale(FontScale(_fontSize));
    for (const auto& [name, value] : entry.parameters) {
      ImGui::TextColored({0, 1, 1, _textAlpha}, "%s :", name.c_str());
      ImGui::SameLine();
      ImGui::TextColored({.7f, 1, 1, _textAlpha}, "%s", value.c_str());
    }
    ImGui::Spacing();
  }
  ImGui::Dummy({0, .1f * H});
  ImGui::EndChild();

  // The four square buttons beside the list, about the middle of the screen.
  const float side = .2f * _screenMin;
  // The tops lie .2 of the shorter side apart, which is also the button's side, so the four touch
  // without overlapping. With a height of 2000 and a shorter side of 1000 they start at 700, 900,
  // 1100 and 1300. `repeats` makes a held button fire again and again.
  const auto square = [&](const char* label, float top, bool repeats) {
    ImGui::SetCursorScreenPos({.8f * W, top});
    ImGui::PushButtonRepeat(repeats);
    const bool pressed = ImGui::Button(label, {side, side});
    ImGui::PopButtonRepeat();
    return pressed;
  };
  ImGui::SetWindowFontScale(FontScale(64));
  const auto half = static_cast<float>(static_cast<int>(H) / 2);
  // The modulus is slightly above 1 so that full opacity is reached: .75 + .25 = 1 stays 1, and
  // the next press gives 1.25 - 1.00001, about .25. A modulus of exactly 1 would turn 1 into 0.
  if (square("BG", half - .3f * _screenMin, false)) _backgroundAlpha = std::fmod(_backgroundAlpha + .25f, 1.00001f);
  if (square("T", half - .1f * _screenMin, false)) _textAlpha = std::fmod(_textAlpha + .25f, 1.00001f);
  if (square("T-", half + .1f * _screenMin, true)) _fontSize = std::max(_fontSize - 1, 8.f);
  if (square("T+", half + .3f * _screenMin, true)) _fontSize += 1;
  ImGui::End();
  // Left to the very end because it destroys the drawer whose action is running, and `End` must
  // have matched `Begin` by then.
  if (closing) Debugging::CloseAnalyticEvents();
}

// The commands.

void Debugging::ShowAnalyticEvents() {
  if (_isAnalyticsOpen) return;
  _isAnalyticsOpen = true;
  _eventsWindow = std::make_unique<AnalyticEventsWindow>();
  _eventsWindow->Open();
}

// Does nothing when no window is open. The move below empties `_eventsWindow`, so a second call
// returns early, and a new window may open while the old one still waits to be dropped.
void Debugging::CloseAnalyticEvents() {
  if (!_eventsWindow) return;
  _eventsWindow->Close();
  _isAnalyticsOpen = false;
  // Dropped after this GUI pass, whose closure it owns.
  PostToMainThread([window = std::shared_ptr<AnalyticEventsWindow>(std::move(_eventsWindow))] {});
}

// One command for both directions: it removes the box if it is there and makes it otherwise. The
// scale is read on each draw, so the box follows later changes.
void Debugging::TimeScale() {
  if (_timeScaleToggle) {
    _timeScaleDrawer->Destroy();
    _timeScaleDrawer.reset();
    _timeScaleToggle = false;
    return;
  }
  _timeScaleToggle = true;
  _timeScaleDrawer = std::make_unique<ScreenDrawer>("TimeScaleDrawer");
  _timeScaleDrawer->SetDrawAction([] {
    const float W = Screen::Width();
    DrawBox("TimeScaleDrawer", {.625f * W, kBoxHeight}, {W / 3, kBoxHeight}, fmt::format("{:.1f}", Time::Scale()));
  });
}

void Debugging::ToggleFPSCounter() {
  if (_fpsToggle) {
    // The update listener holds a bare pointer to the sampler, so it is removed here, before a
    // later toggle replaces `_fpsToggleOnUpdate`. The draw action shares ownership instead.
    ZembrixSDK::RemoveListeners(ZembrixEvent::Engine::kOnUpdate, &_fpsToggleOnUpdate->owner);
    _fpsDrawer->Destroy();
    _fpsDrawer.reset();
    _fpsToggle = false;
    return;
  }
  _fpsToggle = true;
  _fpsDrawer = std::make_unique<ScreenDrawer>("FPS Counter");
  // A new sampler for each showing, so the box reads 0.0 until the first ten frames are in.
  _fpsToggleOnUpdate = std::make_shared<FpsSampler>();
  FpsSampler* sampler = _fpsToggleOnUpdate.get();
  // Frames at time scale 0 still count, by their real duration.
  ZembrixSDK::AddListener(ZembrixEvent::Engine::kOnUpdate, &sampler->owner,
                          [sampler] { sampler->Sample(Time::UnscaledDelta()); });
  _fpsDrawer->SetDrawAction([sampler = _fpsToggleOnUpdate] {
    const float W = Screen::Width();
    DrawBox("FPS Counter", {.625f * W, 0}, {W / 3, kBoxHeight}, fmt::format("{:.1f}", sampler->average));
  });
}

// Averages the rates of single frames, not frames over total time: nine frames at 60 and one at 10
// give 550 / 10 = 55. A frame without a positive duration is skipped and not counted, which also
// avoids dividing by zero. `average` keeps its value until the next ten are complete.
void FpsSampler::Sample(float frameSeconds) {
  if (frameSeconds <= 0) return;
  sum += 1 / frameSeconds;
  if (++counter < kFrames) return;
  average = sum / kFrames;
  sum = 0;
  counter = 0;
}

}  // namespace com::zembrix::sdk::Internal
