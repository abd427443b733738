#include "art/props/crockery.h"

#include "art/shapes/primitives.h"

namespace art {

using namespace engine;

namespace {

// Profiles of the inner side, from the middle out to the lip.
const std::vector<Vec2> kPlateFace{{0, .07f}, {.46f, .08f}, {.56f, .1f}, {.74f, .16f}, {.8f, .18f}};
const std::vector<Vec2> kBowlFace{{0, .08f}, {.3f, .1f}, {.5f, .2f}, {.64f, .36f}, {.7f, .46f}};

Model Dish(const std::vector<Vec2>& face, Paint glaze, Paint band) {
  // Out along the foot, up the outside to the lip, and back in along the face.
  std::vector<Vec2> profile{{0, 0}, {face[1].x * .8f, 0}, {face[1].x * .82f, .03f}};
  const Vec2 lip = face.back();
  profile.push_back({lip.x - .02f, lip.y - .05f});
  profile.push_back({lip.x + .01f, lip.y - .01f});
  for (auto point = face.rbegin(); point != face.rend(); ++point) profile.push_back(*point);
  Model dish = Painted(Lathe(profile, .012f, 40), glaze);
  const float bandRadius = Lerp(face[face.size() - 2].x, lip.x, .55f);
  dish.PaintBy([&](Vec3 p) {
    const float r = glm::length(Vec2(p.x, p.z));
    return std::abs(r - bandRadius) < .025f && p.y > face[1].y ? band : glaze;
  });
  return dish;
}

Model Face(const std::vector<Vec2>& face) {
  std::vector<Vec2> lifted;
  // From the lip in, so that it faces up.
  for (auto point = face.rbegin(); point != face.rend(); ++point) lifted.push_back(*point + Vec2(0, .006f));
  return Spin(lifted, 40);
}

}  // namespace

Model DinnerPlate(Paint glaze, Paint band) { return Dish(kPlateFace, glaze, band); }
Model DinnerPlateFace() { return Face(kPlateFace); }
Model SoupBowl(Paint glaze, Paint band) { return Dish(kBowlFace, glaze, band); }
Model SoupBowlFace() { return Face(kBowlFace); }

}  // namespace art
