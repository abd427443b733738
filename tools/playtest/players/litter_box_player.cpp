#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "tools/playtest/player.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kLooseClumpLayer = 17;

/// What a person sees of the box: the scoop, the clumps still in the litter, the bin's mouth and the camera.
struct Box {
  Object* scoop = nullptr;
  Object* clumps = nullptr;
  Object* bin = nullptr;
  const Camera* camera = nullptr;

  Vec2 OnScreen(Vec3 point) const { return Vec2(camera->WorldToScreen(point)); }
  std::vector<Vec3> Clumps() const {
    std::vector<Vec3> left;
    for (const Object* clump : clumps->Children()) {
      if (clump->Layer() == kLooseClumpLayer) left.push_back(clump->Position());
    }
    return left;
  }
};

std::optional<Box> Look() {
  Object* scoop = Scene::Root().FindChild("Scoop");
  if (!scoop || !scoop->IsActiveInHierarchy()) return std::nullopt;
  Object* root = scoop->Parent();
  Box box{scoop, root->FindChild("Clumps"), root->FindChild("BinMouth"), nullptr};
  if (Object* eye = root->FindChild("Camera")) box.camera = eye->Get<Camera>();
  if (!box.clumps || !box.bin || !box.camera) return std::nullopt;
  return box;
}

Vec2 Flat(Vec3 p) { return {p.x, p.z}; }
Vec3 Floor(Vec2 p) { return {p.x, 0, p.y}; }

}  // namespace

// Takes one clump at a time: passes the blade over it and carries it to the front of the tray, where the scoop tips it
// into the bin. It steers by eye, in short strokes, and takes a fresh grip near the edge of the screen.
Routine PlayLitterBox(Hand& hand) {
  const Vec2 grip = Screen::Size() * Vec2(.5f, .5f);
  const Vec2 low = Screen::Size() * Vec2(.1f, .15f), high = Screen::Size() * Vec2(.9f, .85f);
  std::optional<Box> box;
  while (!(box = Look())) co_await wait::Seconds(.2f);
  co_await wait::Seconds(1.3f);  // the scoop comes in
  co_await hand.Press(grip);

  size_t total = 0;
  bool saidMidway = false;
  const auto noteProgress = [&] {
    const size_t left = box->Clumps().size();
    total = std::max(total, left);
    if (!saidMidway && left * 2 <= total) {
      hand.MarkMidway();
      saidMidway = true;
    }
  };
  const auto steer = [&](Vec2 goal, float near) -> Routine {
    Vec2 was{-1};
    for (int stroke = 0; stroke < 30; ++stroke) {
      const Vec2 at = box->OnScreen(box->scoop->Position());
      const Vec2 way = box->OnScreen(Floor(goal)) - at;
      if (glm::length(way) < near || glm::distance(at, was) < 3) break;  // there, or against the edge of its reach
      was = at;
      Vec2 to = hand.Position() + way * std::min(1.f, 400 / glm::length(way));
      if (to != glm::clamp(to, low, high)) {
        co_await hand.Lift();
        co_await wait::Seconds(.1f);
        co_await hand.Press(grip);
        was = Vec2(-1);
        continue;
      }
      co_await hand.MoveTo(to, 1300);
      // Lets the scoop catch up before looking again.
      for (int frame = 0; frame < 30; ++frame) {
        const Vec2 before = box->OnScreen(box->scoop->Position());
        co_await wait::NextFrame();
        if (glm::distance(before, box->OnScreen(box->scoop->Position())) < 2) break;
      }
      noteProgress();
    }
  };

  const float binLine = box->bin->Position().z;
  // First a few rough sweeps from the back to the front, then whatever is left, one by one.
  for (const float x : {-.65f, 0.f, .65f}) {
    co_await steer({x, 1.2f}, 30);
    co_await steer({x, binLine}, 30);
  }
  for (;;) {
    const std::vector<Vec3> clumps = box->Clumps();
    if (clumps.empty()) {  // the last ones ride in the scoop: to the front with them
      co_await steer({box->scoop->Position().x, binLine}, 25);
      co_await wait::Seconds(.2f);
      continue;
    }
    // The nearest clump, going round to behind it first and then shoving it straight to the front.
    const Vec2 scoop = Flat(box->scoop->Position());
    const Vec2 clump =
        Flat(*std::ranges::min_element(clumps, {}, [&](Vec3 c) { return glm::distance(Flat(c), scoop); }));
    const float behind = clump.y + .5f;
    if (scoop.y < behind - .1f) co_await steer({scoop.x + (scoop.x < clump.x ? -.2f : .2f), behind}, 20);
    co_await steer({clump.x, behind}, 16);
    co_await steer({clump.x, binLine}, 25);
    co_await steer({clump.x, binLine + .5f}, 30);
  }
}

PLAYTEST_PLAYER(MiniGameTypes::LitterBox, PlayLitterBox);

}  // namespace playtest
