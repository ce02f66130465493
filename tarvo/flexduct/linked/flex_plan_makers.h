// The plan parts the flexible-duct engine makes for a route drawn in a linked section drawing:
// the riser mark of a vertical section run and the plan straight piece of a level or inclined
// one. Both work in the working (plan) drawing and copy the section part's records onto what
// they make. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// The riser mark of a vertical section run: the flexible stand KDuctCore_InsertStandSymbol makes
// (the same routine under the name the mirror uses); code ("01") is not read.
int KDuctCore_MakePlanRiserSymbol(double angleDeg, const host::Point3d& point,
                                  host::ObjectId templatePart, double lower, double upper,
                                  const std::wstring& code, host::ObjectId* newId);

// A plan straight piece for the section piece: the size S120 (round) or S121 (rectangular)
// unless widthText is given, the piece's material, drawn on the section piece's route-line layer
// with the fixed hatch pattern "ANSI31", and the reference in its linetype, colour and line
// weight. Points: four or more give the axis 0-1 and the drawn extent 2-3; three the axis 0-1
// and the extent 0-2 when point 0 lies at least as far from point 2 as point 1 does, else 2-1;
// two both 0-1. The new piece carries the section piece's KX_LINK, KX_ATTR and KX_DUCTPARA and
// KX_PLANE [handle of the section piece]; no texts are drawn (the caller writes the level). 0
// with newId the piece; -1 with newId null and nothing left in the drawing for fewer than two
// points, a section piece that cannot be read or a piece that could not be drawn or added.
// newId and widthText may be null.
int KDuctCore_MakePlanStraightPiece(host::ObjectId sectionPiece,
                                    const std::vector<host::Point3d>& points, host::ObjectId* newId,
                                    const std::wstring* widthText);

namespace tarvo::duct {

// The hatch pattern of every flexible-duct plan straight piece.
inline constexpr const wchar_t* kFlexPlanPieceHatch = L"ANSI31";

}  // namespace tarvo::duct
