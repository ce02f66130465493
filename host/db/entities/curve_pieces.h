// Curves taken apart into simple pieces (straight lines, conics, sampled curves) in world
// coordinates, with the ranges each piece covers as drawn and when extended. Intersections and
// object snaps work on these pieces instead of on every pair of entity kinds.
#pragma once

#include "host/base/result.h"
#include "host/db/curve.h"
#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>
#include <vector>

namespace host::geometry {

struct CurvePiece {
    enum class Kind { Straight, Conic, Sampled };
    Kind kind = Kind::Straight;
    // Straight: origin + direction * t. Conic: origin + axisU cos t + axisV sin t (a circle when
    // the axes are perpendicular and equally long).
    Point3d origin;
    Vector3d direction;
    Vector3d axisU;
    Vector3d axisV;
    // Sampled: evaluated through the curve's own parameter (borrowed).
    const Curve* curve = nullptr;
    // Sampled pieces seen along this direction onto a plane through the world origin.
    std::optional<Vector3d> projectAlong;
    // The parameters as drawn, and as far as the piece reaches when its entity is extended
    // (infinite for lines; a whole turn for conics). first <= last.
    double first = 0.0;
    double last = 0.0;
    double extendedFirst = 0.0;
    double extendedLast = 0.0;
    // True when the piece's parameter runs against the entity's direction.
    bool reversed = false;
    // The piece's place along its entity.
    int order = 0;

    Point3d At(double t) const;
    Vector3d DerivAt(double t) const;
    // The piece seen along the direction onto the plane through the world origin.
    CurvePiece ProjectedAlong(const Vector3d& along) const;
};

// The pieces of a curve entity or of what a block reference shows. NotApplicable for kinds without
// curve geometry (texts, hatches...). Pieces that borrow curves borrow them from the entity or from
// keepAlive, which must outlive the pieces.
Status MakeCurvePieces(const Entity& entity, std::vector<CurvePiece>& pieces,
                       std::vector<std::unique_ptr<Entity>>& keepAlive);

}  // namespace host::geometry
