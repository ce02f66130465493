// The height offsets of a pipe element's connection points, one per point: from the slope of a
// segment, the rise of a riser symbol, the shape library's elbow ports of a programmed elbow, or
// the points of the part's own drawing turned by its attitude.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxrvmnf {

struct NfPipeOffsetInput {
    host::ObjectId block;
    int kind = 0;          // 1 segment, 2 riser symbol, 0 other
    std::wstring type;     // element type code
    int attitude = 0;      // KX_LINK field 5
    double slope = 0.0;    // S402
    double riseHeight = 0.0;  // S304
};

// The part name of a placed part (empty for none) and its connection points, through the common
// library's exports.
std::wstring PipePartName(host::ObjectId block);
std::vector<host::Point3d> PipeConnectPoints(host::ObjectId block);

// The offsets matched by position to points; fewer (none) when they cannot be read, which drops
// the element.
std::vector<double> PipeHeightOffsets(const NfPipeOffsetInput& input,
                                      const std::vector<host::Point3d>& points);

// The part drawing's connection points, heights set from the attitude code; empty when the
// drawing cannot be named or read.
std::vector<host::Point3d> PartDrawingOffsets(const NfPipeOffsetInput& input);

// The drawing file of a part: "<folder>\<SSNM>-01.dxf", or "<folder>\<SDNM><size>-01.dxf" with
// the size SSP1 ("50x100" written "100x50"); empty when the folder or the name is missing.
std::wstring PartDrawingFile(host::ObjectId block);

}  // namespace kxrvmnf
