#pragma once

#include <memory>

#include "engine/scene/routine.h"
#include "sdk/clients/review_client.h"

namespace com::zembrix::sdk {

/// Asks the store for its rating dialog whenever `ZembrixSDK::ShowRateUs` is called. Main thread only.
class RatingSystem {
 public:
  /// Start-up hook, before the first scene loads.
  static void RatingSystemInit();
  /// Call it before start-up to use a store other than the local one.
  static void UseClient(std::unique_ptr<ReviewClient> client);

  static void Rate();
  static void OpenRatePage();

 private:
  static void RequestRatingAsync();
  static engine::Routine RequestRatingRoutine();

  static inline std::unique_ptr<ReviewClient> _reviewManager;
};

}  // namespace com::zembrix::sdk
