/*
 * Delays an animator's trigger, and drops it if the animator has gone meanwhile.
 */
#include "game/meta/shop/shop_triggers.h"

namespace ShopMeta {

engine::Routine TriggerSoon(engine::Ref<engine::Animator> animator, std::string trigger) {
  for (int i = 0; i < 3; ++i) co_await engine::wait::EndOfFrame();
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace ShopMeta
