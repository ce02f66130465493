// Forward declarations of the geometry types, for headers that only name them.
#pragma once

namespace host {

struct Tolerance;
struct Vector2d;
struct Point2d;
struct Vector3d;
struct Point3d;
struct Scale3d;
struct Plane;
class Matrix3d;
class Extents2d;
class Extents3d;

}  // namespace host
