/*
 * Takes a strike from the tap to the end of the level. The manager instantiates a level, whose
 * gameplay starts the carpet; the carpet hands itself to its spots and resets the beater. A tap
 * then goes from spot to carpet to beater, and the beater's flight ends by triggering its clip.
 * That clip's event comes back in at HitMoment, which shakes the carpet, puffs the dust and sends
 * the beater home. Taps are gated by the beater's HitEnable and the carpet's isGameFinished, and
 * the return flight after the last strike finishes the level.
 */
#include "game/minigames/carpet/carpet_game.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/tween.h"
#include "game/core/haptics/vibration_manager.h"

using namespace engine;
using GameMechBehaviours::MiniGames::GameOf;
using Managers::VibrationManager;
using MiniGame::CarpetGame::CarpetGame_Gameplay;
using Minigame::CarpetGame::CarpetGame_MinigameManager;

void WaveBehaviour::Play(DustRow pos) {
  // Left running, an earlier ripple would write to the same deformer, and its completion would
  // clear the offset in the middle of this one.
  _playWaveTween.Pause();
  _playWaveTween.Cancel(false);
  switch (pos) {
    case DustRow::Top:
      _currentOffset = 0;
      break;
    case DustRow::Mid:
      _currentOffset = 1.5f;
      break;
    case DustRow::Bottom:
      _currentOffset = 3;
      break;
    default:
      throw std::out_of_range(fmt::format("No row {}", static_cast<int>(pos)));
  }
  Apply(0, 0, _currentOffset);
  _playWaveTween = tween::Value(*this, 0, 1, _shakeDuration, [this](float t) {
                     Apply(_lengthCurve(t) * _maxLengthValue, _speedCurve(t) * _maxSpeedValue, _currentOffset);
                   }).OnComplete([this] {
    _currentOffset = 0;
    Apply(0, 0, 0);
  });
}

void WaveBehaviour::Apply(float length, float speed, float offset) {
  if (!_wave) return;
  _wave->_waveLength = length;
  _wave->_speed = speed;
  _wave->_offset = offset;
}

void NoiseBehaviour::Play() {
  _playWaveTween.Pause();
  _playWaveTween.Cancel(false);
  Apply(0, 0, 0);
  _playWaveTween = tween::Value(*this, 0, 1, _shakeDuration, [this](float t) {
                     Apply(_MagnitudeCurve(t) * _maxMagnitudeValue, _freqCurve(t) * _maxFreqValue,
                           _offsetCurve(t) * _maxOffsetValue);
                   }).OnComplete([this] { Apply(0, 0, 0); });
}

void NoiseBehaviour::Apply(float magnitude, float frequency, float offsetSpeed) {
  if (!_noise) return;
  _noise->_magnitudeScalar = magnitude;
  _noise->_frequencyScalar = frequency;
  _noise->_offsetSpeedScalar = offsetSpeed;
}

void CarpetGame_ShakeBehaviour::Play(DustRow pos) {
  if (_wave) _wave->Play(pos);
  if (_noise) _noise->Play();
  Rotate();
}

void CarpetGame_ShakeBehaviour::Rotate() {
  if (!_rotationParent) return;
  Object& parent = *_rotationParent;
  // The time follows from how far there is to turn, at 50 degrees a second: a difference of 20
  // degrees takes .4 s.
  _deltaAngle = DeltaAngle(2 * kSwingDegrees, parent.LocalEulerAngles().x - 360);
  // Swung past the far side, it would take a negative time: it turns at once instead.
  _time = std::max(0.f, _deltaAngle / 50);
  _rotationTween.Cancel(false);
  _remainRotation.Cancel(false);
  _rotationTween = tween::RotateLocal(parent, Euler(kSwingDegrees, 0, 0), _time);
  // The completion holds a reference to the object, not to this component, and tests it again
  // because seconds pass before it runs.
  const Ref<Object> swinging = parent;
  // Waits out the first turn, since both tweens write the same rotation.
  _remainRotation = tween::RotateLocal(parent, kNoRotation, kSwingBackSeconds)
                        .Delay(_time)
                        .Ease(_rotationCurve)
                        .OnComplete([swinging] {
                          if (swinging) swinging->SetLocalRotation(kNoRotation);
                        });
}

void CarpetGame_DustBehaviour::Shake() {
  if (_carpet) _carpet->Shake(*this);
}

void CarpetGame_DustBehaviour::PlayParticle() {
  if (!_dustParticle) return;
  _dustParticle->Stop();
  _dustParticle->Play();
}

// With kHue, h is .35, so the first sextant applies. A value of 1 gives c = .44, x = .154 and m =
// .56, hence about (1, .714, .56).
Color CarpetGame_CarpetBehaviour::ColorOf(float value) {
  // Hue, saturation and value to red, green and blue, by the usual sextants.
  const float v = std::clamp(value, 0.f, 1.f);
  const float h = kHue * 6;
  const float c = v * kSaturation;
  const float x = c * (1 - std::abs(std::fmod(h, 2.f) - 1));
  const float m = v - c;
  Vec3 rgb = h < 1   ? Vec3(c, x, 0)
             : h < 2 ? Vec3(x, c, 0)
             : h < 3 ? Vec3(0, c, x)
             : h < 4 ? Vec3(0, x, c)
             : h < 5 ? Vec3(x, 0, c)
                     : Vec3(c, 0, x);
  rgb += m;
  return {rgb.r, rgb.g, rgb.b, 1};
}

void CarpetGame_CarpetBehaviour::InitializeCarpet(CarpetGame_Gameplay& gamePlay) {
  for (const auto& dust : _dusts) {
    if (dust) dust->InitializeDust(*this);
  }
  isGameFinished = false;
  if (const auto manager = GameOf<CarpetGame_MinigameManager>(*this)) _sopa = manager->sopa;
  // Needs the manager's current gameplay to be set already, because the beater takes its shake
  // from there.
  if (_sopa) _sopa->InitSopa();
  _gamePlay = gamePlay;
  if (_hitCount < 1) {
    Log::Error("A carpet needs at least one strike, not {}", _hitCount);
    _hitCount = 1;  // else the steps of brightness divide by zero and it could never be won
  }
  _currentHit = 0;
  _currentV = _initialV;
  // Signed, so a target darker than the start works too. From .44 to 1 in 12 strikes, each step is
  // about .047.
  _VDiffPerHit = (_targetV - _initialV) / static_cast<float>(_hitCount);
  SetColor();
}

void CarpetGame_CarpetBehaviour::Shake(CarpetGame_DustBehaviour& dust) {
  if (!_sopa || !_sopa->HitEnable || isGameFinished) return;
  // Counted at the tap, so the beater learns at once whether this strike is the last; the display
  // follows after kCountDelay. With the default times the beater takes no new strike until its
  // flight of .25 s and its clip are over, so the delayed text still shows this strike's count.
  ++_currentHit;
  const bool isLast = _currentHit >= _hitCount;
  if (isLast) isGameFinished = true;
  _sopa->Hit(dust, isLast);
  After(kCountDelay, [this] {
    if (_textAnim) _textAnim->SetTrigger("Hit");
    _currentV += _VDiffPerHit;
    SetColor();
  });
}

void CarpetGame_CarpetBehaviour::SetColor() {
  if (_text) _text->_text = fmt::format("{}/{}", _currentHit, _hitCount);
  if (_mesh) _mesh->_material.color = ColorOf(_currentV);
  const float span = _targetV - _initialV;
  // The share of brightening still to come: at .72 on the way from .44 to 1 it is .5. The clamp
  // absorbs the rounding of the summed steps, and an empty span counts as done.
  const float left = span == 0 ? 0 : std::clamp((_targetV - _currentV) / span, 0.f, 1.f);
  for (const auto& grime : _grime) {
    if (grime) grime->_material.color.a = left;
  }
}

void CarpetGame_SopaBehaviour::InitSopa() {
  HitEnable = true;
  GameFinished = false;
  // Whatever pose the beater has now becomes its rest, so a level must start with it at rest.
  _initialPosition = GetObject().Position();
  _initialRotation = GetObject().Rotation();
  if (_animEvent) {
    // The beater outlives the levels: one subscription, however many levels it has served.
    _animEvent->AnimEventOccuredNonParam.Remove(this, &CarpetGame_SopaBehaviour::HitMoment);
    _animEvent->AnimEventOccuredNonParam.Add(this, &CarpetGame_SopaBehaviour::HitMoment);
  }
  const auto manager = GameOf<CarpetGame_MinigameManager>(*this);
  const auto* level = manager ? manager->CurrentGameplay() : nullptr;
  _shake = level ? level->_carpetShake : nullptr;
}

void CarpetGame_SopaBehaviour::Hit(CarpetGame_DustBehaviour& dust, bool gameFinished) {
  _currentDust = dust;
  GameFinished = gameFinished;
  // HitEnable is back on before the beater is home, so a tap can catch it on its way. An old
  // return left running would pull it off its course, and on the last strike would end the level
  // before the blow.
  _returnPosTween.Cancel(false);
  _returnRotTween.Cancel(false);
  HitEnable = false;
  Object& self = GetObject();
  const Object& pose = dust.SopaTransform ? *dust.SopaTransform : dust.GetObject();
  tween::Rotate(self, pose.Rotation(), HitDuration).Ease(Ease::OutQuad);
  _hitTween = tween::Move(self, pose.Position(), HitDuration).Ease(Ease::OutQuad).OnComplete([this] {
    if (_anim) _anim->SetTrigger("Hit");
  });
}

// Reached from the clip's event, not from Hit. It leads to the one place that turns HitEnable on
// again after a strike, so without the event no further strike is taken.
void CarpetGame_SopaBehaviour::HitMoment() {
  VibrationManager::Vibrate(HapticType::Success);
  if (_shake && _currentDust) _shake->Play(_currentDust->position);
  if (_currentDust) _currentDust->PlayParticle();
  ReturnIdle();
}

void CarpetGame_SopaBehaviour::ReturnIdle() {
  HitEnable = true;
  Object& self = GetObject();
  _returnPosTween = tween::Move(self, _initialPosition, HitDuration).Delay(kReturnDelay).Ease(Ease::InOutQuad);
  // Both flights share delay and duration, so the end of this one stands for both.
  _returnRotTween =
      tween::Rotate(self, _initialRotation, HitDuration).Delay(kReturnDelay).Ease(Ease::InOutQuad).OnComplete([this] {
        if (!GameFinished) return;
        const auto manager = GameOf<CarpetGame_MinigameManager>(*this);
        if (auto* level = manager ? manager->CurrentGameplay() : nullptr) level->FinishLevel();
        Leave();
      });
}

void CarpetGame_SopaBehaviour::Leave() {
  if (_anim) _anim->SetTrigger("Leave");
}

namespace MiniGame::CarpetGame {

void CarpetGame_Gameplay::InitializeGamePlay() {
  _isFinished = false;
  if (_carpet) _carpet->InitializeCarpet(*this);
}

void CarpetGame_Gameplay::FinishLevel() {
  // Later calls stop here, so the score is given once.
  if (std::exchange(_isFinished, true)) return;
  if (_carpetAnimator) _carpetAnimator->SetTrigger("Exit");
  const auto game = GameOf<CarpetGame_MinigameManager>(*this);
  if (!game) return;
  game->GiveScore();
  // The delay belongs to the game rather than to this level, and gives the exit clip time to play.
  tween::Delay(*game, CarpetGame_MinigameManager::kFinishDelay, [game] {
    if (game) game->FinishMiniGame(true);
  });
}

}  // namespace MiniGame::CarpetGame

namespace Minigame::CarpetGame {

void CarpetGame_MinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  if (_levels.empty()) {
    Log::Error("The carpet game has no level");
    return;
  }
  const int count = static_cast<int>(_levels.size());
  // Wraps any index, negative ones included: with 2 levels, 5 gives 1, and -1 gives (-1 + 2) % 2 =
  // 1.
  _currentGameplay = Instantiate(_levels[(minigameLevelIndex % count + count) % count], GetObject());
  InitializeGame();
}

void CarpetGame_MinigameManager::InitializeGame() {
  if (_currentGameplay) _currentGameplay->InitializeGamePlay();
}

}  // namespace Minigame::CarpetGame
