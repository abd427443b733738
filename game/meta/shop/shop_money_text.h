#pragma once

#include "engine/ui/text.h"

namespace ShopMeta {

/// Shows the saved money of one kind: the hell room's, which the HUD has no counter for.
class ShopMoneyText : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Text> _text;
  bool _isPrimary = false;

 private:
  void OnFrame() override;
};

}  // namespace ShopMeta
