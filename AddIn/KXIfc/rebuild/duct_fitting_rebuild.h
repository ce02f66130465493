// Imported duct fittings made again as program fittings: placement points and parameters read
// from the object's property list, the view number and placement found, the offsets of the
// fitting's other ends written into its parameters, and the main plug-in asked to build it.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxifc {

// A program fitting of fittingCode for the object's property list; a pattern code of 0 is read
// from the list. The null id when nothing was built.
host::ObjectId RebuildDuctFitting(int pattern, int use, const std::wstring& fittingCode,
                                  const host::StringList& list);

// A straight duct (pattern 3001) between the first two connection points; the null id when it
// was not built.
host::ObjectId RebuildStraightDuct(int pattern, int use, const host::StringList& list);

// A straight round duct piece from start to end for the flexible-duct rebuild: its diameter the
// first value (none when there are no values), its start height the z of heightPoint. a, b, the
// use text and the flag text go to the main plug-in's straight-duct maker unchanged. The null id
// when it was not built.
host::ObjectId RebuildRoundDuctPiece(int a, int b, const std::wstring& flag,
                                     const host::Point3d& start, const host::Point3d& end,
                                     const std::vector<double>& values,
                                     const host::Point3d& heightPoint, const std::wstring& use);

// The end offsets of a fitting of the code and view number measured from its first connection
// point, written into values at the fitting's positions (points: P0, CP1 to CP4).
void ComputeFittingOffsets(const std::wstring& fittingCode, int view, double planAngle,
                           const std::vector<host::Point3d>& points, const host::Point3d& main,
                           const host::Point3d& sub, std::vector<double>& values);

}  // namespace kxifc
