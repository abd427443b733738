#pragma once

#include <optional>

#include "engine/scene/tween.h"

namespace Utilities {

/// A slot for a tween, which remembers whether it has been filled. A tween knows its owner, so any converts to one:
///
///     _swing.Cancel(false);
///     _swing = tween::RotateLocal(arm, raised, .2f);
class TweenWrapper {
 public:
  TweenWrapper() = default;
  TweenWrapper(engine::Tween descr) : _descr(std::move(descr)) {}

  /// Until `Cancel`, even if the tween has ended by itself.
  bool HasActiveTween() const { return _descr.has_value(); }

  void Cancel(bool callOnComplete) {
    // Emptied first, since the completion may fill the slot again.
    if (const auto held = std::exchange(_descr, std::nullopt)) held->Cancel(callOnComplete);
  }
  void Pause() const {
    if (_descr) _descr->Pause();
  }
  void Resume() const {
    if (_descr) _descr->Resume();
  }
  /// Changes the tween's duration.
  void SetTimer(float time) const {
    if (_descr) _descr->SetDuration(time);
  }

 private:
  std::optional<engine::Tween> _descr;
};

class TweenExtension {
 public:
  /// The tween then also ends with `owner`.
  static TweenWrapper GetWrapped(const engine::Tween& descriptor, const engine::Tracked& owner) {
    return descriptor.OwnedBy(owner);
  }
  /// Runs after the completions already set; may be empty.
  static engine::Tween AddOnComplete(const engine::Tween& descriptor, engine::Action additionalOnComplete) {
    return additionalOnComplete ? descriptor.OnComplete(std::move(additionalOnComplete)) : descriptor;
  }
};

}  // namespace Utilities
