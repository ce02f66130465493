// The plan route piece standing for a route piece drawn in a linked section drawing: drawn from
// the source's sizes, level and slope along points the caller maps into the plan, with the
// source's records and a KX_PLANE record naming the source. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::duct {

// The reference line and the piece line of a plan piece.
struct PlanePieceLine {
    host::Point3d referenceFrom, referenceTo;
    host::Point3d from, to;
};

// From the caller's points: two points give both lines 0-1; three the reference 0-1 and the
// piece 0-2 when point 0 lies at least as far from point 2 as point 1 does, else 2-1; four or
// more the reference 0-1 and the piece 2-3. Nothing for fewer than two.
std::optional<PlanePieceLine> PlanePieceLineOf(const std::vector<host::Point3d>& points);

// |dy| / |dx| of the first two points when they differ in y by more than 1e-5 and in x at all;
// else (and for fewer than two points) 0.
double PlaneSlopeOf(const std::vector<host::Point3d>& connectPoints);

struct DuctPieceRequest;

// The drawing request of a plan piece along line (hatch_duct_piece.h): its reference and centre
// points, size as its plan width, its shape, the material of the section piece it stands for, on
// layer with the layer switch on. The rest is left to the caller.
DuctPieceRequest PlanePieceRequest(const PlanePieceLine& line, const std::wstring& size,
                                   bool rectangular, host::ObjectId source,
                                   const std::wstring& layer);

}  // namespace tarvo::duct

// The plan piece of the source route piece along points: the size text given (else S120 of a
// round piece, S121 of a rectangular one), the level text given (else S401; shown as the
// palette's elevation of it, or SELV without a palette, when elevations are shown, then rounded
// to the decimals of height notes), the slope of the source's first two connection points. The
// new piece carries the source's KX_LINK, KX_ATTR and KX_DUCTPARA and KX_PLANE naming the source
// (the source is not changed); its id into newId. 0 made; -1 for fewer than two points or when
// the piece could not be drawn or added (nothing is left in the drawing then).
int DuctCore_MakePlaneRoute(host::ObjectId source, const std::vector<host::Point3d>& points,
                            host::ObjectId* newId = nullptr, const std::wstring* sizeText = nullptr,
                            const std::wstring* levelText = nullptr);
