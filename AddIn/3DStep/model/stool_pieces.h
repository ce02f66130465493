// The step stool's geometry: its structural members (corner posts, beams under every level,
// intermediate posts) and its boards (the treads and the top board), in building order, in the
// stool's own coordinates: x along the length from the first tread (0) to the top board's back
// edge (L), y across the width (0 to W), z up from the floor.
#pragma once

#include "AddIn/3DStep/settings/stool_settings.h"

#include "host/geom/point_vector.h"

#include <array>
#include <vector>

namespace step {

struct StoolPiece {
    bool board = false;
    // A member's axis from start to end, turned by rollDeg about it.
    host::Point3d start, end;
    double rollDeg = 0;
    // A board's plan corners, its bottom and its thickness.
    std::array<host::Point2d, 4> corners{};
    double baseZ = 0;
    double thicknessMm = 0;
};

// The stool's pieces for its parameters and the first number of its steel size (sizeX: a post's
// section, half of it the members' offset from the outline). The boards are listed whatever the
// thickness; the builder leaves out a board thinner than 0.5.
std::vector<StoolPiece> StoolPieces(const StoolParams& params, double sizeX);
// The stool's length L = n x d + D.
double StoolLength(const StoolParams& params);

}  // namespace step
