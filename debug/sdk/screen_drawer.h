// Named surfaces for immediate-mode drawing over the game.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/ui/immediate_gui.h"

namespace com::zembrix::sdk::Internal {

/// A named surface for immediate-mode drawing on a persistent object of its own.
class ScreenDrawer {
 public:
  /// Runs `DrawAction` in every GUI pass.
  class ScreenDrawerHost : public engine::ui::ImmediateGui {
   public:
    std::function<void()> DrawAction;

   private:
    void OnGui() override {
      if (DrawAction) DrawAction();
    }
  };

  /// A second drawer of a name that is taken logs an error and gets no surface.
  explicit ScreenDrawer(std::string customIdentifier);
  /// Unnamed and unregistered.
  ScreenDrawer();

  void SetDrawAction(std::function<void()> action);
  void Destroy();
  const std::string& Identifier() const { return identifier; }
  static bool Exists(const std::string& identifier) { return _guiDrawers.contains(identifier); }

 private:
  void MakeSurface(std::string name);

  std::string identifier;
  engine::Ref<ScreenDrawerHost> _behaviourInstance;
  static inline std::map<std::string, ScreenDrawer*> _guiDrawers;
};

}  // namespace com::zembrix::sdk::Internal
