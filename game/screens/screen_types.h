// The keys under which `UIManager` files the screens. Their names appear in ad placements and logs.
#pragma once

namespace UI::Panels::Enums {
enum class PanelTypes { GamePanel };
}

namespace UI::Popups::Enums {
enum class PopupTypes {
  LevelEndPopup,
  HeavenRewardedOptionPopup,
  LevelCompletePopup,
  CompanionPopup,
  HellRewardedOptionPopup,
  HeavenBonusRewardedPopup,
  HellBonusRewardedPopup,
  NoConnectionPopup,
};
}

namespace UI::Overlays::Enums {
enum class OverlayTypes {
  Floating3DRewardedPrimaryMoneyOverlayUI,
  Floating3DRewardedKeyOverlayUI,
  KeySlotsRect3DOverlayUI,
  AndroidRateUsOverlayUI,
  MiniGameDescriptionOverlayUI,
  TutorialHandOverlayUI,
  Floating3DRewardedSecondaryMoneyOverlayUI,
  HeavenShopMetaOverlayUI,
  HellShopMetaOverlayUI,
};
}

namespace UI::Transition::Enums {
/// A negative value asks for any of the default ones.
enum class TransitionParticleTypes {
  BubbleSplashParticles,
  GoldenKeyParticles,
  WaterShowerParticles,
  WaterSplashParticles,
  WaterSpreadParticles,
  WaterVortexParticles,
  CoinParticles,
  HeavenParticles,
  HellParticles,
  AlphaTransition,
};
}  // namespace UI::Transition::Enums
