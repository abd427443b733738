#include "game/screens/overlays/mini_game_description_overlay_ui.h"
#include "game/screens/scene_helpers.h"
#include "game/screens/screen_builders.h"

namespace UI {

using namespace engine;

void BuildDescription(Object& root) {
  constexpr float kStart = .25f;  // lets the level-end ribbon get out of the way
  constexpr float kFadeTime = 3.6f;
  constexpr float kSeconds = 4;
  auto& overlay = AddKeyedScreen<Overlays::MiniGameDescriptionOverlayUI>(
      root, "Description", Overlays::Enums::OverlayTypes::MiniGameDescriptionOverlayUI, canvas_order::kOverlays);
  // Below the key slots and clear of the HUD's left column, even as its level button bounces. A long title takes two
  // lines from the top of the box.
  ui::TextStyle style = art::Headline(92);
  style.shrinksToFit = true;
  style.vertical = ui::Align::Start;
  style.lineSpacing = .9f;
  ui::Text& text = ui::AddText(overlay.GetObject(), "Text", "", style,
                               {.anchor = ui::kTop, .position = {0, -384}, .size = {660, 160}});
  overlay._descriptionText = text;
  overlay._maskableGraphics = {text};

  // On game time, so that it waits for an offer to close.
  Object& line = text.GetObject().SetActive(false);
  overlay._animator =
      overlay.GetObject()
          .Add<Animator>()
          .AddStartState("Hidden", Clip().Active(line, {{0, false}}))
          .AddTriggeredState("Show",
                             Clip(kSeconds)
                                 .Active(line, {{0, false}, {kStart, true}, {kSeconds, false}})
                                 .Scale(line, art::PopIn(kStart, .4f))
                                 .Field(text, &ui::Text::_color, {{kFadeTime, kWhite}, {kSeconds, kWhite.WithAlpha(0)}})
                                 .Event(kSeconds, [&overlay] { overlay.OnDescriptionFadedAway(); }));
}

}  // namespace UI
