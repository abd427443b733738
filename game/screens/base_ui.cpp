/*
 * Each state flag flips before the hooks run, so a nested repeat call returns at once, and the
 * event fires after the last hook.
 */
#include "game/screens/base_ui.h"

namespace UI {

void BaseUI::Initialize() {
  if (!std::exchange(_isInitialized, true)) OnInitialize();
}

void BaseUI::Open(const std::any& parameters) {
  if (std::exchange(_isOpen, true)) return;
  OnBeforeOpen(parameters);
  GetObject().SetActive(true);
  OnAfterOpen(parameters);
  Opened();
}

void BaseUI::Close() {
  if (!std::exchange(_isOpen, false)) return;
  OnBeforeClose();
  GetObject().SetActive(false);
  OnAfterClose();
  Closed();
}

}  // namespace UI
