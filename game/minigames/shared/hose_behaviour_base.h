#pragma once

#include "engine/motion/animator.h"
#include "engine/render/particles.h"

/// The tool of one stage, which sprays and paints while it works.
class HoseBehaviourBase : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _content;
  engine::Ref<engine::Particles> _flowParticle;
  engine::Ref<engine::Object> _painter;
  engine::Ref<engine::Animator> _anim;

  virtual void Activate() { _content->SetActive(true); }
  virtual void Deactivate() { _content->SetActive(false); }
  virtual void StartWorking() { SetWorking(true); }
  virtual void StopWorking() { SetWorking(false); }

 private:
  void SetWorking(bool isWorking) {
    _flowParticle->_isEmissionOn = isWorking;
    _painter->SetActive(isWorking);
  }
};
