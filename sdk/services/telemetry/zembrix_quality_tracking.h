#pragma once

namespace com::zembrix::sdk {

/// Measures how fast the application starts. Its stamps are UTC times in `GlobalData`, under keys that begin with
/// "ZembrixQT_". Main thread only.
class ZembrixQualityTracking {
 public:
  // Start-up hooks, one for each stage.
  static void OnSubSystemRegistration();
  static void OnAfterAssembliesLoaded();
  static void OnBeforeSplashScreen();
  static void OnBeforeSceneLoad();
  static void OnAfterSceneLoad();

 private:
  static void OnGAInitCalled();
  static void OnGARCInitialized(bool successful);
  static void OnFetchingStarted();
  static void OnFetchingCompleted(bool successful);
  static void OnReadyToInteract();
  static void OnFirstTouch();
};

}  // namespace com::zembrix::sdk
