/*
 * Asks for an in-app review in two steps, first requesting the review information and then
 * launching the flow with it. A coroutine starts each step and checks once a frame for the answer,
 * which the client's callback writes into a slot they share.
 */
#include "sdk/core/rating_system.h"

#include <optional>

#include "engine/core/device.h"
#include "sdk/core/utilities/native_utilities.h"
#include "sdk/core/zembrix_sdk.h"

namespace com::zembrix::sdk {
namespace {

/// Shared with the client, which may answer after the routine has gone.
using Answer = std::shared_ptr<std::optional<ReviewClient::Result>>;

ReviewClient::Done Into(const Answer& answer) {
  // Emptied before each step, or the wait for the launch would end at once on the request's
  // answer.
  answer->reset();
  return [answer](ReviewClient::Result result) { *answer = std::move(result); };
}

}  // namespace

void RatingSystem::RatingSystemInit() {
  // A client chosen earlier is kept.
  if (!_reviewManager) UseClient(std::make_unique<LocalReviewClient>());
  ZembrixSDK::AddListener(ZembrixEvent::AppRating::kOnRateEvent, &Rate);
}

void RatingSystem::UseClient(std::unique_ptr<ReviewClient> client) { _reviewManager = std::move(client); }

void RatingSystem::Rate() { RequestRatingAsync(); }

void RatingSystem::RequestRatingAsync() { ZembrixSDK::CoroutineRunner().StartCoroutine(RequestRatingRoutine()); }

engine::Routine RatingSystem::RequestRatingRoutine() {
  const Answer answer = std::make_shared<Answer::element_type>();
  _reviewManager->RequestReviewFlow(Into(answer));
  while (!*answer) co_await engine::wait::NextFrame();

  // Copied out, because `Into` empties the slot before the launch.
  if (const ReviewClient::Result request = **answer; request.error.empty()) {
    _reviewManager->LaunchReviewFlow(request.reviewInfo, Into(answer));
    while (!*answer) co_await engine::wait::NextFrame();
  }
  // Covers both steps: after a failed request nothing is launched and the slot still holds that
  // error.
  if (const std::string& error = (*answer)->error; !error.empty()) ZembrixSDK::LogError("RatingSystem", error);
}

void RatingSystem::OpenRatePage() {
  engine::Device::OpenUrl(
      fmt::format("market://details?id={}&reviewId=0", utilities::NativeUtilities::PackageIdentifier()));
}

}  // namespace com::zembrix::sdk
