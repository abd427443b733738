// Every title of the catalogue, as its level shows it, stands clear of the HUD's controls and badges at the three
// shapes of screen.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/screen.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/screens/hud/hud_layout.h"
#include "game/screens/overlays/mini_game_description_overlay_ui.h"
#include "game/screens/ui_manager.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/game_under_test.h"
#include "tools/playtest/prompts.h"

namespace {

using namespace engine;
using UI::Overlays::MiniGameDescriptionOverlayUI;

constexpr double kShownSeconds = 1;  // popped in, and not yet fading
/// The least room between a title's letters and a part of the HUD: half a finger's width from touching, to the eye.
constexpr float kClearance = 24;

struct Shape {
  const char* name;
  IVec2 pixels;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

struct Part {
  std::string name;
  Area box;
};

Area Union(const Area& a, const Area& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// Titles of the level's own, which a game with no title in the catalogue shows on its canvas.
std::vector<std::string> OwnTitles() {
  std::vector<std::string> titles;
  for (const ui::Text* text :
       Managers::MiniGameSystemManager::CurrentMiniGameManager()->GetObject().GetAllInChildren<ui::Text>()) {
    if (text->GetObject().Name() == "Title") titles.push_back(text->PlainText());
  }
  return titles;
}

/// What the HUD shows in the top half: its controls and its texts, and the key slots, which are drawn in 3D.
std::vector<Part> HudParts(const std::vector<std::string>& titles) {
  std::vector<Part> parts;
  for (const auto& control : ui::System::VisibleControls()) parts.push_back({control.name, control.area});
  for (const auto& text : ui::System::VisibleTexts()) {
    if (std::ranges::find(titles, text.text) == titles.end())
      parts.push_back({text.text, Union(text.area, text.letters)});
  }
  const Vec2 keySlots = Screen::Size() + UI::hud_layout::kKeySlots;
  parts.push_back(
      {"key slots", {keySlots - UI::hud_layout::kKeySlotsTray / 2.f, keySlots + UI::hud_layout::kKeySlotsTray / 2.f}});
  std::erase_if(parts, [](const Part& part) { return part.box.max.y < Screen::Size().y / 2; });
  return parts;
}

/// A long title may be shown on two lines.
std::optional<Area> LettersOf(std::string_view title) {
  for (const auto& text : ui::System::VisibleTexts()) {
    std::string shown = text.text;
    std::ranges::replace(shown, '\n', ' ');
    if (shown == title) return text.letters;
  }
  return std::nullopt;
}

void ExpectClear(std::string_view title, const std::vector<Part>& hud) {
  const std::optional<Area> letters = LettersOf(title);
  ASSERT_TRUE(letters) << '"' << title << "\" is not shown";
  const Area room{letters->min - kClearance, letters->max + kClearance};
  for (const Part& part : hud) {
    EXPECT_TRUE(ui::IsEmpty(ui::Intersection(room, part.box))) << '"' << title << "\" meets " << part.name;
  }
}

/// The wheel, the one game that shows a title of its own, then the others' titles over it.
class TitleClearanceTest : public testing_support::EngineTest, public testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    std::ofstream(_options.dataFolder / "remote-config.json") << R"({"LevelOrder": "\"Za\",\"Fb\""})";
  }
};

TEST_P(TitleClearanceTest, NoTitleMeetsAControlOrABadge) {
  playtest::Driver driver(playtest::Options{.data = _options.dataFolder, .size = GetParam().pixels}, Display::None);
  playtest::ReachPlay(driver);
  driver.Wait(kShownSeconds);
  std::vector<std::string> titles = OwnTitles();
  ASSERT_FALSE(titles.empty());
  for (const MiniGameTypes game : playtest::RecordedGames()) {
    const std::string title = GameConfig::GetMiniGameDescription(GroupName(game));
    if (!title.empty()) titles.push_back(title);
  }
  const std::vector<Part> hud = HudParts(titles);
  ASSERT_GE(hud.size(), 6) << "the HUD is not all there";

  ExpectClear(titles.front(), hud);
  auto& overlay = *GameManager::UIManager().GetOverlayUI<MiniGameDescriptionOverlayUI>(
      Managers::UIManager::OverlayTypes::MiniGameDescriptionOverlayUI);
  for (const std::string& title : std::span(titles).subspan(1)) {
    overlay.ShowDescription(title);
    driver.Wait(kShownSeconds);
    ExpectClear(title, hud);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TitleClearanceTest,
                         testing::Values(Shape{"Tall", {540, 960}}, Shape{"Taller", {540, 1200}},
                                         Shape{"Wide", {720, 960}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
