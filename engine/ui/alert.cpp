#include "engine/ui/alert.h"

#include <deque>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/alert_view.h"

namespace engine::ui {
namespace {

struct Request {
  std::string title;
  std::string message;
  std::vector<AlertButton> buttons;
  Action onDismissed;
};

/// Shows the first of the alerts that are waiting.
class AlertQueue : public Component {
 public:
  void Push(Request request) {
    _waiting.push_back(std::move(request));
    if (_waiting.size() == 1) Rebuild();
  }

  bool IsShowing() const { return !_waiting.empty(); }

  void Close(std::optional<size_t> button) {
    if (_waiting.empty()) return;
    const Action action = button ? _waiting.front().buttons[*button].onChosen : _waiting.front().onDismissed;
    _waiting.pop_front();
    Rebuild();
    if (action) action();
  }

 private:
  void OnCreate() override {
    Screen::Resized.Add(this, &AlertQueue::Rebuild);
    Input::KeyPressed.Add(this, [this](Key key) {
      if (key == Key::Escape) Close(std::nullopt);
    });
  }

  void Rebuild() {
    if (Object* old = std::exchange(_view, nullptr).Get()) old->SetActive(false).Destroy();
    if (_waiting.empty()) return;
    const Request& first = _waiting.front();
    _view = BuildAlertView(GetObject(), first.title, first.message, first.buttons, [this](size_t i) { Close(i); });
  }

  std::deque<Request> _waiting;
  Ref<Object> _view;
};

Ref<AlertQueue> queue;

}  // namespace

void Alert::Show(std::string title, std::string message, std::vector<AlertButton> buttons, Action onDismissed) {
  if (!queue) {
    Object& object = Scene::AddPersistent("Alert");
    object.Add<Canvas>(Canvas::kTopOrder);
    queue = object.Add<AlertQueue>();
  }
  if (buttons.empty()) buttons.push_back({"OK", onDismissed});  // a finger must have a way out
  queue->Push({std::move(title), std::move(message), std::move(buttons), std::move(onDismissed)});
}

bool Alert::IsShowing() { return queue && queue->IsShowing(); }

void Alert::Dismiss() {
  if (queue) queue->Close(std::nullopt);
}

}  // namespace engine::ui
