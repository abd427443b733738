/*
 * Renders a mesh into a sticker on the processor, without the scene's renderer. Portrait fits the
 * model into a square bitmap and fills its triangles through a depth buffer, with Shade colouring
 * the pixels that pass. Sticker then measures how far each empty pixel lies from the model, and
 * paints outline and shadow there. Alpha links the steps: covered pixels have 255, and zero means
 * empty.
 */
#include "art/ui/tool_icon.h"

#include "art/palette.h"
#include "art/shapes/model.h"

namespace art {

using namespace engine;

namespace {

constexpr float kIconSize = 226;
constexpr int kPixels = 360;
// The model's longer side takes 288 of the 360 pixels. The 36 left on either side must hold the
// outline and the shadow, which need 9 + 10.
constexpr float kFilled = .8f;
constexpr float kOutlinePixels = 9;
constexpr int kShadowPixels = 10;

/// A photographer's studio: one soft key light and a bright, even fill.
Bitmap::Pixel Shade(const Vertex& v) {
  const Vec3 toKey = Normalize(Vec3(-.4f, .7f, -.7f));
  const Vec3 normal = Normalize(v.normal);
  // The key light wraps around the form: it fades out at a dot product of -.3 instead of 0, and a
  // surface edge-on to it still gets .23. Occlusion runs from 0, hidden, to 1, open.
  const float key = Clamp01((glm::dot(normal, toKey) + .3f) / 1.3f) * (.45f + .55f * v.occlusion);
  const Vec3 fill = Vec3(.56f, .57f, .72f) * Lerp(Vec3(.2f, .12f, .36f), Vec3(1), v.occlusion);
  const float glint = SmoothStep(.93f, .96f, glm::dot(glm::reflect(kForward, normal), toKey)) * v.finish.x * v.finish.x;
  const Vec3 lit = v.albedo * (fill + Vec3(.7f, .66f, .48f) * key + v.finish.z) + glint * .7f;
  // Colours that are too bright are divided by their largest channel, which keeps the hue: (2, 1,
  // .5) becomes (1, .5, .25). The square root then stands in for gamma encoding.
  return {glm::sqrt(glm::min(lit / std::max({1.f, lit.r, lit.g, lit.b}), 1.f)) * 255.f, 255};
}

// The weights add up to 1. The mixed normal is no longer of unit length, so Shade normalises it
// again.
Vertex Blend(const Vertex& a, const Vertex& b, const Vertex& c, Vec3 weights) {
  const auto mix = [&](auto field) { return a.*field * weights.x + b.*field * weights.y + c.*field * weights.z; };
  return {mix(&Vertex::position), mix(&Vertex::normal),    {},
          mix(&Vertex::albedo),   mix(&Vertex::occlusion), mix(&Vertex::finish)};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Takes a copy, since the vertices are moved into pixel space. Normals stay as they are, with y
// up, which is what Shade's light direction expects.
Bitmap Portrait(Model model) {
  const Bounds bounds = model.ComputeBounds();
  const float scale = kPixels * kFilled / std::max(bounds.Size().x, bounds.Size().y);
  for (Vertex& v : model.vertices)
    v.position = (v.position - bounds.Center()) * Vec3(scale, -scale, 1) + Vec3(kPixels / 2.f);

  Bitmap picture{IVec2(kPixels)};
  std::vector<float> depths(picture.pixels.size(), kInfinity);
  for (size_t i = 0; i < model.indices.size(); i += 3) {
    const Vertex &a = model.vertices[model.indices[i]], &b = model.vertices[model.indices[i + 1]],
                 &c = model.vertices[model.indices[i + 2]];
    const Vec2 pa = a.position, pb = b.position, pc = c.position;
    const float area = Cross(pb - pa, pc - pa);
    // Flipping y above makes front faces come out positive. Triangles without area go too, which
    // protects the division below.
    if (area <= 0) continue;  // faces away
    const IVec2 min = glm::min(pa, glm::min(pb, pc)), max = glm::max(pa, glm::max(pb, pc));
    for (int y = min.y; y <= max.y; ++y) {
      for (int x = min.x; x <= max.x; ++x) {
        const Vec2 p = Vec2(x, y) + .5f;
        // Each weight is the share of the area opposite its corner, so a negative one means that
        // the pixel's centre lies outside.
        const Vec3 weights = Vec3(Cross(pb - p, pc - p), Cross(pc - p, pa - p), Cross(pa - p, pb - p)) / area;
        if (std::min({weights.x, weights.y, weights.z}) < 0) continue;
        const Vertex v = Blend(a, b, c, weights);
        float& depth = depths[y * kPixels + x];
        // The view is from -z, so the smaller z is nearer. On a tie the earlier triangle stays.
        if (v.position.z >= depth) continue;
        depth = v.position.z;
        picture.At(x, y) = Shade(v);
      }
    }
  }
  return picture;
}

/// Each pixel's distance from the model, in two sweeps.
std::vector<float> Distances(const Bitmap& picture) {
  std::vector<float> distances;
  // Covered pixels start at 0 and the others at a distance too large to matter, which the sweeps
  // then lower.
  for (const Bitmap::Pixel& pixel : picture.pixels) distances.push_back(pixel.a ? 0 : kPixels);
  const int count = static_cast<int>(distances.size());
  for (const int way : {1, -1}) {
    // The first sweep carries distances right and down, the second left and up. Starting at
    // kPixels + 1 keeps the furthest neighbour inside the array.
    for (int n = kPixels + 1; n < count; ++n) {
      float* here = &distances[way > 0 ? n : count - 1 - n];
      // Steps cost slightly less than 1 and the square root of 2, to balance the error of a path
      // made of such steps. Three across and two down gives 3.70, where the true distance is 3.61.
      const float straight = std::min(here[-way], here[-way * kPixels]) + .96f;
      const float diagonal = std::min(here[-way * (kPixels - 1)], here[-way * (kPixels + 1)]) + 1.37f;
      *here = std::min({*here, straight, diagonal});
    }
  }
  return distances;
}

Bitmap Sticker(Bitmap picture) {
  const std::vector<float> distances = Distances(picture);
  // Full up to a distance of 8, half at 8.5 and gone at 9, which softens the outline's edge.
  // Negative indices stand for rows above the picture.
  const auto coverage = [&](int i) { return i < 0 ? 0 : Clamp01(kOutlinePixels - distances[i]); };
  for (int i = 0; i < kPixels * kPixels; ++i) {
    if (picture.pixels[i].a) continue;
    // Looks up the outline ten rows higher, so the shadow falls ten rows lower. White is then
    // mixed over it.
    const Vec4 shadow = kNavy.AsVec4() * .28f * coverage(i - kShadowPixels * kPixels);
    picture.pixels[i] = glm::mix(shadow, Vec4(1), coverage(i)) * 255.f;
  }
  return picture;
}

}  // namespace

ui::SpritePtr ToolIcon(MeshPtr mesh, const Mat4& pose) {
  // The drawing runs later, so the lambda owns its mesh pointer and a copy of the pose. A mesh
  // without triangles leaves the sprite blank.
  return ui::MakeSprite(Vec2(kIconSize), [mesh = std::move(mesh), pose](Sketch& sketch) {
    if (!mesh->Data().indices.empty())
      sketch.Draw(Sticker(Portrait(Model().Add(mesh->Data(), pose))), {0, 0}, sketch.Size());
  });
}

}  // namespace art
