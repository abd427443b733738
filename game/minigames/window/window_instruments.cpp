/*
 * Turns the stick's touches into spraying and wiping. The controller picks the stage's tool and
 * box, then passes the tool its presses, drags, releases and lean. The bottle paints in timed
 * bursts while held; the squeegee paints from its activation on. Until SetInstrumentType has
 * supplied a tool, presses and frames do nothing here.
 */
#include "game/minigames/window/window_instruments.h"

#include "engine/core/time.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/minigames/shared/stage_tools.h"

using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr float kEnterDelay = .5f;
// Longer than the scene's .4 s Exit clip, so the content is hidden only after it has slid away.
constexpr float kExitSeconds = 1;
constexpr float kSprayWait = .25f;
constexpr float kBurstSeconds = .15f;
constexpr float kBladeTurnRate = 6;  // per second of physics time, whatever the frame rate

}  // namespace

void GlassCleaning_FisfisController::SetTrigger(const char* trigger) {
  if (_activationAnim) _activationAnim->SetTrigger(trigger);
}

void GlassCleaning_FisfisController::Activate() {
  GlassCleaningInstrumentBase::Activate();
  After(kEnterDelay, [this] { SetTrigger("Enter"); });
}

void GlassCleaning_FisfisController::Deactivate() {
  SetTrigger("Exit");
  After(kExitSeconds, [this] { GlassCleaningInstrumentBase::Deactivate(); });
}

void GlassCleaning_FisfisController::StartWorking() {
  _working = true;
  _workingTween.Cancel();
  SprayCycle();
  // SetInstrumentType and releases set Stop; one still waiting could cut the new Play short.
  if (_activationAnim) _activationAnim->ResetTrigger("Stop");
  SetTrigger("Play");
}

void GlassCleaning_FisfisController::StopWorking() {
  _working = false;
  SetTrigger("Stop");
  // This ends only a pending wait. A burst under way has its own timer, which still turns the mist
  // and painter off; the SprayCycle it then calls returns at once.
  _workingTween.Cancel();
}

void GlassCleaning_FisfisController::SprayCycle() {
  if (!_working) return;
  // After a quick release and press, an old burst can still call back here while a new wait is
  // pending. Replacing that wait keeps a single cycle running.
  _workingTween.Cancel();
  _workingTween = After(kSprayWait, [this] {
    _fisfisParticles->_isEmissionOn = true;
    _painter->SetActive(true);
    VibrationManager::TransientVibration(.5f, .8f);
    After(kBurstSeconds, [this] {
      VibrationManager::TransientVibration(.5f, .3f);
      _fisfisParticles->_isEmissionOn = false;
      _painter->SetActive(false);
      SprayCycle();
    });
  });
}

void GlassCleaning_FisfisController::TakeRatio(float ratio) {
  const float middle = (_rotationClampL + _rotationClampR) / 2;
  // With clamps of -10 and 30 the middle is 10 and the half range 20, so a ratio of 1 gives 30
  // degrees.
  _rotationObject->SetEulerAngles({0, middle + ratio * std::abs(_rotationClampL - middle), 0});
}

void GlassCleaning_CekcekController::Activate() {
  GlassCleaningInstrumentBase::Activate();
  After(kEnterDelay, [this] { _activationAnim->SetTrigger("Enter"); });
  _painter->SetActive(true);
}

void GlassCleaning_CekcekController::Deactivate() {
  _activationAnim->SetTrigger("Exit");
  After(kExitSeconds, [this] { GlassCleaningInstrumentBase::Deactivate(); });
  // Off at once, though the content stays for another second, so the blade doesn't wipe on its way
  // out.
  _painter->SetActive(false);
}

void GlassCleaning_CekcekController::StopWorking() { VibrationManager::Vibrate(HapticType::SoftImpact); }

void GlassCleaning_CekcekController::Rotate(Vec3 direction) {
  // A step too short to have a way keeps the blade as it is, rather than snapping it to an arbitrary turn.
  if (glm::length(direction) < 1e-4f) return;
  // Forward follows the way and up points at the viewer (-z), which keeps the handle off the
  // glass.
  _lookRotation = LookRotation(direction, {0, 0, -1});
  _hasLook = true;
}

void GlassCleaning_CekcekController::OnFrame() {
  if (!_hasLook) return;
  _rotateElement->SetRotation(Slerp(_rotateElement->Rotation(), _lookRotation, kBladeTurnRate * Time::kPhysicsStep));
}

namespace TierCleaning {

void GlassCleaningInstrumentController::InitializeInstrument() {
  Begin(*_inputManager);
  _ratio = Vec2(0);
  _isInstrumentWorking = false;
}

void GlassCleaningInstrumentController::SetInstrumentType(int stageIndex) {
  SwitchStageTool(_currentInstrument, _instruments, stageIndex);
  const ClampDatas& box = _clampDatas.at(stageIndex);
  _box = {{box._minClampX, box._minClampY}, {box._maxClampX, box._maxClampY}};
  _isInstrumentWorking = false;
  _currentInstrument->StopWorking();
  _isGameStarted = true;
}

void GlassCleaningInstrumentController::FinishInstrumentActivity() {
  // Stopping first breaks the bottle's spray cycle, which would otherwise run on through the exit.
  _currentInstrument->StopWorking();
  _isGameFinished = true;
  _currentInstrument->Deactivate();
}

void GlassCleaningInstrumentController::OnObjectSelected() {
  if (_isGameFinished || !_currentInstrument) return;
  _isInstrumentWorking = true;
  _currentInstrument->StartWorking();
}

void GlassCleaningInstrumentController::OnObjectDragged(Vec2 ratio) {
  LeaningDpadTool::OnObjectDragged(ratio);
  _ratio = ratio;
  const Object* parent = GetObject().Parent();
  // The target is in the parent's space, so it has to be in world space before the world position
  // is taken from it.
  const Vec3 target = parent ? parent->ToWorld(_targetMovementPosition) : _targetMovementPosition;
  if (_currentInstrument) _currentInstrument->Rotate(target - GetObject().Position());
}

void GlassCleaningInstrumentController::OnObjectReleased() {
  LeaningDpadTool::OnObjectReleased();
  // The next frame's TakeRatio then swings the bottle back to its middle.
  _ratio = Vec2(0);
  if (_currentInstrument) _currentInstrument->StopWorking();
  _isInstrumentWorking = false;
}

void GlassCleaningInstrumentController::OnFrame() {
  if (!_isGameStarted || _isGameFinished) return;
  LeaningDpadTool::OnFrame();
  _currentInstrument->TakeRatio(_ratio.x);
}

}  // namespace TierCleaning
