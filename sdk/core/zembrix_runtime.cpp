/*
 * Turns engine callbacks into bus events and announces when the SDK is ready. Initialize binds the
 * static invokers, sends the awake event and adds the component whose callbacks then fire those
 * invokers. When the component starts, it sets up a pipeline that checks on engine updates whether
 * four services have reported. GetRequest stands apart: it wraps an HTTP call in a routine.
 */
#include "sdk/core/zembrix_runtime.h"

#include <optional>

#include "engine/scene/scene.h"
#include "sdk/core/zembrix_sdk.h"

namespace com::zembrix::sdk {

using namespace engine;
using namespace ZembrixEvent::Engine;

void ZembrixRuntime::Initialize() {
  // The callbacks call these invokers without checking them, so all have to be bound before the
  // component is added below.
  _onUpdateEventInvoker = ZembrixSDK::BindSDKEventInvoker(kOnUpdate);
  _onLateUpdateEventInvoker = ZembrixSDK::BindSDKEventInvoker(kOnLateUpdate);
  _onApplicationResumeEventInvoker = ZembrixSDK::BindSDKEventInvoker(kOnApplicationResume);
  _onApplicationFocusTrueEventInvoker = ZembrixSDK::BindSDKEventInvoker(kOnApplicationFocusTrue);
  _onApplicationFocusFalseEventInvoker = ZembrixSDK::BindSDKEventInvoker(kOnApplicationFocusFalse);
  _onApplicationPauseTrueEventInvoker = ZembrixSDK::BindSDKEventInvoker(kOnApplicationPauseTrue);
  _onApplicationPauseFalseEventInvoker = ZembrixSDK::BindSDKEventInvoker(kOnApplicationPauseFalse);
  ZembrixSDK::SendSDKEvent(kOnAwake);
  Scene::AddPersistent("ZembrixRuntime").Add<ZembrixRuntime>();
}

void ZembrixRuntime::OnStart() {
  ZembrixSDK::SendSDKEvent(kOnStart);
  InitOnSDKReadEvent();
}

void ZembrixRuntime::OnFrame() { _onUpdateEventInvoker(); }
void ZembrixRuntime::OnAfterFrame() { _onLateUpdateEventInvoker(); }
void ZembrixRuntime::OnApplicationResume() { _onApplicationResumeEventInvoker(); }
void ZembrixRuntime::OnQuit() { ZembrixSDK::SendSDKEvent(kOnApplicationQuit); }

void ZembrixRuntime::OnFocus(bool hasFocus) {
  hasFocus ? _onApplicationFocusTrueEventInvoker() : _onApplicationFocusFalseEventInvoker();
}

void ZembrixRuntime::OnPause(bool isPaused) {
  isPaused ? _onApplicationPauseTrueEventInvoker() : _onApplicationPauseFalseEventInvoker();
}

void ZembrixRuntime::InitOnSDKReadEvent() {
  const std::shared_ptr<Pipeline> readiness = Pipeline::Create();
  for (const std::string_view name :
       {ZembrixEvent::Advertisement::kOnMediationSdkInitializedEvent, ZembrixEvent::RemoteConfig::kFetchingCompleted,
        ZembrixEvent::InternalAppTracking::kAppTrackerInitialized, ZembrixEvent::Analytics::kInitialized}) {
    // The name is captured by value because the loop variable is gone when the condition runs; the
    // text it views is a constant.
    readiness->AddSuccessCondition([name] { return ZembrixSDK::IsEventEmitted(name); });
  }
  // Captures a plain reference, as a shared pointer stored in the pipeline's own callback would
  // keep the pipeline alive through itself.
  readiness->AddSuccessCallback([&pipeline = *readiness] {
    ZembrixSDK::SendSDKEvent(ZembrixEvent::kOnSDKReady);
    // The pipeline is set to run repeatedly, so it is unbound here to announce readiness once.
    pipeline.UnbindEvaluationFromEngineUpdate();
  });
  readiness->SetRunRepeatedly().BindEvaluationToEngineUpdate();
}

Routine ZembrixRuntime::GetRequest(std::string url, std::function<void(const HttpResponse&)> onComplete) {
  const Tracked request;
  std::optional<HttpResponse> response;
  // The answer is written into the routine's own frame, which is why the request is tied to a
  // tracked object in that same frame.
  HttpGet(request, {.url = std::move(url)}, [&response](const HttpResponse& answer) { response = answer; });
  while (!response) co_await wait::NextFrame();
  // Reached for failed requests too, so the callback has to look at the response's outcome.
  if (onComplete) onComplete(*response);
}

}  // namespace com::zembrix::sdk
