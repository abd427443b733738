/*
 * Counts the requests to show the prompt and opens its overlay on some of them, until a stored
 * verdict ends the asking. Either answer leads to Disable, which unbinds the buttons and starts a
 * routine that plays the ending clip and only then closes the overlay.
 */
#include "game/core/rate_us/android_rate_us.h"

#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/progress/stored.h"
#include "game/screens/ui_manager.h"
#include "sdk/core/zembrix_sdk.h"

using namespace engine;
using Managers::Data::Stored;

namespace {

enum class Verdict { Undecided, Rated, AskedEnough };

constexpr Stored<Verdict> kVerdict{"__RATEUSANDROID__"};
constexpr Stored<int> kAttemptCount{"__RATEUSANDROIDATTEMPTCOUNT__"};
constexpr Stored<int> kShowCount{"__RATEUSANDROIDSHOWCOUNT__"};

}  // namespace

void AndroidRateUs::Enable() {
  if (kVerdict.Get() != Verdict::Undecided) return;
  const int attempts = kAttemptCount.Get();
  kAttemptCount.Add(1);
  const int cadence = GameConfig::RateUsShowInEachXCall();
  // The count from before this request decides: with a cadence of 3, requests 1, 4 and 7 open the
  // prompt. With a cadence of 0 or less there is no modulo to take, so only the first request ever
  // opens it.
  if ((cadence > 0 ? attempts % cadence : attempts) != 0) return;

  GameManager::UIManager().OpenOverlay(kType);
  kShowCount.Add(1);
  if (kShowCount.Get() >= _maxShowCount) kVerdict.Set(Verdict::AskedEnough);
}

void AndroidRateUs::OnRateUsClicked() {
  sdk::ZembrixSDK::ShowRateUs();
  kVerdict.Set(Verdict::Rated);
  Disable();
}

void AndroidRateUs::Disable() {
  UnbindButtons();  // one answer is enough
  // A second call while the ending clip plays must not start it over.
  if (!_closing.IsRunning()) _closing = StartRoutine(CloseAfterAnimation());
}

Routine AndroidRateUs::CloseAfterAnimation() {
  if (_animator && _animator->HasState(kEnding)) {
    _animator->SetFloat("Direction", 1);
    _animator->Play(kEnding);
    co_await wait::Until([this] { return _animator->CurrentState() == kEnding && _animator->NormalizedTime() >= 1; });
  }
  GameManager::UIManager().CloseOverlay(kType);
}

void AndroidRateUs::OnBeforeOpen(const std::any&) {
  _rateButton->Clicked.Add(this, &AndroidRateUs::OnRateUsClicked);
  _noThanksButton->Clicked.Add(this, &AndroidRateUs::OnNoThanksClicked);
}

void AndroidRateUs::OnAfterOpen(const std::any&) { _animator->Play(kOpening); }

void AndroidRateUs::OnBeforeClose() {
  UnbindButtons();
  // When something else closes the overlay during the ending clip, the waiting routine must not
  // close it again later.
  _closing.Stop();
}

void AndroidRateUs::UnbindButtons() {
  _rateButton->Clicked.RemoveAll(this);
  _noThanksButton->Clicked.RemoveAll(this);
}
