// The points of the single-line reducer (hopper) symbol: an equilateral triangle along the duct,
// and for the inclined kinds a stem and an end bar. Computed apart from any block so that the
// plan drawer and its tests share one source of the geometry. Angles in degrees, points in block
// coordinates about the origin.
#pragma once

#include "tarvo/duct/plan/symbol_segment.h"

#include "host/geom/point_vector.h"

#include <array>
#include <optional>

namespace tarvo::duct::plan {

// The palette's reducer symbol dimensions: triangle base across the duct, triangle height along
// it, and the end bar.
struct HopperSizes {
    double width = 160.0;
    double length = 138.564064606;
    double bar = 120.0;
};
// The sizes the palette fixed at start-up (the small variant when the Ormund customer is on).
HopperSizes CurrentHopperSizes();

// The base points of the symbol, before centring, incline and direction.
struct HopperBasePoints {
    host::Point3d baseCentre;  // T
    host::Point3d baseTop;     // A
    host::Point3d baseBottom;  // B
    host::Point3d apex;        // V
    host::Point3d stemEnd;     // S
    host::Point3d barTop;      // S+
    host::Point3d barBottom;   // S-
};
HopperBasePoints HopperBasePointsOf(int kind, int mode, double stemLength,
                                    const host::Point3d& origin, const HopperSizes& sizes);

// Plain reducers draw the triangle only; inclined ones add the stem and the bar.
bool IsPlainHopperKind(int kind);
bool IsInclinedHopperKind(int kind);

struct HopperInput {
    int kind = 0;
    int mode = 0;  // nonzero mirrors the symbol: apex at the start
    double directionDeg = 0.0;
    double stemLength = 0.0;
    double fittingLength = 0.0;
    double inclineDeg = 0.0;
    double displayFactor = 0.0;  // 0 leaves the lengths unscaled
    HopperSizes sizes;
};

// The finished symbol. lines[i] is the segment of line index i (0 A-B, 1 A-V, 2 B-V, 3 the
// stem T-S, 4 the bar S+ to S-), empty where the kind has none. first is T for the plain kinds
// and S for the inclined ones, second V; pointOrder is the order in which the connection-point
// entities take them (first, second with mode 0; second, first otherwise). A kind outside 0 to 5
// has no lines and no points (pointCount 0).
struct HopperSymbol {
    std::array<std::optional<SymbolSegment>, 5> lines;
    int lineCount = 0;
    host::Point3d first;
    host::Point3d second;
    std::array<host::Point3d, 2> pointOrder;
    int pointCount = 0;
};
HopperSymbol ComputeHopperSymbol(const HopperInput& input);

}  // namespace tarvo::duct::plan

// The base points for the reducer drawer with the palette's sizes. Mode 0: T = origin, A and B
// half the width above and below it, V the triangle height along x, S = (T.x - (s - H), T.y) with
// the bar ends half the bar above and below; for the inclined kinds every point then moves along
// x by -S.x, so that S.x becomes 0. Mode nonzero: V = origin, T = V + (H, 0), A and B about T,
// S = (s, T.y).
void DuctCore_CalcHopperEndPoints(int kind, int mode, double stemLength,
                                  const host::Point3d& origin, host::Point3d& baseCentre,
                                  host::Point3d& baseTop, host::Point3d& baseBottom,
                                  host::Point3d& apex, host::Point3d& stemEnd,
                                  host::Point3d& barTop, host::Point3d& barBottom);
