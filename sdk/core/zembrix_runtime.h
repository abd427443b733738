#pragma once

#include <functional>
#include <string>

#include "engine/platform/http.h"
#include "engine/scene/component.h"

namespace com::zembrix::sdk {

/// Republishes the engine's callbacks as bus events, for the SDK's static classes, and announces when the SDK is ready.
class ZembrixRuntime : public engine::Component {
 public:
  /// Start-up hook, before the first scene loads.
  static void Initialize();

  void OnApplicationResume();

  /// Calls `onComplete` on success and on failure. Stopping the routine drops the request.
  static engine::Routine GetRequest(std::string url, std::function<void(const engine::HttpResponse&)> onComplete);
  /// The SDK posts nothing yet.
  static void SendPostRequest(std::string_view /*url*/) {}

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnFocus(bool hasFocus) override;
  void OnPause(bool isPaused) override;
  void OnQuit() override;

  static void InitOnSDKReadEvent();

  static inline engine::Action _onUpdateEventInvoker;
  static inline engine::Action _onLateUpdateEventInvoker;
  static inline engine::Action _onApplicationResumeEventInvoker;
  static inline engine::Action _onApplicationFocusTrueEventInvoker;
  static inline engine::Action _onApplicationFocusFalseEventInvoker;
  static inline engine::Action _onApplicationPauseTrueEventInvoker;
  static inline engine::Action _onApplicationPauseFalseEventInvoker;
};

}  // namespace com::zembrix::sdk
