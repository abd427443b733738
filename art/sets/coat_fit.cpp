#include "art/sets/coat_fit.h"

namespace art {

using namespace engine;

std::vector<Ref<Paintable>> AddFittedCoats(Object& surface, Vec2 half, float depth, std::vector<CoatRecipe> recipes,
                                           float coatedTexels) {
  std::vector<Ref<Paintable>> coats;
  for (CoatRecipe& recipe : recipes) {
    auto& coat = surface.AddChild(recipe.name).Add<Paintable>();
    coat._look = recipe.look;
    coats.push_back(coat);
  }
  const auto paint = [&](float perUnit) {
    int coated = 0;
    for (size_t i = 0; i < coats.size(); ++i) {
      coats[i]->MapPlanar(glm::max(IVec2(glm::round(half * 2.f * perUnit)), IVec2(1)), half * 2.f, depth);
      coats[i]->Fill(recipes[i].pattern);
      coated += coats[i]->CoatedTexels();
    }
    return coated;
  };
  // A coarse trial tells the share that is coated; the count grows with the square of the density.
  const float trial = 120;
  const float coated = static_cast<float>(std::max(paint(trial), 1));
  paint(trial * std::sqrt(coatedTexels / coated));
  return coats;
}

}  // namespace art
