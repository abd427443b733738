#include "engine/core/ref.h"

#include <vector>

namespace engine {
namespace {

struct Slots {
  std::vector<uint32_t> generations{1};  // slot 0 belongs to empty lifelines, and never matches them
  std::vector<uint32_t> free;
};

// Never destroyed: static handles and events may look at it while the process ends.
Slots& AllSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

bool Lifeline::IsAlive() const { return AllSlots().generations[_slot] == _generation; }

Tracked::Tracked() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    _lifeline._slot = static_cast<uint32_t>(slots.generations.size());
    slots.generations.push_back(1);
  } else {
    _lifeline._slot = slots.free.back();
    slots.free.pop_back();
  }
  _lifeline._generation = slots.generations[_lifeline._slot];
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
  if (!_lifeline.IsAlive()) return;
  Slots& slots = AllSlots();
  ++slots.generations[_lifeline._slot];
  slots.free.push_back(_lifeline._slot);
}

const Tracked& Tracked::Process() {
  static const Tracked& process = *new Tracked;
  return process;
}

}  // namespace engine
