// Which canvas is drawn over which, and so which one a finger meets first.
#pragma once

namespace UI::canvas_order {

/// The last picture of a level, shown until the next one has started.
inline constexpr int kSnapshot = -100;
/// A mini-game's touch surface and its own controls.
inline constexpr int kMiniGame = 0;
/// The floating bubbles take their touches here, since the surface below would swallow them.
inline constexpr int kBubbles = 50;
inline constexpr int kToolBox = 100;
/// The description and the tutorial hand.
inline constexpr int kOverlays = 200;
inline constexpr int kMetaGame = 250;
inline constexpr int kHud = 300;
inline constexpr int kOffers = 400;
inline constexpr int kPopups = 500;
inline constexpr int kSettings = 600;
inline constexpr int kLevelSelection = 650;
inline constexpr int kTransitions = 700;
inline constexpr int kRateUs = 750;
inline constexpr int kNoConnection = 800;
inline constexpr int kToast = 850;
inline constexpr int kLoadingScreen = 900;

}  // namespace UI::canvas_order
