#include "game/minigames/keyboard_slime/keyboard_slime_models.h"

#include "art/noise.h"
#include "art/shapes/distance.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace Minigame::KeyboardCleaning {

using namespace engine;
using namespace art;

namespace {

constexpr float kUnit = .262f;  // one key's pitch
constexpr float kGap = .024f;
constexpr float kPlateY = .2f;
constexpr float kRowZ[] = {.524f, .262f, 0, -.262f, -.524f};  // numbers first, space bar last

/// Key widths in units of a row, and which keys take the accent.
struct Row {
  std::vector<float> widths;
  std::vector<int> accents;
};

const Row kRows[] = {
    {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, {0}},
    {{1.5f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.5f}, {}},
    {{1.75f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.25f}, {11}},
    {{2.25f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.75f}, {}},
    {{1.25f, 1.25f, 1.25f, 6.25f, 1.25f, 1.25f, 1.25f, 1.25f}, {3}},
};

/// Each row's characters, one for each key of width 1, in the row's order of keys.
constexpr std::string_view kRowCharacters[] = {"`1234567890-=", "QWERTYUIOP[]", "ASDFGHJKL;'", "ZXCVBNM,./", ""};

/// A character in strokes on a grid two wide and four high, y up: each stroke a run of (x, y) digit pairs.
std::string_view Strokes(char c) {
  switch (c) {
    // clang-format off
    case 'A': return "0003142320 0222";      case 'B': return "000414231202 12211000";
    case 'C': return "24040020";             case 'D': return "00041423211000";
    case 'E': return "24040020 0212";        case 'F': return "240400 0212";
    case 'G': return "240400202212";         case 'H': return "0004 2024 0222";
    case 'I': return "0424 1014 0020";       case 'J': return "24200001";
    case 'K': return "0004 240220";          case 'L': return "040020";
    case 'M': return "0004122420";           case 'N': return "00042024";
    case 'O': return "0004242000";           case 'P': return "0004242202";
    case 'Q': return "0004242000 1120";      case 'R': return "0004242202 1220";
    case 'S': return "240402222000";         case 'T': return "0424 1410";
    case 'U': return "04002024";             case 'V': return "041024";
    case 'W': return "0400122024";           case 'X': return "0024 0420";
    case 'Y': return "0412 2412 1210";       case 'Z': return "04242000";
    case '1': return "031410 0020";          case '2': return "042422020020";
    case '3': return "04242000 1222";        case '4': return "040222 2420";
    case '5': return "240402222000";         case '6': return "240400202202";
    case '7': return "042410";               case '8': return "0004242000 0222";
    case '9': return "220204242000";         case '0': return "0004242000 0024";
    case '-': return "0222";                 case '=': return "0121 0323";
    case '[': return "14040010";             case ']': return "04141000";
    case ';': return "1312 1110";            case '\'': return "1413";
    case ',': return "1100";                 case '.': return "1011";
    case '/': return "0024";                 case '`': return "0413";
    default: return "";
      // clang-format on
  }
}

/// A printed character, flat on a key's top, its foot toward the viewer: about .04 wide and .07 high.
Model Legend(char c) {
  constexpr float kGrid = .018f, kHalfStroke = .0065f;
  const auto at = [](char x, char y) {
    return Vec3(kGrid * static_cast<float>(x - '0'), 0, kGrid * static_cast<float>(y - '0'));
  };
  Model legend;
  const std::string_view strokes = Strokes(c);
  for (size_t start = 0; start < strokes.size();) {
    const size_t end = std::min(strokes.find(' ', start), strokes.size());
    for (size_t i = start; i + 3 < end; i += 2) {
      const Vec3 a = at(strokes[i], strokes[i + 1]), b = at(strokes[i + 2], strokes[i + 3]);
      const Vec3 along = Normalize(b - a);
      const Vec3 across = glm::cross(kUp, along) * kHalfStroke;
      const Vec3 from = a - along * kHalfStroke, to = b + along * kHalfStroke;
      legend.Add(Sheet(from - across, to - from, 2.f * across, {1, 1}));
    }
    start = end + 1;
  }
  return legend;
}

Model Keycap(float width, const Paint& body) {
  const float half = width * kUnit / 2;
  constexpr float kHalfHeight = (kKeyTopY - kPlateY) / 2;
  Model cap =
      Painted(RoundBox({half - kGap, kHalfHeight, kUnit / 2 - kGap}, .035f, 2), body, At(0, kPlateY + kHalfHeight, 0));
  // A lighter, slightly dished top.
  Paint top = body;
  top.color = Lerp(body.color, kWhite, .25f);
  // Its bevel is a couple of pixels on screen: one step shades it as well as two.
  cap.Add(RoundBox({half - 2.2f * kGap, .012f, kUnit / 2 - 2.2f * kGap}, .02f, 1), top,
          At(0, kKeyTopY - .012f, -.004f));
  return cap;
}

/// Moves a point of the lump as its side `shape` is pulled all the way.
Vec3 Stretched(Vec3 p, int shape) {
  constexpr float kSideways = 1.32f, kLengthways = .26f, kThinning = .1f;
  const float along[] = {-p.x, p.x, -p.z, p.z};
  const float share = std::max(along[shape], 0.f) / kSlimeRadius;
  const float reach = shape < 2 ? kSideways : kLengthways;
  Vec3 moved = p;
  // Its edge goes out in lobes, as a pulled jelly does.
  const float lobes = .07f * Noise(p * 4.f, 11 + shape) * share;
  if (shape < 2) {
    moved.x += (shape == 0 ? -1 : 1) * reach * share;
    moved.z += lobes;
  } else {
    moved.z += (shape == 2 ? -1 : 1) * reach * share;
    moved.x += lobes;
  }
  moved.y -= kThinning * p.y;
  return moved;
}

Model Lump() {
  const Vec3 radii{kSlimeRadius, .2f, kSlimeRadius * .82f};
  const auto field = [&](Vec3 p) {
    const float body = sd::Egg(p - Vec3(0, .02f, 0), radii) + .025f * Noise(p * 5.f, 3);
    return sd::Clip(body, -p.y, .05f);  // sits flat on the keys
  };
  Model lump = Sculpt(field, {{-.7f, -.01f, -.6f}, {.7f, .26f, .6f}}, .02f, 3000);
  // White under the material's colour, with a little glitter and a lighter belly.
  lump.PaintBy([](Vec3 p) {
    const bool glint = Splashes(Vec2(p.x, p.z) * 9.f, .06f, 5) > .5f;
    return glint ? Paint(0xFFFFFF, 1, .3f, .5f) : Paint(Lerp(Rgb(0xFFFFFF), Rgb(0xDCE6FF), p.y * 3), .95f, 0, .1f);
  });
  return lump;
}

}  // namespace

Model Keyboard(const KeyboardLook& look) {
  const Vec3 half = kKeyboardSize / 2.f;
  Model board = Painted(RoundBox({half.x, .1f, half.z}, .09f, 3), look.casing, At(0, .1f, 0));
  // A gentle wedge toward the top row, and the recessed plate that the keys sit in.
  board.Add(RoundBox({half.x - .06f, .03f, .12f}, .03f, 2), look.casing, At(0, .18f, half.z - .1f));
  Paint plate = look.casing;
  plate.color = Lerp(look.casing.color, Rgb(0x2B2A5C), .35f);
  board.Add(RoundBox({half.x - .11f, .02f, half.z - .12f}, .03f, 2), plate, At(0, kPlateY - .005f, -.02f));
  // Feet and a glowing indicator.
  board.Add(Puck(.03f, .01f, .008f, 12), {0x9BF03C, .9f, 0, .8f}, At(half.x - .22f, .205f, half.z - .08f));
  board.Add(Puck(.03f, .01f, .008f, 12), {0xFFD226, .9f, 0, .8f}, At(half.x - .34f, .205f, half.z - .08f));

  for (size_t row = 0; row < std::size(kRows); ++row) {
    float x = -7.5f * kUnit;
    size_t character = 0;
    for (size_t key = 0; key < kRows[row].widths.size(); ++key) {
      const float width = kRows[row].widths[key];
      const bool isAccent = std::ranges::count(kRows[row].accents, static_cast<int>(key)) > 0;
      const Vec3 centre{x + width * kUnit / 2, 0, kRowZ[row] - .02f};
      board.Add(Keycap(width, isAccent ? look.accent : look.keys), At(centre));
      if (width == 1 && character < kRowCharacters[row].size()) {
        board.Add(Legend(kRowCharacters[row][character++]), look.legends,
                  At(centre + Vec3(-.058f, kKeyTopY + .002f, -.005f)));
      }
      x += width * kUnit;
    }
  }
  return board;
}

Model KeyboardDirt(int seed) {
  Rng rng(static_cast<uint64_t>(seed) * 977 + 13);
  const Vec2 half = Vec2(kKeyboardSize.x, kKeyboardSize.z) / 2.f - Vec2(.2f, .16f);
  Model dirt;
  // Crumbs: oversized, in three browns, some in little heaps.
  const Color browns[] = {Rgb(0xC98A3C), Rgb(0x8A5224), Rgb(0xE7B565)};
  for (int i = 0; i < 70; ++i) {
    const Vec2 at = Vec2(rng.Range(-half.x, half.x), rng.Range(-half.y, half.y));
    const float size = rng.Range(.03f, .065f);
    const Mat4 place = At(at.x, kKeyTopY + size * .4f, at.y) * Turn(rng.Rotation()) *
                       Size(size, size * rng.Range(.6f, .9f), size * rng.Range(.7f, 1.2f));
    dirt.Add(Sphere(1, 7), {browns[i % 3], .25f}, place);
  }
  // Clumps of dust, fluffy and brown rather than grey.
  std::vector<Ball> fluff;
  for (int clump = 0; clump < 7; ++clump) {
    const Vec2 at = Vec2(rng.Range(-half.x, half.x), rng.Range(-half.y, half.y));
    for (int i = 0; i < 9; ++i) {
      const Vec2 off = rng.InCircle() * .12f;
      fluff.push_back({{at.x + off.x, kKeyTopY + .02f, at.y + off.y}, rng.Range(.025f, .05f)});
    }
  }
  Model dust = Blobs(fluff, .03f, .014f, 2500);
  dust.PaintBy([](Vec3 p) { return Paint(Lerp(Rgb(0x6E4A38), Rgb(0xA88468), Noise(p * 30.f, 2) * .5f + .5f), .05f); });
  dirt.Add(dust);
  // Sticky drips of juice that have dried across a few keys.
  for (int drip = 0; drip < 3; ++drip) {
    const Vec2 at = Vec2(rng.Range(-half.x, half.x), rng.Range(-half.y, half.y));
    Model stain = Slab(RoundedPolygon({{-.2f, -.08f}, {.16f, -.12f}, {.24f, .06f}, {-.05f, .14f}}, .06f), .008f, .006f);
    dirt.Add(stain, {0xB8541C, .9f}, At(at.x, kKeyTopY + .012f, at.y) * TurnY(rng.Range(0, 180)) * TurnX(90));
  }
  return dirt;
}

Model StretchySlime() {
  Model slime = Lump();
  for (int shape = 0; shape < 4; ++shape) slime.AddBlendShape([shape](Vec3 p) { return Stretched(p, shape); });
  return slime;
}

Model StuckDirt(int seed) {
  constexpr float kHidden = .004f;  // a crumb's size before its side is pulled: lost inside the lump
  Rng rng(static_cast<uint64_t>(seed) * 53 + 7);
  const Color browns[] = {Rgb(0xC98A3C), Rgb(0x8A5224), Rgb(0xE7B565), Rgb(0x6E4A38)};
  Model dirt;
  dirt.blendShapes.resize(4);
  for (int shape = 0; shape < 4; ++shape) {
    for (int i = 0; i < 12; ++i) {
      // On the pulled side, where the slime sweeps over the keys, and low in it.
      const float along = rng.Range(.3f, .8f), aside = rng.Range(-.5f, .5f);
      Vec2 flat = shape < 2 ? Vec2(shape == 0 ? -along : along, aside) : Vec2(aside, shape == 2 ? -along : along);
      flat *= Vec2(1, .82f) * kSlimeRadius;  // the lump's oval
      const Vec3 middle{flat.x, rng.Range(.06f, .12f), flat.y};
      const Mat4 turn = Turn(rng.Rotation());
      const Vec3 size = Vec3(1, rng.Range(.6f, .9f), rng.Range(.7f, 1.2f)) * rng.Range(.04f, .07f);
      const Model crumb = Sphere(1, 7);
      const auto first = dirt.vertices.size();
      dirt.Add(crumb, {browns[static_cast<size_t>(i) % std::size(browns)], .3f}, At(middle) * turn * Size(kHidden));
      const Model grown = Model().Add(crumb, turn * Size(size.x, size.y, size.z));
      for (BlendShape& pull : dirt.blendShapes) {
        pull.positions.resize(dirt.vertices.size());
        pull.normals.resize(dirt.vertices.size());
      }
      for (size_t v = first; v < dirt.vertices.size(); ++v) {
        // Each pull carries the crumb along as it does the slime around it; its own side's pull also grows it.
        for (int pull = 0; pull < 4; ++pull) dirt.blendShapes[pull].positions[v] = Stretched(middle, pull) - middle;
        dirt.blendShapes[shape].positions[v] +=
            grown.vertices[v - first].position - (dirt.vertices[v].position - middle);
      }
    }
  }
  return dirt;
}

Model RimLit(Model slime, Vec3 toEye) {
  for (Vertex& vertex : slime.vertices) {
    const float away = 1 - Clamp01(glm::dot(vertex.normal, toEye));
    const float rim = away * away;
    vertex.albedo = Lerp(vertex.albedo, Vec3(1), .45f * rim);
    vertex.finish.z += .5f * rim;
  }
  return slime;
}

Model SoakedSlime(int seed) {
  Model slime = Lump();
  // What the four pulls give together, each measured from the lump at rest.
  slime.Warp([](Vec3 p) {
    Vec3 moved = p;
    for (int shape = 0; shape < 4; ++shape) moved += Stretched(p, shape) - p;
    return moved;
  });
  // The dirt it took up, pressed into its top.
  Rng rng(static_cast<uint64_t>(seed) * 31 + 5);
  for (int i = 0; i < 40; ++i) {
    const Vec2 at{rng.Range(-1.8f, 1.8f), rng.Range(-.55f, .55f)};
    const float size = rng.Range(.025f, .05f);
    slime.Add(Sphere(1, 6), {i % 2 ? 0x8A5224u : 0xC98A3Cu, .3f},
              At(at.x, .06f, at.y) * Turn(rng.Rotation()) * Size(size, size * .7f, size));
  }
  slime.Warp([](Vec3 p) { return p - Vec3(kSoakedEdgeX, 0, 0); });
  // Curls up from the left edge: the farther from the right one, the higher and the more drawn in, a little toward the
  // viewer so that the roll shows.
  slime.AddBlendShape([](Vec3 p) {
    const float reach = Clamp01(-p.x / (2 * kSoakedEdgeX));
    return p + Vec3(1.1f * reach * reach, 1.3f * reach * reach + .05f * reach, -.35f * reach * reach);
  });
  return slime;
}

Model SlimeTub(int shape, Paint slime) {
  Model tub;
  const Paint lid = paint::kMilk;
  switch (shape) {
    case 0:  // a round tub with its lid tipped off
      tub.Add(Lathe({{0, 0}, {.5f, 0}, {.52f, .5f}, {.46f, .5f}, {.44f, .06f}, {0, .06f}}, .03f), lid);
      tub.Add(Blobs({{{0, .46f, 0}, .36f}, {{.15f, .58f, .05f}, .2f}, {{-.12f, .55f, -.1f}, .22f}}, .1f, .03f, 900),
              slime);
      break;
    case 1:  // a tall jar
      tub.Add(Lathe({{0, 0}, {.36f, 0}, {.4f, .3f}, {.36f, .9f}, {.3f, .9f}, {.3f, .06f}, {0, .06f}}, .03f),
              {0xDFF6FF, 1, .2f, .2f});
      tub.Add(Blobs({{{0, .4f, 0}, .3f}, {{0, .72f, 0}, .28f}, {{.05f, 1, 0}, .18f}}, .12f, .03f, 900), slime);
      tub.Add(Puck(.4f, .06f, .03f), lid, At(0, .02f, 0));
      break;
    default:  // an egg that has cracked open
      tub.Add(
          Sculpt(
              [](Vec3 p) {
                return sd::Clip(sd::Shell(sd::Egg(p - Vec3(0, .5f, 0), {.45f, .55f, .45f}), .05f), p.y - .55f, .02f);
              },
              {{-.5f, -.1f, -.5f}, {.5f, .6f, .5f}}, .03f, 1200),
          lid);
      tub.Add(Blobs({{{0, .5f, 0}, .36f}, {{.12f, .7f, 0}, .2f}}, .1f, .03f, 900), slime);
      break;
  }
  return tub;
}

Model PencilMug(Paint mug) {
  Model set = Painted(Lathe({{0, 0}, {.3f, 0}, {.32f, .7f}, {.27f, .7f}, {.25f, .08f}, {0, .08f}}, .03f, 28), mug);
  set.Add(Torus(.16f, .045f, 20, 8), mug, At(.34f, .36f, 0) * TurnX(90));
  const Paint pencils[] = {paint::kSunny, paint::kAzure, paint::kCandyfloss};
  for (int i = 0; i < 3; ++i) {
    const float lean = -12.f + 12.f * static_cast<float>(i);
    const Mat4 place = At(-.1f + .1f * static_cast<float>(i), .1f, .05f * static_cast<float>(i % 2)) * TurnZ(lean);
    set.Add(Puck(.04f, .45f, .01f, 6), pencils[i], place * At(0, .45f, 0));
    set.Add(TaperedTube({{0, .9f, 0}, {0, 1.02f, 0}}, .04f, .005f, 6), {0xF7CE9C, .3f}, place);
  }
  return set;
}

Model MouseAndPad(Paint mouse, Paint pad) {
  Model set = Painted(RoundBox({.7f, .015f, .55f}, .014f, 2), pad, At(0, .015f, 0));
  Model body = Sculpt(
      [](Vec3 p) {
        return sd::Clip(sd::Egg(p - Vec3(0, 0, 0), {.26f, .2f, .38f}), -p.y, .03f);
      },
      {{-.3f, -.01f, -.42f}, {.3f, .22f, .42f}}, .02f, 1400);
  set.Add(body, mouse, At(.1f, .03f, 0));
  set.Add(Puck(.035f, .02f, .015f, 12), paint::kInk, At(.1f, .2f, .18f) * TurnZ(90));
  set.Add(RoundBox({.004f, .01f, .13f}, .003f, 1), paint::kInk, At(.1f, .205f, .2f));
  return set;
}

Model NotePad() {
  Model pad;
  const Paint sheets[] = {{0xFFE352, .2f, 0, .1f}, {0xFFB3C6, .2f, 0, .1f}, {0x9BEEF5, .2f, 0, .1f}};
  for (int i = 0; i < 3; ++i) {
    const float y = .02f + .03f * static_cast<float>(i);
    pad.Add(RoundBox({.3f, .012f, .3f}, .01f, 1), sheets[i], At(0, y, 0) * TurnY(8.f * static_cast<float>(i)));
  }
  pad.Add(Tube({{-.35f, .11f, -.25f}, {.3f, .11f, .2f}}, .03f, 8), paint::kGrape);
  return pad;
}

Model Monitor(float width) {
  const float height = width * .58f;
  constexpr float kLift = .55f;
  Model set = Painted(RoundBox({.5f, .03f, .32f}, .03f, 2), paint::kMilk, At(0, .03f, 0));
  set.Add(RoundBox({.09f, kLift / 2 + .1f, .05f}, .04f, 2), paint::kMilk, At(0, kLift / 2 + .05f, .12f));
  set.Add(RoundBox({width / 2, height / 2, .06f}, .08f, 3), paint::kMilk, At(0, kLift + height / 2, .05f));
  // The picture: a sunny wallpaper with two windows open on it.
  Model glass = Sheet({-width / 2 + .08f, kLift + .08f, -.015f}, {0, height - .16f, 0}, {width - .16f, 0, 0}, {6, 8});
  glass.PaintBy([&](Vec3 p) {
    const float up = (p.y - kLift) / height;
    const Color sky = Lerp(Rgb(0xFF9FC2), Rgb(0x55C2FF), up);
    const bool hill = up < .3f + .08f * std::sin(p.x * 3);
    return Paint(hill ? Rgb(0x7BE03A) : sky, .9f, 0, .55f);
  });
  set.Add(glass);
  set.Add(RoundBox({.5f, .3f, .01f}, .04f, 1), {0xFFFFFF, .9f, 0, .45f}, At(-.45f, kLift + height * .55f, -.03f));
  set.Add(RoundBox({.4f, .22f, .01f}, .04f, 1), {0xFFE352, .9f, 0, .45f}, At(.55f, kLift + height * .42f, -.035f));
  set.Add(Puck(.025f, .01f, .008f, 10), {0x9BF03C, .9f, 0, .8f}, At(width / 2 - .2f, kLift + .04f, -.02f) * TurnX(90));
  return set;
}

Model CoffeeCup(Paint cup) {
  Model set = Painted(Lathe({{0, 0}, {.42f, 0}, {.46f, .04f}, {.4f, .05f}, {0, .05f}}, .015f, 28), paint::kMilk);
  set.Add(Lathe({{0, 0}, {.2f, 0}, {.27f, .36f}, {.23f, .36f}, {.19f, .08f}, {0, .08f}}, .02f, 28), cup,
          At(0, .05f, 0));
  set.Add(Puck(.225f, .01f, .005f, 24), {0x6B3A1C, 1}, At(0, .36f, 0));
  set.Add(Torus(.11f, .03f, 16, 8), cup, At(.29f, .23f, 0) * TurnX(90));
  return set;
}

Model KeyGrime(int seed) {
  Rng rng(static_cast<uint64_t>(seed) * 53 + 1);
  Model grime;
  for (int smear = 0; smear < 6; ++smear) {
    std::vector<Vec2> outline;
    const float size = rng.Range(.25f, .45f);
    for (int corner = 0; corner < 7; ++corner) {
      const float angle = 6.2832f * static_cast<float>(corner) / 7;
      outline.push_back(Vec2(std::cos(angle) * 1.4f, std::sin(angle)) * size * rng.Range(.7f, 1.1f));
    }
    const Vec2 at{rng.Range(-1.6f, 1.6f), rng.Range(-.45f, .45f)};
    grime.Add(Slab(RoundedPolygon(outline, .1f), .004f, .003f), {0xA87650, .15f},
              At(at.x, kKeyTopY + .006f, at.y) * TurnX(90));
  }
  return grime;
}

}  // namespace Minigame::KeyboardCleaning
