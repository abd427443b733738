/*
 * Builds the Bullet shape for a collider form at a given scale. Set gathers hull points or
 * triangles from the mesh when the form changes, and Build makes the shape from them, so a change
 * of scale alone does not gather them again. Bullet's capsule stands along y and hull points are
 * taken relative to the mesh's middle; Offset supplies the turn and shift that make up for this.
 */
#include "engine/physics/internal/shape.h"

namespace engine {
namespace {

using Kind = ColliderForm::Kind;

constexpr float kLeastExtent = .001f;  // what is left of anything at scale 0
constexpr float kMargin = .004f;       // Bullet rounds corners by this; its default suits far larger sets

float Least(Vec3 v) { return std::min({v.x, v.y, v.z}); }
float Greatest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

/// The vertices that reach furthest in a few dozen directions: a hull of thousands would cost as much in every step.
std::vector<Vec3> OutermostPoints(const Mesh& mesh) {
  const Vec3 middle = mesh.GetBounds().Center();
  // A flat mesh has no size on one axis; the floor keeps the division below finite.
  const Vec3 size = glm::max(mesh.GetBounds().Size(), kLeastExtent);
  constexpr float kSteps[] = {-1, -.4f, 0, .4f, 1};
  std::vector<Vec3> points;
  for (int i = 0; i < 125; ++i) {
    const Vec3 direction(kSteps[i % 5], kSteps[i / 5 % 5], kSteps[i / 25]);
    const Vec3 reach = glm::abs(direction);
    const bool isCorner = reach == Vec3(1);
    // Of the 125 combinations 50 pass: 42 that reach 1 and contain a zero, and the 8 corners. A
    // mesh that is a plain box still yields just its eight corners, since repeats are dropped.
    if (Greatest(reach) < 1 || (Least(reach) > 0 && !isCorner)) continue;
    const auto along = [axis = direction / size](const Vertex& vertex) { return glm::dot(vertex.position, axis); };
    const Vec3 point = std::ranges::max_element(mesh.Data().vertices, {}, along)->position - middle;
    if (std::ranges::find(points, point) == points.end()) points.push_back(point);
  }
  return points;
}

}  // namespace

struct Shape::Triangles {
  explicit Triangles(const MeshData& data) : shape(Filled(data), true) {}

  btTriangleMesh* Filled(const MeshData& data) {
    const auto corner = [&](size_t i) { return ToBullet(data.vertices[data.indices[i]].position); };
    // Indices beyond the last full triangle are ignored: 7 of them give two triangles.
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) mesh.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    return &mesh;
  }

  // Must stay before shape, whose initializer fills it and which keeps pointing to it.
  btTriangleMesh mesh;
  btBvhTriangleMeshShape shape;
};

Shape::Shape() { Build(); }
Shape::Shape(const ColliderForm& form, Vec3 scale) { Set(form, scale); }
Shape::~Shape() = default;

void Shape::Set(const ColliderForm& form, Vec3 scale) {
  // Compared before _form is overwritten. Build must follow, as the old Bullet shape may still
  // refer to triangles freed here.
  if (form != _form) ReadMesh(form);
  _form = form;
  _scale = scale;
  Build();
}

void Shape::ReadMesh(const ColliderForm& form) {
  const bool isHull = form.kind == Kind::Hull;
  _hullPoints = isHull ? OutermostPoints(*form.mesh) : std::vector<Vec3>();
  _middle = isHull ? form.mesh->GetBounds().Center() : Vec3(0);
  _triangles = form.kind == Kind::Triangles ? std::make_unique<Triangles>(form.mesh->Data()) : nullptr;
}

void Shape::Build() {
  const Vec3 stretch = glm::abs(_scale);
  const int axis = _form.axis;
  switch (_form.kind) {
    case Kind::None:
    case Kind::Sphere:
      _innerRadius = std::max(_form.size.x * Greatest(stretch), kLeastExtent);
      _bullet = &_storage.emplace<btSphereShape>(_innerRadius);
      break;
    case Kind::Box: {
      const Vec3 half = glm::max(glm::abs(_form.size) * stretch * .5f, kLeastExtent);
      _innerRadius = Least(half);
      _bullet = &_storage.emplace<btBoxShape>(ToBullet(half));
      // The margin is taken from inside the box: a half extent of .001 gets .0005, where .004
      // would leave no core.
      _bullet->setMargin(std::min(kMargin, _innerRadius / 2));
      break;
    }
    case Kind::Capsule:
      _innerRadius = std::max(_form.size.x * std::max(stretch[(axis + 1) % 3], stretch[(axis + 2) % 3]), kLeastExtent);
      // Bullet wants the height between the centres of the caps: radius .5 and height 2 leave 1. A
      // capsule shorter than its diameter becomes a sphere.
      _bullet = &_storage.emplace<btCapsuleShape>(_innerRadius,
                                                  std::max(0.f, _form.size.y * stretch[axis] - 2 * _innerRadius));
      break;
    case Kind::Hull: {
      btConvexHullShape& hull = _storage.emplace<btConvexHullShape>();
      hull.setMargin(kMargin);
      for (const Vec3& point : _hullPoints) hull.addPoint(ToBullet(point * _scale), false);
      hull.recalcLocalAabb();
      // A hull's margin lies outside its points, hence the addition.
      _innerRadius = Least(_form.mesh->GetBounds().Size() * stretch) / 2 + kMargin;
      _bullet = &hull;
      break;
    }
    case Kind::Triangles: {
      // Axes near zero get a small positive scale, since CastAtTriangles divides by it; the others
      // keep their sign, so a mirrored mesh stays mirrored.
      const Vec3 scale = glm::mix(_scale, Vec3(kLeastExtent), glm::lessThan(stretch, Vec3(kLeastExtent)));
      _innerRadius = kInfinity;
      _bullet = &_storage.emplace<btScaledBvhTriangleMeshShape>(&_triangles->shape, ToBullet(scale));
      break;
    }
  }
}

btBvhTriangleMeshShape& Shape::UnscaledTriangles() const { return _triangles->shape; }

Pose Shape::Offset(Vec3 center) const {
  const Quat turn = _form.axis == 1 ? kNoRotation : FromToRotation(kUp, _form.axis == 0 ? kRight : kForward);
  return {(center + _middle) * _scale, turn};
}

Bounds Shape::BoundsAt(const Pose& pose) const {
  btVector3 min, max;
  _bullet->getAabb(ToBullet(pose), min, max);
  return {FromBullet(min), FromBullet(max)};
}

}  // namespace engine
