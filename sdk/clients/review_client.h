#pragma once

#include <functional>
#include <string>

namespace com::zembrix::sdk {

/// The store's in-app review flow. Each operation answers exactly once, on the main thread, at once or later.
class ReviewClient {
 public:
  struct Result {
    std::string error;       ///< The error's name; empty on success.
    std::string reviewInfo;  ///< After a successful request: the store's ticket for one dialog.
  };
  using Done = std::function<void(Result)>;

  virtual ~ReviewClient() = default;
  virtual void RequestReviewFlow(Done done) = 0;
  virtual void LaunchReviewFlow(const std::string& reviewInfo, Done done) = 0;
};

/// A desktop has no store, and says so.
class LocalReviewClient final : public ReviewClient {
 public:
  void RequestReviewFlow(Done done) override { done({.error = kNoStore}); }
  void LaunchReviewFlow(const std::string&, Done done) override { done({.error = kNoStore}); }

 private:
  static constexpr char kNoStore[] = "StoreNotFound";
};

}  // namespace com::zembrix::sdk
